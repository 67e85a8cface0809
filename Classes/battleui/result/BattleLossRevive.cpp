/*
 * Fills the defeat panel and turns its buttons into one yes-or-no answer. onNodeLoaded prepares
 * the layout with the buttons off; setProperties then fits it to the battle and turns them on. A
 * tower battle with no revives left gets an exit panel, where the revive button takes the forfeit
 * role. A press goes through buttonPressed to revive, forfeit or the gem shop. A revive or a
 * forfeit ends in answer(), while the shop leaves the question open and later enables the buttons
 * again.
 */
#include "battleui/result/BattleLossRevive.h"

#include "battle/combatant/BattleSettings.h"
#include "battleui/result/ResultPanels.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "liveops/AnalyticsEvent.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"
#include "shell/widgets/LeavingButton.h"
#include "shop/ShopManager.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialLayerBlocker.h"
#include "tutorial/TutorialText.h"

using namespace engine;

namespace {

constexpr const char* REVIVE_FUNNEL = "Revive_In_Zone";
constexpr const char* FREE_REVIVE_TEXT =
    "Don't give up yet!\nREVIVE to get back to the action right away. This first one is on me!";

AnalyticsEvent funnelEvent(const char* name, const char* funnel) {
    return AnalyticsEvent(name).levelZone().value(1).funnel(funnel).withZoneAndBattle();
}

std::string gemCountText() {
    return Utils::formatNumber(ZVApp::playerData()->getDisplayedHardCurrency());
}

} // namespace

BattleLossRevive* BattleLossRevive::createCCB(Node* owner) {
    return loadAnimatedScene<BattleLossRevive>("BattleLossRevive.ccbi", owner);
}

void BattleLossRevive::onNodeLoaded(Node*, NodeLoader*) {
    m_gemCount->setString(gemCountText());
    setEnabled(false);
    getButtons().finalize();
    // Declining the revive gives the fight up: red, as every way out is.
    LeavingButton::apply(m_forfeitButton);
    m_reviveButton->setTitleForState(ZVApp::stringForKey("revive"));
    m_reviveInfo->setString(ZVApp::stringForKey("revive_info"));

    // The node becomes a child of the button, so it moves with it; half the button's size is the
    // centre in the button's own coordinates.
    m_reviveNode->setPosition(m_reviveButton->getContentSize() / 2);
    Utils::attachChildToParent(m_reviveNode, m_reviveButton);
    // Kept as loaded, so that later shifts start from the layout and do not add up.
    m_reviveGroupPosition = m_reviveGroupNode->getPosition();
    m_forfeitGroupPosition = m_forfeitGroupNode->getPosition();
    m_forfeitButton->enableExitOnBackButton();
}

bool BattleLossRevive::isTowerBattle() const {
    return m_settings && m_settings->getBattleType() == Battle::Type::Tower;
}

bool BattleLossRevive::isReviveFree() const {
    return m_settings && m_settings->getBattleType() == Battle::Type::Zone &&
           ZVApp::playerData()->isTutorialReviveAvailable();
}

// Needs m_settings. Callers ask isTowerBattle() first, which is false without settings.
int BattleLossRevive::revivesLeft() const {
    return m_settings->getMaxRevives() - m_settings->getRevivesUsed();
}

void BattleLossRevive::setProperties(CharacterData* opponent, BattleSettings* settings) {
    if (!settings) {
        return;
    }
    m_settings = settings;
    m_header->setString(
        ZVPrint::stringWithFormat(ZVApp::stringForKey("defeat_fmt").c_str(), opponent->getName().c_str()));
    m_revivesLeft->setVisible(isTowerBattle());
    if (mustExitFloor()) {
        becomeExitPanel();
    } else if (isTowerBattle()) {
        showRevivesLeft();
    }
    // Set after becomeExitPanel, which changes the button that m_forfeitButton refers to.
    m_forfeitButton->setTitleForState(mustExitFloor() ? ZVApp::stringForKey("btn_exit_floor")
                                                      : ZVApp::stringForKey("no_thanks"));
    fitHeader();
    showPrice();
    setEnabled(true);
    showPortrait(opponent);
}

void BattleLossRevive::becomeExitPanel() {
    constexpr int NOTICE_SIZE = 28;
    constexpr float NOTICE_LIFT = 0.6f;
    constexpr Vec2 TITLE_ANCHOR(0.5f, 0.4f);
    // The distance between the forfeit group and the gem row scales the new layout. With a gap of
    // 100, the notice drops by 60 and the remaining button's group stands 50 below its loaded
    // place.
    const float gap = m_forfeitGroupNode->getPositionY() - m_currencyContainer->getPositionY();
    m_header->setAnchorPoint(Vec2::ANCHOR_MIDDLE);

    TTFConfig font = m_revivesLeft->getTTFConfig();
    font.fontSize = NOTICE_SIZE;
    m_revivesLeft->setTTFConfig(font);
    m_revivesLeft->setString(ZVApp::stringForKey("revives_remaining_zero"));
    m_revivesLeft->setPositionY(m_revivesLeft->getPositionY() - gap * NOTICE_LIFT);

    // The revive button takes over the forfeit role. buttonPressed tests m_reviveButton first, so
    // that member must no longer hold it, or a press would try to buy a revive.
    m_forfeitButton = std::move(m_reviveButton);
    LeavingButton::apply(m_forfeitButton);
    m_forfeitButton->setLabelAnchorPoint(TITLE_ANCHOR);
    m_reviveGroupNode->setPosition(m_reviveGroupPosition - Vec2(0, gap / 2));
    // The revive node sits inside the button that stays, so it has to be hidden on its own.
    for (Node* unused : {m_currencyContainer, m_divider, m_reviveNode, m_reviveRibbon, m_forfeitGroupNode}) {
        unused->setVisible(false);
    }
    endPanelBelowExit();
}

/// The panel's paper keeps its top and gives up the room of the gems and the second button, which an exit panel leaves
/// empty.
void BattleLossRevive::endPanelBelowExit() {
    constexpr float FOOT = 56;
    if (!m_panel) {
        return;
    }
    const Size button = m_forfeitButton->getContentSize();
    const float buttonFoot = m_panel->convertToNodeSpace(m_forfeitButton->convertToWorldSpace({button.width / 2, 0})).y;
    const float spare = buttonFoot - FOOT;
    if (spare <= 0) {
        return;
    }
    m_panel->setContentSize(m_panel->getContentSize() - Size(0, spare));
    // Half the lost height goes into the position, so a panel anchored at its middle keeps its top
    // edge. A button foot at 156 gives a spare of 100: the panel loses 100 in height and rises by
    // 50.
    m_panel->setPositionY(m_panel->getPositionY() + spare / 2);
}

void BattleLossRevive::showRevivesLeft() {
    m_revivesLeft->setString(
        ZVPrint::stringWithFormat(ZVApp::stringForKey("revives_remaining_fmt").c_str(), revivesLeft()));
    const Vec2 room(0, m_revivesLeft->getContentSize().height / 2);
    m_reviveGroupNode->setPosition(m_reviveGroupPosition - room);
    m_forfeitGroupNode->setPosition(m_forfeitGroupPosition - room);
}

void BattleLossRevive::fitHeader() {
    constexpr float SHARE_OF_PARENT = 0.95f;
    const float room = SHARE_OF_PARENT * m_header->getParent()->getBoundingBox().size.width;
    const float width = m_header->getBoundingBox().size.width;
    if (width > room) {
        // Only the width shrinks. In a parent 400 wide the room is 380, so a header of 475 gets a
        // scale of 0.8.
        m_header->setScaleX(room / width);
    }
}

void BattleLossRevive::showPrice() {
    constexpr Vec2 FREE_TEXT_SHIFT(-26, 0);
    constexpr Vec2 FREE_ICON_SHIFT(-20, 0);
    if (isReviveFree()) {
        m_reviveCost->setString(ZVApp::stringForKey("tutorial_free_exclamation"));
        // These shifts start from the current positions, so calling this again on the same panel
        // would move both parts further left.
        m_reviveCost->setPosition(m_reviveCost->getPosition() + FREE_TEXT_SHIFT);
        m_gemIcon->setPosition(m_gemIcon->getPosition() + FREE_ICON_SHIFT);
    } else {
        m_reviveCost->setString(std::to_string(ZVApp::getShopManager()->getReviveGemCost()));
    }
    centreTitleWithPrice();
}

/// The title stands at the button's centre and the price to its right; together they are centred instead.
void BattleLossRevive::centreTitleWithPrice() {
    Node* title = m_reviveButton ? m_reviveButton->getTitleLabel() : nullptr;
    // An exit panel has its revive node hidden and shows no price, so its title stays as it is.
    if (!title || !m_reviveNode->isVisible()) {
        return;
    }
    const float titleWidth = title->getBoundingBox().size.width;
    const float priceEnd = m_reviveCost->getBoundingBox().getMaxX();
    if (titleWidth <= 0) {
        return;
    }
    // Taking the button's centre as 0, the title spans half its width to either side and the price
    // ends at priceEnd; their common middle is the shift. A title of 100 and an end of 130 give
    // 40: the anchor becomes 0.9, title and price move left by 40, and the whole spans -90 to 90.
    const float shift = (priceEnd - titleWidth / 2) / 2;
    m_reviveButton->setLabelAnchorPoint({0.5f + shift / titleWidth, title->getAnchorPoint().y});
    for (Node* part : {m_gemIcon.get(), static_cast<Node*>(m_reviveCost.get())}) {
        part->setPositionX(part->getPositionX() - shift);
    }
}

void BattleLossRevive::showPortrait(const CharacterData* opponent) {
    constexpr float DEFAULT_SCALE = 0.75f;
    m_characterAnchor->removeAllChildren();
    Sprite* portrait = Utils::loadSpriteSafely(opponent->getTexturePath());
    if (!portrait) {
        return;
    }
    if (opponent->getRectForUI(CharacterData::UI::Large) == Rect::ZERO) {
        portrait->setScale(DEFAULT_SCALE);
    } else {
        opponent->alignForUI(CharacterData::UI::Large, portrait, m_characterAnchor);
    }
    m_characterAnchor->addChild(portrait);
}

void BattleLossRevive::checkReviveTutorialStep() {
    constexpr float BUBBLE_FADE_TIME = 0.5f;
    if (!isReviveFree()) {
        return;
    }
    // revive() reads this flag to skip the purchase, so it is set only when the free revive
    // applies.
    m_tutorialReviveActive = true;
    LayerManager* layers = ZVApp::layerManager();
    TutorialLayer* tutorial = layers->getTutorialLayer() ? layers->getTutorialLayer() : layers->createTutorialLayer();
    const Size size = m_reviveButton->getContentSize();
    // The button's rect in world coordinates, taking its anchor point as its middle. The arrow,
    // the bubble and the hole are all placed from it, so the button must already stand at its
    // final place.
    const Rect button(m_reviveButton->convertToWorldSpaceAR(Vec2::ZERO) - size / 2, size);

    m_tutorialArrow = tutorial->getRightArrow(true);
    m_tutorialArrow->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
    m_tutorialArrow->setPosition(button.getMinX(), button.getMidY());
    m_tutorialArrow->setVisible(true);
    m_tutorialArrow->runAction(tutorial->getHorizBounce());
    tutorial->fadeInArrow(m_tutorialArrow, true);

    TutorialText* bubble = TutorialText::create(TutorialText::Variant::Character, FREE_REVIVE_TEXT);
    bubble->setPosition(ZVApp::screenCenter().x, button.getMaxY() + bubble->getContentSize().height / 2);
    bubble->setOpacity(0);
    tutorial->addChild(bubble);
    bubble->runAction(FadeIn::create(BUBBLE_FADE_TIME));

    TutorialLayerBlocker* blocker = tutorial->getBlocker();
    blocker->setEnabled(true);
    blocker->getBlockingTexture()->setVisible(false);
    blocker->setValidationFlags(TutorialLayerBlocker::VALIDATE_HOLE);
    blocker->getSpriteHole()->setVisible(true);
    blocker->getSpriteHole()->setSpotlightMaskEnabled(false);
    blocker->getSpriteHole()->setHole(button);
}

void BattleLossRevive::cleanupReviveTutorial() {
    if (TutorialLayer* tutorial = ZVApp::layerManager()->getTutorialLayer()) {
        if (m_tutorialArrow) {
            tutorial->fadeOutArrow(m_tutorialArrow, false);
        }
        tutorial->getBlocker()->removeAllSelectableRegions();
        tutorial->reset();
    }
}

void BattleLossRevive::buttonPressed(Ref* sender, ControlEvent) {
    if (sender == m_reviveButton) {
        revive();
    } else if (sender == m_forfeitButton) {
        forfeit();
    } else if (sender == m_addGemsButton) {
        openGemShop();
    }
}

void BattleLossRevive::revive() {
    funnelEvent("Click_Revive", REVIVE_FUNNEL).send();
    ResultPanels::playDecide();
    // Without a listener the press stops here, before any gems are spent or the free revive is
    // used up.
    if (!m_callback) {
        return;
    }
    if (m_tutorialReviveActive) {
        ZVApp::playerData()->setTutorialReviveUsed(true);
        ZVApp::playerData()->setTutorialReviveFlow(true);
        m_tutorialReviveActive = false;
        // The tutorial goes before the answer, since the listener may move on from this panel.
        cleanupReviveTutorial();
        answer(true);
    } else if (ZVApp::getShopManager()->purchaseRevive()) {
        funnelEvent("Revive_With_Gems_Inventory", REVIVE_FUNNEL).send();
        ZVApp::getKontagentManager()->setPurchaseSource(PurchaseSourceNone);
        answer(true);
    } else {
        funnelEvent("Not_Enough_Gems", REVIVE_FUNNEL).send();
        openGemShop();
    }
}

void BattleLossRevive::forfeit() {
    ResultPanels::playDecide();
    // The buttons go off at once, so that a second press cannot forfeit twice.
    setEnabled(false);
    AnalyticsEvent event = funnelEvent("Click_Forfeit", "Forfeit_In_Battle");
    if (isTowerBattle()) {
        event.with("Revives Left", revivesLeft());
    }
    event.send();
    // With no revives left, leaving ends the tower run here, since BattleResult skips its
    // confirmation panel for a tower battle that cannot be revived.
    if (mustExitFloor()) {
        ResultPanels::resetTowerRun();
    }
    answer(false);
}

void BattleLossRevive::answer(bool revived) {
    // Called through a copy, because the listener may clear m_callback while it runs, as
    // BattleResult does.
    if (const auto callback = m_callback) {
        callback(revived);
    }
}

void BattleLossRevive::openGemShop() {
    setEnabled(false);
    ShopManager* shop = ZVApp::getShopManager();
    if (shop->getInAppPurchaseAvailable()) {
        showGemPacks();
    } else {
        shop->doAlertAction(AlertActionType::processingStore);
        shop->recheckPurchasableProducts(guarded(this, &BattleLossRevive::recheckPurchasableProductsDone));
    }
}

void BattleLossRevive::showGemPacks() {
    // When no popup opens, the buttons come back here instead of through unlockButtons.
    if (!ZVApp::layerManager()->showPopupNotification(this, Popup::Type::BuyGems,
                                                      guarded(this, &BattleLossRevive::unlockButtons))) {
        setEnabled(true);
    }
}

void BattleLossRevive::recheckPurchasableProductsDone(bool available) {
    ShopManager* shop = ZVApp::getShopManager();
    shop->closeAlertProcessingPopup(!available);
    if (available) {
        showGemPacks();
    } else {
        shop->doAlertAction(AlertActionType::storeNotAvailable);
        setEnabled(true);
    }
}

void BattleLossRevive::unlockButtons(int) {
    setEnabled(true);
    // The balance is read again, as gems may have been bought in the popup.
    m_gemCount->setString(gemCountText());
}
