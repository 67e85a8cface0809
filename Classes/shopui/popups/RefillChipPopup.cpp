/*
 * Sells a refill chip for gems and, once it is bought, restores the player's health. Setup picks
 * the chip and fills the texts, and a press either buys it, closes the popup or leads to a
 * currency popup. The purchase answer grants the chip, saves and finishes. Closing and buying
 * report the same result, so the caller can't tell them apart by it.
 */
#include "shopui/popups/RefillChipPopup.h"

#include "data/PlayerData.h"
#include "map/session/ZoneSessionData.h"
#include "shell/popups/PopupFactory.h"

#include <iostream>

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::RefillChip, &RefillChipPopup::createCCB);

} // namespace

bool RefillChipPopup::init() {
    m_type = Popup::Type::RefillChip;
    return PopupBase::init();
}

void RefillChipPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_closeButton->enableExitOnBackButton();
    m_closeButton->finalize();
}

bool RefillChipPopup::setupPopup() {
    // The chip is chosen once and kept, so a repeated setup shows and sells the same one.
    if (!m_chip) {
        const std::vector<ItemInfo> rows = shop()->getRefillChipList();
        if (rows.empty()) {
            // With no chip on sale the setup fails before a label is touched, and the member stays
            // empty, so a later setup looks again.
            return false;
        }
        // The first entry is the one on offer, and others in the list are ignored.
        m_chip = rows.front();
    }
    m_headerLabel->setString(ZVApp::stringForKey("refill_header"));
    m_subHeaderLabel->setString(ZVApp::stringForKey("refill_sub_header"));
    m_refillLabel->setString(ZVApp::stringForKey("btn_refill_chip"));
    m_infoLabel->setString(ZVApp::stringForKey("refill_info"));
    m_costLabel->setString(std::to_string(m_chip->hardCurrencyCost));
    m_softCurrencyLabel->setString(std::to_string(ZVApp::playerData()->getDisplayedSoftCurrency()));
    showGems();
    setButtonsEnabled(true);
    m_addSoftCurrencyButton->setVisible(false);
    m_scContainer->setVisible(false);
    return true;
}

void RefillChipPopup::showGems() {
    // Kept apart from the setup because the gem balance is shown again after a purchase answer.
    m_hardCurrencyLabel->setString(std::to_string(ZVApp::playerData()->getDisplayedHardCurrency()));
}

void RefillChipPopup::setButtonsEnabled(bool enabled) {
    ButtonGroup{m_closeButton, m_addSoftCurrencyButton, m_addHardCurrencyButton}.setEnabled(enabled);
}

void RefillChipPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (!beginPress(sender)) {
        return;
    }
    if (sender == m_refillChipButton) {
        // Relies on a successful setup, which is what gives the chip a value.
        shop()->startItemPurchaseFlow(m_chip->itemID, ItemType::refillChip, PaymentType::hardCurrency,
                                      guarded(this, &RefillChipPopup::purchaseFlowDone));
    } else if (sender == m_closeButton) {
        finish(Popup::NO_CHOICE);
    } else if (sender == m_addSoftCurrencyButton) {
        showCurrencyPopup(Popup::Type::BuyCoins);
    } else if (sender == m_addHardCurrencyButton) {
        addGems();
    }
}

void RefillChipPopup::purchaseFlowDone(const bool& ok) {
    std::cout << "ZVApp::getShopManager()->getIsInsufficientHcCase() == " << shop()->getIsInsufficientHcCase() << '\n';
    std::cout << "ZVApp::getShopManager()->getIsInsufficientScCase() == " << shop()->getIsInsufficientScCase() << '\n';
    // A positive answer alone is not enough: when it belongs to a top-up, no chip is granted and
    // the popup stays open.
    if (ok && !shop()->isTopUpAnswer()) {
        PlayerData* player = ZVApp::playerData();
        playSound("se_recharge_coin_application");
        player->setHealth(player->getMaxHealth());
        player->getZoneSessionData()->accrueRefillCoinPurchased(1);
        // Saved after the health and the chip count have changed, so both are in the same save.
        player->saveDataLocalAndRemoteAsync();
        finish(Popup::NO_CHOICE);
    }
    // Runs for every answer, as a top-up may have changed the balance too.
    showGems();
}
