// The tower's lesson pages, stepped through from its help button.

#include "drive/Gallery.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

struct Face {
    const Texture* texture = nullptr;
    Rect rect;
};

/// The picture that a shown button of the lesson is drawn on.
Face faceOf(const drive::Session& game, const std::string& member) {
    const auto* button = dynamic_cast<const ControlButton*>(game.find(member));
    const Scale9Sprite* background = button ? button->getBackgroundSprite() : nullptr;
    const SpriteFrame* frame = background ? background->getImage()->getSpriteFrame() : nullptr;
    return frame ? Face{frame->getTexture(), frame->getRect()} : Face{};
}

} // namespace

// NEXT was blue, a neutral button, on the pages that go on, and DONE green on the last.
TEST(TowerTutorial, NextAndDoneThatGoOnAreOneButtonFamily) {
    const drive::Exhibit exhibit = drive::exhibitsMatching("tower/tutorial-2").front();
    drive::Session game(drive::optionsFor(exhibit, 960));
    drive::showExhibit(game, exhibit);
    const Face next = faceOf(game, "nextBtn");
    ASSERT_NE(next.texture, nullptr);

    game.tap("nextBtn");
    game.wait(1);
    ASSERT_FALSE(game.sees("nextBtn"));
    const Face done = faceOf(game, "doneBtn");
    ASSERT_NE(done.texture, nullptr);
    EXPECT_EQ(next.texture, done.texture);
    EXPECT_EQ(next.rect, done.rect) << "NEXT is drawn on another button's picture than DONE";
}
