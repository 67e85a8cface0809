#include "drive/Gallery.h"
#include "engine/Engine.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialText.h"

namespace drive {
namespace {

using enum TutorialText::Variant;

void showBubbles(Session& game, std::initializer_list<TutorialText::Variant> variants, const std::string& text) {
    TutorialLayer* overlay = ZVApp::layerManager()->createTutorialLayer();
    overlay->getBlocker()->getBlockingTexture()->setVisible(true);
    const engine::Size screen = ZVApp::screenSize();
    std::vector<TutorialText*> bubbles;
    for (const TutorialText::Variant variant : variants) {
        TutorialText* bubble = TutorialText::create(variant, text, "NEXT");
        bubble->setPosition(screen.width / 2, screen.height / 2);
        overlay->addChild(bubble);
        bubble->doAutoFadeIn();
        bubbles.push_back(bubble);
    }
    game.wait(1);
    // Stacked down the screen by their pictures, tails and all, with equal room between them and at the ends.
    float drawn = 0;
    for (const TutorialText* bubble : bubbles)
        drawn += bubble->pictureOnScreen().size.height;
    const float room = (screen.height - drawn) / static_cast<float>(bubbles.size() + 1);
    float top = screen.height - room;
    for (TutorialText* bubble : bubbles) {
        const engine::Rect picture = bubble->pictureOnScreen();
        bubble->setPositionY(bubble->getPositionY() + top - picture.getMaxY());
        top -= picture.size.height + room;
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
