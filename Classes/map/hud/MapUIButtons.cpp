// What the top bar's buttons do.

#include "map/hud/MapUI.h"

#include "data/PlayerData.h"
#include "liveops/AnalyticsEvent.h"
#include "map/hud/PanelMotion.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ZVSpriteHole.h"
#include "shop/ShopManager.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialLayerBlocker.h"

using namespace engine;

namespace {

// A popup that closes with this result makes popupClosedCallback animate the energy time and
// count.
constexpr int REFILLED = 1;

void sendEnergyEvent(const char* name) {
    AnalyticsEvent(name).levelZone().value(1).funnel("Energy").withZoneAndBattle().send();
}

// Takes down the arrow and the dimming with its hole, and disables the blocker. Does nothing when
// there is no tutorial overlay.
void endShopSpotlight() {
    TutorialLayer* overlay = ZVApp::layerManager()->getTutorialLayer();
    if (!overlay) {
        return;
    }
    overlay->fadeOutArrow(overlay->getLeftArrow(false), false);
    TutorialLayerBlocker* blocker = overlay->getBlocker();
    blocker->getBlockingTexture()->setVisible(false);
    blocker->getSpriteHole()->setVisible(false);
    blocker->setEnabled(false);
}

} // namespace

void MapUI::setBtnEnabled(bool enabled) {
    getButtons().setEnabled(enabled);
    // Comes after the general switch because the sidebar has a further condition: it stays grey
    // and ignores touches until the status book is enabled, even when `enabled` is true.
    updateSidebarButtons(enabled);
}

void MapUI::updateSidebarButtons(bool enabled) {
    const bool usable = enabled && ZVApp::playerData()->hasStatusBookEnabled();
    m_infoGroupNode->setColor(usable ? Color3B::WHITE : Color3B::GRAY);
    ButtonGroup{m_treasureButton, m_messageButton, m_bonusCardButton, m_settingsButton}.setIgnoringTouches(!usable);
}

void MapUI::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    // Everything is switched off before the press is handled, so a second tap cannot start another
    // popup or layer change. The handlers for a closed popup or alert switch the buttons on again,
    // and an unknown sender does so at once.
    setBtnEnabled(false);
    if (sender == m_addEnergyButton) {
        energyPressed();
    } else if (sender == m_treasureButton) {
        showPopup(Popup::Type::ZoneRewards);
    } else if (sender == m_messageButton) {
        showPopup(Popup::Type::Messages);
    } else if (sender == m_bonusCardButton) {
        showPopup(Popup::Type::BonusCard, &MapUI::bonusCardPopupClosed);
    } else if (sender == m_settingsButton) {
        showPopup(Popup::Type::Settings);
    } else if (sender == m_shopButton) {
        shopPressed();
    } else if (sender == m_backButton) {
        RUReredManager::getInstance()->play("se_cancel");
        ZVApp::layerManager()->replaceWithLayer(ZVLayerType::Account);
    } else {
        setBtnEnabled(true);
    }
}

// Any handler passed as `closed` has to re-enable the buttons, as both present ones do; otherwise
// the bar stays dead after the popup.
void MapUI::showPopup(Popup::Type type, void (MapUI::*closed)(const int&)) {
    RUReredManager::getInstance()->play("se_decide");
    ZVApp::layerManager()->showPopupNotification(this, type, guarded(this, closed));
}

// The cases are tried in order, so full energy leads to the upsell even if the free refill is
// still unused. The free refill reports under its own event name, the other two share one.
void MapUI::energyPressed() {
    const PlayerData* player = ZVApp::playerData();
    if (player->getEnergyCount() == PlayerData::MAX_ENERGY) {
        sendEnergyEvent("Energy_PlusButton");
        showPopup(Popup::Type::InfiniteEnergyUpsell);
    } else if (player->getFreeRefillEnergyUsed()) {
        showPopup(Popup::Type::RefillEnergy);
        sendEnergyEvent("Energy_PlusButton");
    } else {
        showPopup(Popup::Type::RefillEnergyFree);
        sendEnergyEvent("Energy_FreeRefill_PlusButton");
    }
}

void MapUI::shopPressed() {
    PlayerData* player = ZVApp::playerData();
    LayerManager* screens = ZVApp::layerManager();
    // The same condition makes onNodeLoaded show the locked icon. A player inside the shop
    // tutorial gets past it although the shop is not enabled yet.
    if (!player->hasShopEnabled() && !player->inShopTutorial()) {
        screens->showAlertNotification(this, Popup::AlertType::ShopLockedInTutorial,
                                       guarded(this, &MapUI::alertClosed));
        return;
    }

    RUReredManager::getInstance()->play("se_decide");
    if (player->inTutorialSequence(ZVTutorial::Sequence::OpenFirstShop)) {
        player->completeCurrentTutorialSequence();
        AnalyticsEvent("Tutorial_Step_39").value(1).funnel("First_time_play").send();
    } else if (player->inTutorialSequence(ZVTutorial::Sequence::OpenSecondShop)) {
        player->completeCurrentTutorialSequence();
        player->saveDataLocal();
        endShopSpotlight();
    }
    // The shop's modes are set before the layer is replaced, so they are in place when the switch
    // begins.
    ZVApp::getShopManager()->setDisplayMode(ShopManager::DisplayMode::Menu);
    ZVApp::getShopManager()->setShopMode(ShopManager::ShopMode::Normal);
    screens->replaceWithLayer(ZVLayerType::Shop);
}

void MapUI::popupClosedCallback(const int& result) {
    if (result == REFILLED) {
        m_energyTimeLabel->runAction(PanelMotion::pop());
        m_energyCountLabel->runAction(PanelMotion::pop());
    }
    // Redraws for the layer last passed to updateDisplay, badges included, so the bar matches the
    // player data left behind by the popup.
    updateDisplay(m_layerType, true);
    setBtnEnabled(true);
}

void MapUI::bonusCardPopupClosed(const int& /*result*/) {
    // The popup's own result is dropped, so it is never compared with REFILLED.
    popupClosedCallback(Popup::NO_CHOICE);
}

void MapUI::alertClosed(const int& /*result*/) {
    setBtnEnabled(true);
}
