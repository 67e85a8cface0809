/*
 * Runs the popup that offers ways through the player's current gate: keys from friends, gems for
 * the missing keys, or coins. setupPopup looks up the gate's shop item and counts the missing
 * keys, and the show methods draw from those two. buttonPressed sends each tap to the login,
 * request, purchase or top-up path, whose answers come back through callbacks made with guarded. A
 * successful unlock ends the popup with UNLOCKED, the close button without an explicit result.
 */
#include "social/screens/SocialGatePopup.h"

#include "account/AccountManager.h"
#include "data/PlayerData.h"
#include "liveops/AnalyticsEvent.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"
#include "shop/ShopManager.h"
#include "social/GateKeys.h"
#include "social/Request.h"
#include "social/ZVSocial.h"
#include "social/screens/SocialArt.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {

// Registers createCCB during static initialisation, so the factory can build the popup from its
// type alone.
const PopupRegistration registration(Popup::Type::SocialGate, &SocialGatePopup::createCCB);

// Asked anew on each use and kept in no member, because the gate can open while the popup is still
// up; an empty id then means there is nothing left to pay for.
std::string currentGate() {
    return ZVApp::playerData()->getCurrentGate();
}

bool accountIsLinked() {
    return !AccountManager::getInstance()->getFacebookId().empty();
}

void track(std::string event, const std::string& gateText = currentGate()) {
    AnalyticsEvent(event)
        .level(GateKeys::getIdForGateKey(currentGate()))
        .value(1)
        .funnel("Social_Gate")
        .with("Gate_ID", gateText)
        .send();
    // Comes after send, so the analytics event keeps its mixed case and just the console line is
    // in capitals.
    ZVPrint::upperCase(event);
    std::printf("\n\nGATE FUNNEL %s, GATEID %s\n\n", event.c_str(), currentGate().c_str());
}

// The localised text itself is the format, so each translation must hold one placeholder that fits
// an int.
std::string withCount(const char* key, int count) {
    return Utils::stringWithFormat(ZVApp::stringForKey(key).c_str(), count);
}

} // namespace

bool SocialGatePopup::init() {
    m_type = Popup::Type::SocialGate;
    SocialArt::loadAtlases();
    return PopupBase::init();
}

void SocialGatePopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    getButtons().finalize();
    m_closeBtn->enableExitOnBackButton();
    m_headerLabel1->setString(ZVApp::stringForKey("social_gate_popup_heder_1"));
    m_headerLabel2->setString(ZVApp::stringForKey("social_gate_popup_heder_2"));
    m_fbBtnLabel->setString(ZVApp::stringForKey("btn_login"));
    m_fbBtnLabel1->setString(ZVApp::stringForKey("social_gate_popup_fb_btn_3"));
    m_fbBtnLabel2->setString(ZVApp::stringForKey("social_gate_popup_fb_btn_4"));
    m_subHeaderFbLabel->setString(ZVApp::stringForKey("social_gate_popup_sub_header_fb"));
    m_subHeaderHcLabel1->setString(ZVApp::stringForKey("social_gate_popup_sub_header_hc1"));
    m_subHeaderScLabel->setString(ZVApp::stringForKey("social_gate_popup_sub_header_sc"));
    track("Gate_Consideration", std::to_string(GateKeys::getIdForGateKey(currentGate())));
}

bool SocialGatePopup::setupPopup() {
    m_item = ZVApp::getShopManager()->getResourceById(currentGate());
    const int keys = static_cast<int>(Request().getFacebookIdsForSentGateKeys(currentGate()).size());
    // More senders than needed would give a negative count, so it stops at 0. If four keys were
    // needed, one sent would leave 3 and five sent would leave 0.
    m_missingKeys = std::max(0, GATE_KEYS_NEEDED - keys);
    m_keyCountLabel->setString(withCount("social_gate_popup_key_count", m_missingKeys));
    m_subHeaderHcLabel2->setString(withCount("social_gate_popup_sub_header_hc2", m_missingKeys) +
                                   (m_missingKeys > 1 ? "keys" : "key"));
    showPrices();
    showBalances();
    showLoginState();
    updateSocialButtons();
    return true;
}

// Gems are priced per missing key, coins once for the whole gate: at 10 gems a key with 2 keys
// missing, the gem label shows 20. Without a shop item both prices are blank and both buttons are
// disabled. Needs m_item and m_missingKeys to be set first.
void SocialGatePopup::showPrices() {
    m_unlockHcPriceLabel->setString(m_item ? Utils::formatNumber(m_missingKeys * m_item->hardCurrencyCost) : "");
    m_unlockScPriceLabel->setString(m_item ? Utils::formatNumber(m_item->softCurrencyCost) : "");
    ButtonGroup{m_unlockHcBtn, m_unlockScBtn}.setEnabled(m_item != nullptr);
}

void SocialGatePopup::showBalances() {
    m_currntScAmountLabel->setString(Utils::formatNumber(ZVApp::playerData()->getDisplayedSoftCurrency()));
    m_currntHcAmountLabel->setString(Utils::formatNumber(ZVApp::playerData()->getDisplayedHardCurrency()));
}

// Shows one of three button texts: the logged-in pair, the free gem pair for a player with neither
// a session nor a linked account, or the plain login text for a linked account that is logged out.
void SocialGatePopup::showLoginState() {
    m_loggedIn = ZVSocial::getInstance()->isLoggedIn();
    const bool earnsGems = !m_loggedIn && !accountIsLinked();
    m_fbBtnLabel->setVisible(!m_loggedIn && !earnsGems);
    m_fbBtnLabel1->setVisible(m_loggedIn);
    m_fbBtnLabel2->setVisible(m_loggedIn);
    m_freeGemLabel->setVisible(earnsGems);
    m_freeGemLabel2->setVisible(earnsGems);
}

// Senders fill the slots from the first on, and any beyond the last slot are left out. An empty
// slot takes touches while the player is logged in, because tapping it asks friends for a key.
void SocialGatePopup::updateSocialButtons() {
    const std::vector<FBBasicUserData> senders = currentGateKeySenders();
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const bool filled = i < senders.size();
        if (filled) {
            m_slots[i]->setupButton(senders[i].name, senders[i].id, SocialArt::createPortrait(senders[i].pictureUrl));
        }
        m_slots[i]->setTouchEnabaled(!filled && ZVSocial::getInstance()->isLoggedIn());
        m_slots[i]->setPressCallback(guarded(this, &SocialGatePopup::sgButtonPressed));
    }
}

// The event kind is ignored. m_fbBtn has two jobs, chosen by the m_loggedIn that showLoginState
// last stored: it asks friends for keys or starts the login.
void SocialGatePopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    RUReredManager::getInstance()->play(sender == m_closeBtn ? "se_menu_collapse" : "se_decide");
    if (sender == m_closeBtn) {
        doCallback();
    } else if (sender == m_fbBtn && m_loggedIn) {
        sgButtonPressed("");
    } else if (sender == m_fbBtn) {
        logIn();
    } else if (sender == m_unlockHcBtn) {
        pay(PaymentType::hardCurrency, m_missingKeys);
    } else if (sender == m_unlockScBtn) {
        pay(PaymentType::softCurrency, 1);
    } else if (sender == m_addHcBtn) {
        buyGems();
    } else if (sender == m_addScBtn) {
        showCurrencyPopup(Popup::Type::BuyCoins);
    }
}

void SocialGatePopup::sgButtonPressed(const std::string&) {
    track("Gate_FB_AskFriendsAttempt");
    if (!currentGate().empty() && ZVSocial::getInstance()->isLoggedIn()) {
        ZVApp::layerManager()->showPopupNotification(
            this, Popup::Type::RequestGateKeys, guarded(this, &SocialGatePopup::requestPopupClosed), currentGate());
    }
}

void SocialGatePopup::logIn() {
    track("Gate_FB_LoginAttempt");
    ZVSocial* social = ZVSocial::getInstance();
    // Chosen before the login starts, from the state at that moment: without a linked account or a
    // session, a success leads to the incentive popup first.
    const auto answered = accountIsLinked() || social->isLoggedIn() ? &SocialGatePopup::fbLoginCallback
                                                                    : &SocialGatePopup::FBIncentiveLoginCallback;
    social->loginToFacebook(guarded(this, answered), ZVSocial::LoginOptions::LoadFriendsAndProgress);
}

void SocialGatePopup::FBIncentiveLoginCallback(bool success) {
    if (success) {
        ZVApp::layerManager()->showPopupNotification(this, Popup::Type::FBLoginIncentive,
                                                     guarded(this, [this](int) { FBIncentivePopupClosed(); }));
    } else {
        fbLoginCallback(false);
    }
}

// Ignores its argument and asks ZVSocial again through showLoginState, so the false that
// FBIncentivePopupClosed passes does not keep a real login from being tracked.
void SocialGatePopup::fbLoginCallback(bool) {
    showLoginState();
    if (m_loggedIn) {
        track("Gate_FB_LoginSuccess");
    }
}

void SocialGatePopup::pay(PaymentType payment, int amount) {
    // The popup still takes touches while it fades out, and an open gate must not be paid for again.
    if (m_item && !currentGate().empty()) {
        ZVApp::getShopManager()->startItemPurchaseFlow(m_item->itemID, ItemType::gateKey, payment,
                                                       guarded(this, &SocialGatePopup::purchaseFlowDone), amount);
    }
}

void SocialGatePopup::purchaseFlowDone(bool success) {
    showBalances();
    // A success may also be the answer to a top-up; the popup then stays open with redrawn
    // balances instead of reporting an unlock.
    if (success && !ZVApp::getShopManager()->isTopUpAnswer()) {
        doCallback(UNLOCKED);
    }
    ZVApp::getKontagentManager()->setPurchaseSource(PurchaseSourceNone);
    std::printf("\n\nSetting Kontagent purchase source to None\n");
}

void SocialGatePopup::buyGems() {
    ShopManager* shop = ZVApp::getShopManager();
    if (shop->getInAppPurchaseAvailable()) {
        showCurrencyPopup(Popup::Type::BuyGems);
        return;
    }
    shop->doAlertAction(AlertActionType::processingStore);
    shop->recheckPurchasableProducts(guarded(this, &SocialGatePopup::recheckPurchasableProductsDone));
}

void SocialGatePopup::recheckPurchasableProductsDone(bool available) {
    ShopManager* shop = ZVApp::getShopManager();
    // The processing alert from buyGems is closed before the gem popup or the not-available alert
    // follows it.
    shop->closeAlertProcessingPopup(!available);
    if (available) {
        showCurrencyPopup(Popup::Type::BuyGems);
    } else {
        shop->doAlertAction(AlertActionType::storeNotAvailable);
    }
}

void SocialGatePopup::showCurrencyPopup(Popup::Type type) {
    ZVApp::layerManager()->showPopupNotification(this, type, guarded(this, &SocialGatePopup::currencyPopupClosed));
}
