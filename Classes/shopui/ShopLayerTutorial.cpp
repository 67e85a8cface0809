/*
 * Moves the guided shop visits from step to step as the player acts. Input handlers tidy away what
 * the current step put up, then advance m_stepId through nextStep or nextStepAfter. Both end in
 * doTutorialSequence, which has showStep draw whatever step is current by then. The handlers and
 * the drawing code share the current bubble, arrow and selectable region through members, so a
 * handler has to clear the old ones before the next step is drawn.
 */
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shopui/ShopLayer.h"
#include "shopui/ShopMainNode.h"
#include "shopui/ShopSpotlight.h"
#include "shopui/ShopTopNav.h"
#include "shopui/sidebar/ShopSidebarNode.h"

#include <iostream>

using namespace engine;
using namespace ShopSpotlight;

namespace {

/// Both gifts are for show: the first bag and the first shield are free.
constexpr int GIFT_COINS = 44;
// Has to match the amount written out in showGemGift's bubble text.
constexpr int GIFT_GEMS = 40;
constexpr float COIN_GIFT_X = 330;
constexpr float GEM_GIFT_X = 120;
constexpr float GIFT_DEPTH = 80;
constexpr int GIFT_Z = 100;
constexpr float GIFT_FADE_IN_SECONDS = 0.1f;
constexpr float GIFT_HOLD_SECONDS = 0.5f;
constexpr float GIFT_FADE_OUT_SECONDS = 0.3f;
constexpr float GIFT_RISE_SECONDS = 1;
constexpr Vec2 GIFT_RISE(0, 50);

constexpr float AFTER_BAG_SECONDS = 1.2f;
// Outlasts the gift's one-second rise, so the floating number is gone before the price bubble
// appears.
constexpr float AFTER_GEMS_SECONDS = 1.5f;

// Relies on the enumerators being consecutive in playing order: ExplainHealth (9) gives GiveCoins
// (10). A new step has to be inserted at its place in the sequence.
ShopLayer::Step after(ShopLayer::Step step) {
    return static_cast<ShopLayer::Step>(static_cast<int>(step) + 1);
}

} // namespace

// Does not choose the step: m_stepId has to be set beforehand, as showStep draws nothing for None.
void ShopLayer::startTutorialSequence() {
    if (!overlay()) {
        ZVApp::layerManager()->createTutorialLayer();
    }
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_tutorial.plist");
    // An earlier lesson may have left the blocker faded out.
    blocker()->setOpacity(OPAQUE);
    doTutorialSequence();
}

void ShopLayer::doTutorialSequence() {
    const PlayerData* player = ZVApp::playerData();
    // Buying the bag has already ended the first sequence when its farewell is due.
    if (player->inTutorialSequence(ZVTutorial::Sequence::FirstShop) ||
        player->inTutorialSequence(ZVTutorial::Sequence::SecondShop) || m_stepId == Step::Farewell) {
        showStep();
    }
}

void ShopLayer::nextStep() {
    m_stepId = after(m_stepId);
    doTutorialSequence();
}

void ShopLayer::nextStepAfter(float seconds) {
    // The step changes at once and only its display waits. From ExplainComparison (3), m_stepId is
    // already ExplainAbilities (4) during the delay.
    m_stepId = after(m_stepId);
    runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create(this, &ShopLayer::doTutorialSequence)));
}

void ShopLayer::tutorialButtonPressed(TutorialText* bubble) {
    if (!bubble) {
        return;
    }
    showWhatTheBubbleHid();
    switch (m_stepId) {
    case Step::ExplainMarks:
        finishExplainingMarks();
        break;
    case Step::ExplainAbilityHands:
    case Step::ExplainHealth:
    case Step::ExplainProtection:
        fadeOut();
        [[fallthrough]];
    case Step::ExplainComparison:
    case Step::ExplainAbilities:
    case Step::ExplainStrength:
        nextStepAfter(SECONDS);
        break;
    case Step::Farewell:
        finishFirstVisit();
        break;
    case Step::GiveGems:
        doFreeGemAnim();
        nextStepAfter(AFTER_GEMS_SECONDS);
        break;
    default:
        // Returning here leaves the bubble on screen and the step unchanged.
        std::cerr << "There should NOT be this case at stepId == " << static_cast<int>(m_stepId) << '\n';
        return;
    }
    bubble->doAutoFadeOut(true);
}

void ShopLayer::finishExplainingMarks() {
    fadeOut();
    hole()->setVisible(false);
    hole()->setKeyListenerEnabled(false);
    nextStepAfter(SECONDS);
    m_sidebarNode->popItemNodesInactive();
    const Vec2 corner = m_sidebarNode->getItemNodePos(FREE_WEAPON_ROW);
    // The row's position is its top left corner, while a region starts at its bottom left: a top
    // of 500 and a height of 100 give a region from 400 to 500.
    const Size size = m_sidebarNode->getItemNodeSize();
    m_tutorialRegionId = blocker()->addSelectableRegion({corner - Vec2(0, size.height), size});
}

void ShopLayer::finishFirstVisit() {
    fadeOut();
    dismissArrow();
    // Set directly, since nothing is to be drawn: showStep ignores FreeToShop.
    m_stepId = Step::FreeToShop;
    m_sidebarNode->updateNotificationBubbles();
    m_sidebarNode->enableScroll(true);
    m_mainNode->enableScroll(true);
    hole()->setKeyListenerEnabled(false);
}

void ShopLayer::tutorialSidebarButtonPressed(ShopSidebarBtnType type) {
    const bool weaponsOpened = type == ShopSidebarBtnType::Weapons && m_stepId == Step::OpenWeapons;
    const bool bagOpened = type == ShopSidebarBtnType::Bags && m_stepId == Step::OpenBag;
    if (bagOpened) {
        fadeOut();
    }
    if (weaponsOpened || bagOpened) {
        dismissArrow();
        nextStepAfter(SECONDS);
    }
}

void ShopLayer::tutorialBackPressed() {
    if (m_stepId == Step::GoBack) {
        dismissText();
        dismissArrow();
        nextStepAfter(SECONDS);
    }
}

void ShopLayer::tutorialItemSelected() {
    blocker()->removeSelectableRegion(m_tutorialRegionId);
    // Goes before nextStep, which may draw at once: after EquipWeapon, showGoBack records a new
    // arrow in m_tutorialArrow, and a later dismissal would fade that one.
    dismissArrow();
    nextStep();
}

void ShopLayer::tutorialItemEquipped() {
    tutorialItemSelected();
}

void ShopLayer::tutorialBagBought() {
    blocker()->removeSelectableRegion(m_tutorialRegionId);
    // This bubble dates from showCoinGift and stays up through BuyBag, which creates none of its
    // own.
    dismissText();
    dismissArrow();
    fadeOut();
    nextStepAfter(AFTER_BAG_SECONDS);
}

void ShopLayer::tutorialShieldModeSelected() {
    dismissArrow();
    nextStep();
}

void ShopLayer::tutorialItemEquippedStep73b() {
    if (m_priceText) {
        m_priceText->doAutoFadeOut(true);
        // The price bubble has no button, so tutorialButtonPressed never restores the lines hidden
        // for it.
        showWhatTheBubbleHid();
    }
    m_priceText.reset();
    dismissArrow();
    nextStepAfter(SECONDS);
}

void ShopLayer::tutorialSequenceFinished() {
    ZVApp::playerData()->completeCurrentTutorialSequence();
    ZVApp::playerData()->saveDataLocal();
    m_awaitingTutorialAction = false;
    m_awaitingShieldPurchase = false;
    m_awaitingShieldEquip = false;
    dismissArrow();
    // Clears them all because showBuyShield does not keep the id of the region it adds.
    blocker()->removeAllSelectableRegions();
    overlay()->reset();
}

void ShopLayer::dismissText() {
    if (m_tutorialText) {
        m_tutorialText->doAutoFadeOut(true);
    }
    m_tutorialText.reset();
}

void ShopLayer::dismissArrow() {
    overlay()->fadeOutArrow(m_tutorialArrow, false);
}

void ShopLayer::doFreeCoinAnim() {
    floatGift(GIFT_COINS, COIN_GIFT_X);
    // Changes only the number shown: a displayed 100 becomes 144, and nothing is written to the
    // player's data here.
    m_topNav->showCoins(ZVApp::playerData()->getDisplayedSoftCurrency() + GIFT_COINS);
}

void ShopLayer::doFreeGemAnim() {
    floatGift(GIFT_GEMS, GEM_GIFT_X);
    m_topNav->showGems(ZVApp::playerData()->getDisplayedHardCurrency() + GIFT_GEMS);
}

void ShopLayer::floatGift(int amount, float x) {
    Label* label = Label::createWithBMFont("textures/font_zerudar_30_stroke.fnt", "+" + std::to_string(amount));
    label->setPosition(x, ZVApp::screenSize().height - GIFT_DEPTH);
    label->setOpacity(0);
    overlay()->addChild(label, GIFT_Z);
    // Runs alongside the rise below: the fades end after 0.9 seconds, just before the label is
    // removed at 1 second.
    label->runAction(Sequence::create(FadeIn::create(GIFT_FADE_IN_SECONDS), DelayTime::create(GIFT_HOLD_SECONDS),
                                      FadeOut::create(GIFT_FADE_OUT_SECONDS)));
    label->runAction(Sequence::create(MoveBy::create(GIFT_RISE_SECONDS, GIFT_RISE), Hide::create(),
                                      CallFuncN::create(guarded(this, &ShopLayer::actionEnded))));
}

void ShopLayer::actionEnded(Node* label) {
    label->removeFromParent();
    // Only the coin gift advances from here. For gems, tutorialButtonPressed has already moved
    // m_stepId on to BuyShield, so a second advance would skip a step.
    if (m_stepId == Step::GiveCoins) {
        nextStepAfter(SECONDS);
    }
}
