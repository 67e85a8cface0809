// The world map's part in the first-play tutorial.

#include "map/world/WorldMapLayer.h"

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "map/world/WorldMap.h"
#include "map/world/ZoneIcon.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ZVSpriteHole.h"
#include "shell/widgets/ZVSpriteHoleResizeTo.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialLayerBlocker.h"
#include "tutorial/TutorialText.h"

using namespace engine;

namespace {

constexpr const char* SHOP_KEY_TEXT = "Use the Shop Key to open the Shop! Let's get you a new weapon.";
constexpr const char* SHIELD_TEXT =
    "A shield has unlocked in the shop! Let's go purchase it and increase our defense in battle.";
constexpr const char* FAREWELL_TEXT = "Go explore the world on your own! (See our HELP section for more useful tips.)";

constexpr float SHOP_SPOTLIGHT_WIDTH_SHARE = 0.9f;
constexpr float SPOTLIGHT_MOVE_TIME = 0.5f;
constexpr float ZONE_ARROW_GAP = 25;

bool inSequence(ZVTutorial::Sequence sequence) {
    return ZVApp::playerData()->inTutorialSequence(sequence);
}

/// Made when it is missing.
TutorialLayer* overlay() {
    LayerManager* screens = ZVApp::layerManager();
    TutorialLayer* existing = screens->getTutorialLayer();
    return existing ? existing : screens->createTutorialLayer();
}

// The anchor is the point of the arrow that is laid on the position. With the middle left anchor,
// the arrow stands to the right of its target and touches it with its left edge.
void showArrow(Sprite* arrow, const Vec2& anchor, const Vec2& position, Action* bounce) {
    arrow->setAnchorPoint(anchor);
    arrow->setPosition(position);
    arrow->setVisible(true);
    arrow->runAction(bounce);
    overlay()->fadeInArrow(arrow, true);
}

void showBubble(TutorialText* bubble) {
    bubble->setPosition(ZVApp::screenCenter());
    overlay()->addChild(bubble);
    bubble->doAutoFadeIn();
}

} // namespace

void WorldMapLayer::prepareTutorial() {
    // Comes first because it sets m_tutorialMode, which decides at the end whether the entry flow
    // is skipped.
    setTutorialStepBySequence();
    if (inSequence(ZVTutorial::Sequence::MeetFirstOpponent)) {
        // The first opponent hasn't been met yet, so no result of a zone visit may be left for the
        // map to show.
        ZVApp::playerData()->setZoneCompletedFromLastGame(false);
        ZVApp::playerData()->setNewZoneUnlockedFromLastGame(false);
        showArrowAtZone1();
    }
    m_skipEntryFlow = m_tutorialMode;
}

void WorldMapLayer::setTutorialStepBySequence() {
    if (StatusBook* book = hud()->getStatusBook()) {
        book->updateButtonsForTutorial(ZVLayerType::WorldMap);
    }
    const bool shopKey = inSequence(ZVTutorial::Sequence::OpenFirstShop);
    m_tutorialMode = shopKey || inSequence(ZVTutorial::Sequence::OpenSecondShop);
    // Without a top bar there is no button to point at, so no step starts. m_tutorialMode has its
    // value by then, so prepareTutorial() still skips the entry flow.
    if (!m_tutorialMode || !topBar()) {
        return;
    }
    topBar()->setShopBtnToTutorialMode(false);
    const TutorialStep step = shopKey ? TutorialStep::ShopKey : TutorialStep::Shield;
    // The step is remembered so that a repeated call in the same sequence doesn't add a second
    // bubble and arrow. It is stored before the start because doTutorialSequence() chooses its
    // text by it.
    if (step != m_tutorialStep) {
        m_tutorialStep = step;
        startTutorialSequence();
    }
}

void WorldMapLayer::startTutorialSequence() {
    // Makes the overlay if need be and checks it once, since doTutorialSequence() uses it without
    // a test. The sprite frames are loaded before anything of the step is built.
    if (overlay()) {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_tutorial.plist");
        doTutorialSequence();
    }
}

void WorldMapLayer::doTutorialSequence() {
    const Vec2 button = topBar()->getShopBtnPos();
    Size size = topBar()->getShopBtnSize();
    size.width *= SHOP_SPOTLIGHT_WIDTH_SHARE;
    // The target is the top left corner of the screen. A 200 by 100 button on a screen 640 high
    // gives a width of 180 and a rectangle from y 540 to 640, so the arrow is placed at (180,
    // 590).
    const Rect corner({0, ZVApp::screenSize().height - size.height}, size);
    showArrow(overlay()->getLeftArrow(true), Vec2::ANCHOR_MIDDLE_LEFT, {corner.getMaxX(), corner.getMidY()},
              overlay()->getHorizBounce());

    const bool shopKey = m_tutorialStep == TutorialStep::ShopKey;
    m_bubble = TutorialText::create(TutorialText::Variant::Character, shopKey ? SHOP_KEY_TEXT : SHIELD_TEXT);
    showBubble(m_bubble);
    if (shopKey) {
        trackFirstPlay("Tutorial_Step_38");
    }

    TutorialLayerBlocker* blocker = overlay()->getBlocker();
    blocker->setEnabled(true);
    // The blocker works by its hole here: the full texture is hidden and touches are validated
    // against the hole. showFarewell() sets it the other way round, so each of them sets both
    // parts and the flags.
    blocker->getBlockingTexture()->setVisible(false);
    blocker->setValidationFlags(TutorialLayerBlocker::VALIDATE_HOLE);
    ZVSpriteHole* hole = blocker->getSpriteHole();
    hole->setVisible(true);
    // The hole starts with its top edge at the button's position and reaches the corner in half a
    // second. Both rectangles have the same size, so it moves without growing or shrinking.
    hole->setHole({button - Vec2(0, size.height), size});
    hole->runAction(ZVSpriteHoleResizeTo::create(SPOTLIGHT_MOVE_TIME, corner));
}

void WorldMapLayer::showArrowAtZone1() {
    const ZoneIcon* icon = m_worldMap->getZoneIconForZoneId(WorldMap::ZONE_ID_NUMBER_OFFSET);
    if (!icon || !overlay()) {
        return;
    }
    m_zoneArrowShown = true;
    m_zoneArrow = overlay()->getDownArrow(true);
    // The gap is measured from the icon's centre: an icon 80 high puts the arrow's lower edge 40 +
    // 25 = 65 above it. The map's position is added as it is now, so the result holds for where
    // the map stands at this call.
    const Vec2 above(0, icon->getBoundingBox().size.height / 2 + ZONE_ARROW_GAP);
    showArrow(m_zoneArrow, Vec2::ANCHOR_MIDDLE_BOTTOM, m_worldMap->getPosition() + icon->getPosition() + above,
              overlay()->getVertBounce());
}

void WorldMapLayer::hideArrowAtZone1() {
    m_zoneArrowShown = false;
    // Without an arrow the overlay isn't asked for, as overlay() would make one just for the fade.
    if (m_zoneArrow) {
        overlay()->fadeOutArrow(m_zoneArrow, false);
    }
}

void WorldMapLayer::statusBookEnabled() {
    if (m_bubble) {
        m_bubble->doAutoFadeOut(true);
        m_bubble.reset();
    }
    // Asks the layer manager directly instead of calling overlay(), so that clearing up never
    // creates the layer. The blocker has to be disabled here, or it would go on restricting
    // touches after the step is over.
    if (TutorialLayer* layer = ZVApp::layerManager()->getTutorialLayer()) {
        layer->fadeOutArrow(layer->getLeftArrow(false), false);
        TutorialLayerBlocker* blocker = layer->getBlocker();
        blocker->getSpriteHole()->setVisible(false);
        blocker->setEnabled(false);
        blocker->removeAllSelectableRegions();
    }
    // Stands outside the tests above, so the delegate is removed even when there was no bubble or
    // layer left.
    hud()->unregisterDelegate(this);
}

void WorldMapLayer::showFarewell() {
    if (!overlay()) {
        return;
    }
    TutorialLayerBlocker* blocker = overlay()->getBlocker();
    blocker->setEnabled(true);
    blocker->getBlockingTexture()->setVisible(true);
    blocker->getSpriteHole()->setVisible(false);
    blocker->setValidationFlags(TutorialLayerBlocker::VALIDATE_TEXTURE);

    m_bubble = TutorialText::create(TutorialText::Variant::Character, FAREWELL_TEXT, ZVApp::stringForKey("btn_next"),
                                    guarded(this, &WorldMapLayer::tutorialButtonPressed));
    showBubble(m_bubble);
    trackFirstPlay("Tutorial_Step_71");
    // The entry flow is held back while the farewell is up. tutorialButtonPressed() starts it once
    // the bubble's button is pressed.
    m_skipEntryFlow = true;
    m_tutorialFinale = true;
}

void WorldMapLayer::tutorialButtonPressed(TutorialText* bubble) {
    // A null bubble leaves the tutorial's progress as it is, but the entry flow below starts in
    // either case, so the map can't be left waiting.
    if (bubble) {
        PlayerData* player = ZVApp::playerData();
        bubble->doAutoFadeOut(true);
        // The sequence is completed before the save, so that the saved data has it, and before
        // inTutorial() is asked, so that the overlay goes as soon as no sequence remains.
        player->completeCurrentTutorialSequence();
        player->saveDataLocal();
        if (!player->inTutorial()) {
            ZVApp::layerManager()->destroyTutorialLayer();
        }
    }
    startWorldMapEntryFlow();
}
