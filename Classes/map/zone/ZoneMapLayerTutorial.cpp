/*
 * Guides a new player over the zone map by pairs of taps: the first walks to a monster or exit,
 * the second enters the battle or leaves. setTutorialStepBySequence or doUnpause picks the opening
 * step, and doTutorialSequence turns m_tutorialStep into camera move, arrow, bubble and touch
 * blocker. tutorialEnemyTapped then moves on to the pair's second step after a fixed wait, or ends
 * the guidance. Arrow, bubble and region id stay in members so that a later tap can take them
 * away.
 */
#include "data/PlayerData.h"
#include "engine/actions/CompositeActions.h"
#include "engine/render/SpriteFrameCache.h"
#include "map/zone/ZoneMap.h"
#include "map/zone/ZoneMapLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ZVSpriteHole.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialLayerBlocker.h"
#include "tutorial/TutorialText.h"
#include "tutorial/TutorialTracking.h"

using namespace engine;
using TutorialSequence = ZVTutorial::Sequence;

namespace {

constexpr int FIRST_MONSTER_SPOT = 1;
constexpr float POINTING_DELAY = 0.4f;
constexpr float FIRST_WALK_DELAY = 1.0f;
constexpr float WALK_DELAY = 1.2f;
constexpr float BUBBLE_GAP = 50;
constexpr auto MEDIUM_BUBBLE = TutorialText::Variant::Medium;

// Called afresh for each use, so it has to hand back the layer already up: a region added through
// one call is removed through another.
TutorialLayer* overlay() {
    return ZVApp::layerManager()->createTutorialLayer();
}

void validateByTexture() {
    overlay()->getBlocker()->setValidationFlags(TutorialLayerBlocker::VALIDATE_TEXTURE);
}

} // namespace

// The leading :: reaches the free function; without it this method would call itself without end.
void ZoneMapLayer::trackTutorialStep(const std::string& step) {
    ::trackTutorialStep(step);
}

void ZoneMapLayer::setTutorialStepBySequence() {
    // WalkToThirdBattle is left out, so here it switches m_tutorialActive off; doUnpause starts
    // that one.
    static const std::map<TutorialSequence, TutorialStep> firstSteps = {
        {TutorialSequence::WalkToSecondBattle, TutorialStep::WalkToFirstMonster},
        {TutorialSequence::LeaveVillage, TutorialStep::WalkToVillageExit},
        {TutorialSequence::StatusBook, TutorialStep::WalkToStatusBookMonster},
        {TutorialSequence::ChooseMagic, TutorialStep::WalkToMagicExit},
        {TutorialSequence::CompleteFirstZone, TutorialStep::WalkToFirstZoneMonster},
        {TutorialSequence::CompleteSecondZone, TutorialStep::WalkToSecondZoneExit}};

    const PlayerData* player = ZVApp::playerData();
    const auto found = firstSteps.find(player->getCurrentTutorialSequence());
    // Beyond the village the player finds the way alone.
    m_tutorialActive = found != firstSteps.end() && !player->hasCompletedTutorialVillage1();
    // A repeated call while the opening step still stands does not start the guidance again.
    if (m_tutorialActive && found->second != m_tutorialStep) {
        m_tutorialStep = found->second;
        startTutorialSequence();
    }
}

void ZoneMapLayer::doUnpause() {
    // Once the player has set off, starting over would leave the guidance a tap behind.
    const bool atOutset = m_waitingForUnpause || m_tutorialStep == TutorialStep::WalkToNextMonster;
    // m_waitingForUnpause is cleared below, so unless it is set again, a later unpause starts over
    // only while the step is still WalkToNextMonster.
    if (atOutset && ZVApp::playerData()->inTutorialSequence(TutorialSequence::WalkToThirdBattle)) {
        m_tutorialActive = true;
        m_tutorialStep = TutorialStep::WalkToNextMonster;
        m_waitingForUnpause = false;
        startTutorialSequence();
    }
}

void ZoneMapLayer::startTutorialSequence() {
    ZVApp::layerManager()->createTutorialLayer();
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_tutorial.plist");
    m_tutorialStarted = true;
    doTutorialSequence();
}

void ZoneMapLayer::doTutorialSequence() {
    switch (m_tutorialStep) {
    case TutorialStep::WalkToFirstMonster:
        guideToFirstMonster();
        break;
    case TutorialStep::FightFirstMonster:
        guideIntoFirstBattle();
        break;
    case TutorialStep::WalkToNextMonster:
    case TutorialStep::FightNextMonster:
    case TutorialStep::WalkToStatusBookMonster:
    case TutorialStep::FightStatusBookMonster:
    case TutorialStep::WalkToFirstZoneMonster:
    case TutorialStep::FightFirstZoneMonster:
        guideToNextMonster();
        break;
    case TutorialStep::WalkToVillageExit:
        guideToVillageExit();
        break;
    case TutorialStep::WalkToMagicExit:
    case TutorialStep::LeaveMagicZone:
    case TutorialStep::WalkToSecondZoneExit:
    case TutorialStep::LeaveSecondZone:
        // LeaveVillage enters below this, since guideToVillageExit has already moved the camera
        // and enabled the blocker.
        moveCameraTo(m_zoneMap->getExitSpotPosById());
        setUpTutorialBlocker();
        [[fallthrough]];
    case TutorialStep::LeaveVillage:
        guideThroughExit();
        break;
    case TutorialStep::None:
        break;
    }
}

// Serves taps on the exit too: what happens depends on the current step, not on the spot tapped.
void ZoneMapLayer::tutorialEnemyTapped() {
    if (m_tutorialArrow) {
        overlay()->fadeOutArrow(m_tutorialArrow, false);
    }
    switch (m_tutorialStep) {
    case TutorialStep::WalkToFirstMonster:
        dismissTutorialText();
        continueTutorialAfter(FIRST_WALK_DELAY);
        break;
    case TutorialStep::WalkToNextMonster:
    case TutorialStep::WalkToStatusBookMonster:
    case TutorialStep::WalkToFirstZoneMonster:
    case TutorialStep::WalkToVillageExit:
    case TutorialStep::WalkToMagicExit:
    case TutorialStep::WalkToSecondZoneExit:
        continueTutorialAfter(WALK_DELAY);
        break;
    case TutorialStep::FightFirstMonster:
    case TutorialStep::FightNextMonster:
    case TutorialStep::FightStatusBookMonster:
    case TutorialStep::FightFirstZoneMonster:
    case TutorialStep::LeaveVillage:
    case TutorialStep::LeaveMagicZone:
    case TutorialStep::LeaveSecondZone:
        // With the step at None and the arrow released, further taps do nothing here.
        m_tutorialStep = TutorialStep::None;
        m_tutorialArrow.reset();
        tearDownTutorialBlocker();
        dismissTutorialText();
        break;
    case TutorialStep::None:
        break;
    }
}

/// Goes on to the second tap's step. Nothing can be touched during the walk.
void ZoneMapLayer::continueTutorialAfter(float seconds) {
    // Relies on the enum listing each second step right after its walk, as FightFirstMonster after
    // WalkToFirstMonster; a step put between them would be taken instead.
    m_tutorialStep = static_cast<TutorialStep>(static_cast<int>(m_tutorialStep) + 1);
    validateByTexture();
    overlay()->getBlocker()->removeSelectableRegion(std::exchange(m_tutorialRegionId, NO_REGION));
    runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create(this, &ZoneMapLayer::doTutorialSequence)));
}

// Centres the map on target; thenPoint, if given, follows POINTING_DELAY into the sequence handed
// to the map. Arrows and regions are worked out once, from the map's position when they are
// placed, so they do not follow a later move.
void ZoneMapLayer::moveCameraTo(const Vec2& target, const std::function<void()>& thenPoint) {
    Sequence* then = nullptr;
    if (thenPoint) {
        then = Sequence::create(DelayTime::create(POINTING_DELAY), CallFunc::create(guarded(this, thenPoint)));
    }
    m_zoneMap->animateToOffset(getOffsetForZoneMapCenteredOnTarget(target), then);
}

void ZoneMapLayer::guideToFirstMonster() {
    moveCameraTo(m_zoneMap->getEnemySpotPosById(FIRST_MONSTER_SPOT), [this] {
        // The arrow comes first because the bubble's position is worked out from its height, which
        // counts as 0 without an arrow.
        setTutorialArrowOnEnemySpotIndex(FIRST_MONSTER_SPOT);
        showMediumTutorialTextForEnemyOnTutorialArrow(
            "Your goal is to get past the monsters to exit the zone!\nTap the next monster to move to it.",
            FIRST_MONSTER_SPOT);
    });
    setUpTutorialBlocker();
    trackTutorialStep("10");
    trackTutorialStep("11");
}

// Does not enable the blocker itself but counts on guideToFirstMonster having done so.
void ZoneMapLayer::guideIntoFirstBattle() {
    moveCameraTo(m_zoneMap->getEnemySpotPosById(FIRST_MONSTER_SPOT));
    setTutorialArrowOnEnemySpotIndex(FIRST_MONSTER_SPOT);
    showMediumTutorialTextForEnemyOnTutorialArrow("Tap the monster again to enter battle.", FIRST_MONSTER_SPOT);
    validateByTexture();
    trackTutorialStep("12");
    m_tutStep12aTrackingEnabled = true;
}

void ZoneMapLayer::guideToNextMonster() {
    const std::vector<int> nextNodes = ZVApp::playerData()->getNextNodes();
    // Without a next node there is nothing to point at, and returning here avoids enabling the
    // blocker for a spot that will not come.
    if (nextNodes.empty()) {
        return;
    }
    const int spot = nextNodes.front();
    // spot is captured by value because the callback runs after this method has returned.
    moveCameraTo(m_zoneMap->getEnemySpotPosById(spot), [this, spot] { setTutorialArrowOnEnemySpotIndex(spot); });
    setUpTutorialBlocker();
}

void ZoneMapLayer::guideToVillageExit() {
    // One bubble covers both taps: the first leaves it up, and the tap in LeaveVillage dismisses
    // it.
    showTutorialText(TutorialText::create(
                         MEDIUM_BUBBLE, "You did it! Tap the exit to move towards it and again to complete the zone!"),
                     ZVApp::screenCenter());
    moveCameraTo(m_zoneMap->getExitSpotPosById(), [this] { setTutorialArrowOnExitSpot(); });
    setUpTutorialBlocker();
    trackTutorialStep("23");
    m_tutStep24TrackingEnabled = true;
}

void ZoneMapLayer::guideThroughExit() {
    setTutorialArrowOnExitSpot();
    // Puts the arrow's middle one exit width right of the foot: with the foot at x 300 and a width
    // of 80, setTutorialArrowOnExitSpot gives 340, and adding 40 makes 380.
    m_tutorialArrow->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_tutorialArrow->setPositionX(m_tutorialArrow->getPositionX() + m_zoneMap->getExitSpotSizeById().width / 2);
    validateByTexture();
}

// The spot's position is its centre: at (200, 300) with a size of 60 by 80, the arrow's lower edge
// sits at (200, 340) and the region runs from (170, 260) to (230, 340).
void ZoneMapLayer::setTutorialArrowOnEnemySpotIndex(int spotId) {
    const Vec2 centre = m_zoneMap->convertToWorldSpace(m_zoneMap->getEnemySpotPosById(spotId));
    const Size size = m_zoneMap->getEnemySpotSizeById(spotId);
    Sprite* arrow = overlay()->getDownArrow(true);
    arrow->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    showTutorialArrow(arrow, centre + Vec2(0, size.height / 2), overlay()->getVertBounce());
    // Only one id is kept, so the previous region must be gone by now, as continueTutorialAfter
    // sees to between two taps.
    m_tutorialRegionId = overlay()->getBlocker()->addSelectableRegion({centre - size / 2, size});
}

// Unlike an enemy's, the exit's position is the middle of its lower edge: for (300, 100) and 80 by
// 120, the arrow's left end sits at (340, 160) and the region starts at (260, 100).
void ZoneMapLayer::setTutorialArrowOnExitSpot() {
    const Vec2 foot = m_zoneMap->convertToWorldSpace(m_zoneMap->getExitSpotPosById());
    const Size size = m_zoneMap->getExitSpotSizeById();
    Sprite* arrow = overlay()->getLeftArrow(true);
    arrow->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    showTutorialArrow(arrow, foot + size / 2, overlay()->getHorizBounce());
    m_tutorialRegionId = overlay()->getBlocker()->addSelectableRegion({foot - Vec2(size.width / 2, 0), size});
}

void ZoneMapLayer::showTutorialArrow(Sprite* arrow, const Vec2& position, Action* bounce) {
    m_tutorialArrow = arrow;
    arrow->setPosition(position);
    arrow->setVisible(true);
    arrow->runAction(bounce);
    overlay()->fadeInArrow(arrow, true);
}

void ZoneMapLayer::showMediumTutorialTextForEnemyOnTutorialArrow(const std::string& text, int spotId) {
    TutorialText* bubble = TutorialText::create(MEDIUM_BUBBLE, text);
    const float spotY = m_zoneMap->getEnemySpotPosById(spotId).y + m_zoneMap->getPositionY();
    const float arrowHeight = m_tutorialArrow ? m_tutorialArrow->getContentSize().height : 0;
    // With the spot at 300 on screen, an arrow of 60 and a bubble of 120, this gives 300 + 60 + 50
    // + 60 = 470.
    const float y = spotY + arrowHeight + BUBBLE_GAP + bubble->getContentSize().height / 2;
    showTutorialText(bubble, {ZVApp::screenCenter().x, y});
}

// Dismiss an earlier bubble first: m_tutorialText holds just one, and dismissTutorialText could no
// longer reach the one replaced.
void ZoneMapLayer::showTutorialText(TutorialText* text, const Vec2& position) {
    m_tutorialText = text;
    text->setPosition(position);
    overlay()->addChild(text);
    text->doAutoFadeIn();
}

void ZoneMapLayer::dismissTutorialText() {
    // Steps that showed no bubble come here too, hence the check.
    if (m_tutorialText) {
        m_tutorialText->doAutoFadeOut(true);
        m_tutorialText.reset();
    }
}

void ZoneMapLayer::setUpTutorialBlocker() {
    TutorialLayerBlocker* blocker = overlay()->getBlocker();
    blocker->setEnabled(true);
    blocker->setAlwaysCheckTexture(true);
    blocker->getSpriteHole()->setVisible(false);
    validateByTexture();
}

void ZoneMapLayer::tearDownTutorialBlocker() {
    TutorialLayerBlocker* blocker = overlay()->getBlocker();
    blocker->removeSelectableRegion(std::exchange(m_tutorialRegionId, NO_REGION));
    blocker->getBlockingTexture()->setVisible(false);
    blocker->setEnabled(false);
}
