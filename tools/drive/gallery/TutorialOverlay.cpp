#include "drive/Gallery.h"
#include "engine/Engine.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialText.h"

#include <algorithm>

namespace drive {
namespace {

using enum TutorialText::Variant;

void showBubbles(Session& game, std::initializer_list<TutorialText::Variant> variants, const std::string& text) {
    TutorialLayer* overlay = ZVApp::layerManager()->createTutorialLayer();
    overlay->getBlocker()->getBlockingTexture()->setVisible(true);
    const engine::Size screen = ZVApp::screenSize();
    const float pitch = screen.height / static_cast<float>(variants.size());
    float y = screen.height - pitch / 2;
    std::vector<TutorialText*> bubbles;
    for (const TutorialText::Variant variant : variants) {
        TutorialText* bubble = TutorialText::create(variant, text, "NEXT");
        bubble->setPosition(screen.width / 2, y);
        overlay->addChild(bubble);
        bubble->doAutoFadeIn();
        bubbles.push_back(bubble);
        y -= pitch;
    }
    game.wait(1);
    // A picture whose tail points away from the screen's edge would leave it on a short screen: it comes back inside.
    constexpr float MARGIN = 8;
    for (TutorialText* bubble : bubbles) {
        const engine::Sprite* picture = bubble->getImage();
        const engine::Rect box =
            picture->getNodeToWorldTransform().apply(engine::Rect(engine::Vec2::ZERO, picture->getContentSize()));
        const float over = std::max(box.getMaxY() - (screen.height - MARGIN), 0.0f);
        const float under = std::max(MARGIN - box.getMinY(), 0.0f);
        bubble->setPositionY(bubble->getPositionY() - over + under);
    }
    // As a lesson's bubble does, each lets the words of the screen, which has come in meanwhile, that its edge would
    // cut make way.
    for (TutorialText* bubble : bubbles)
        bubble->hideTextsItCuts(engine::Director::getInstance()->getRunningScene());
}

const Registered<Exhibit> exhibits[] = {
    Exhibit{"tutorial/bubbles-wide",
            [](Session& game) {
                showBubbles(game, {Character, WideUpLeft, WideDownRight},
                            "Place two cards on opposite sides of the board to make a poker hand.");
            }},
    Exhibit{"tutorial/bubbles-small",
            [](Session& game) {
                showBubbles(game, {MediumDownLeft, NarrowUpLeft, NarrowDownRight, Tiny}, "Tap here!");
            }},
};

} // namespace
} // namespace drive
