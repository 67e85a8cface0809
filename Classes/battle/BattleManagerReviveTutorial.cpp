// The bubble that explains the first, free revive.

#include "battle/BattleManager.h"
#include "battleui/tray/TrayUI.h"
#include "engine/Engine.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ZVSpriteHole.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialLayerBlocker.h"
#include "tutorial/TutorialText.h"

using namespace engine;

namespace {

// Stops the battle on a bubble about the revive until its button is pressed. The display step
// measures the health gauge in world space, sets the bubble on top of it and cuts a hole in the
// blocker around it. The button's handler undoes this, saves and starts the turn, so it is what
// sets the battle going again.
constexpr float BUBBLE_FADE_SECONDS = 0.5f;
constexpr float SPOTLIGHT_SCALE = 1.1f;

// Converts two opposite corners, so that the scale and position of the parents count. The result
// fits the node as long as it is not rotated.
Rect worldBoundsOf(const Node& node) {
    const Vec2 low = node.convertToWorldSpace({});
    const Vec2 high = node.convertToWorldSpace({node.getContentSize().width, node.getContentSize().height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void spotlight(TutorialLayerBlocker& blocker, const Rect& gauge) {
    blocker.setEnabled(true);
    blocker.getBlockingTexture()->setVisible(false);
    blocker.setValidationFlags(TutorialLayerBlocker::VALIDATE_HOLE);

    const float width = gauge.size.width * SPOTLIGHT_SCALE;
    const float height = gauge.size.height * SPOTLIGHT_SCALE;
    ZVSpriteHole* hole = blocker.getSpriteHole();
    hole->setVisible(true);
    hole->setSpotlightMaskEnabled(false);
    // The hole is a tenth larger than the gauge but keeps its right edge. A gauge 200 wide and 40
    // high, from x 100 and centred on y 50, gets a hole at x 80, y 28, sized 220 by 44.
    hole->setHole({gauge.getMaxX() - width, gauge.getMidY() - height / 2, width, height});
}

} // namespace

void BattleManager::displayReviveTutorialStep() {
    LayerManager* screens = ZVApp::layerManager();
    TutorialLayer* overlay = screens->getTutorialLayer() ? screens->getTutorialLayer() : screens->createTutorialLayer();
    const Node* healthGauge = getPlayerFromActive()->getTrayUI()->getHealthNodeData();
    const Rect gauge = worldBoundsOf(*healthGauge);

    TutorialText* bubble = TutorialText::create(
        TutorialText::Variant::WideDownRight, "You got back half of your health!\nGo finish the fight!",
        ZVApp::stringForKey("btn_ok"), guarded(this, &BattleManager::tutorialButtonPressed));
    // Anchored at its bottom centre, so the bubble stands on the gauge's upper edge.
    bubble->setAnchorPoint({0.5f, 0});
    bubble->setPosition(ZVApp::screenCenter().x, gauge.getMaxY());
    // Starts invisible for the fade in below.
    bubble->setOpacity(0);
    overlay->addChild(bubble);
    // The battle waits for its button, so the pass button that it cuts makes way whole.
    bubble->hideTextsItCuts(getParent(), true);
    bubble->runAction(FadeIn::create(BUBBLE_FADE_SECONDS));
    spotlight(*overlay->getBlocker(), gauge);
}

void BattleManager::tutorialButtonPressed(TutorialText* text) {
    if (text) {
        text->runAction(Sequence::create(FadeOut::create(BUBBLE_FADE_SECONDS), Hide::create(), RemoveSelf::create()));
    }
    if (TutorialLayer* overlay = ZVApp::layerManager()->getTutorialLayer()) {
        overlay->getBlocker()->removeAllSelectableRegions();
        overlay->reset();
    }
    // Set before the save, so that savePlayer finds it already raised.
    m_saveRemotely = true;
    savePlayer();
    runSequence(BattleSequence::StartTurn, true);
}
