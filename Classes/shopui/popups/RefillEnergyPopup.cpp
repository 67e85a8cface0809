/*
 * Runs the energy shop popup, from laying out its sections to handling the answers of its offers.
 * Loading the scene reads the price and records section positions; setupPopup then asks about the
 * video and picks the layout with three or four sections. Each press goes through beginPress to
 * one offer, whose answer comes back later in a callback. Those callbacks either finish the popup
 * or switch it on again. Two flags carry context between a press and its callback: whether
 * infinite energy is being bought, and whether a Facebook login was started here.
 */
#include "shopui/popups/RefillEnergyPopup.h"

#include "account/AccountManager.h"
#include "data/PlayerData.h"
#include "shell/LayerManager.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"
#include "shopui/popups/VideoOffer.h"
#include "social/ZVSocial.h"

#include <iostream>

using namespace engine;

namespace {

// Constructed during static initialization, so the popup type is tied to its factory without an
// explicit call.
const PopupRegistration registration(Popup::Type::RefillEnergy, &RefillEnergyPopup::createCCB);

constexpr const char* VIDEO_OFFER = "GET_BATTLE_ENERGY";
constexpr const char* FREE_ENERGY_TEXT = "+ 2";
/// The friend request popup's result when it has sent requests.
constexpr int REQUESTS_SENT = 1;

} // namespace

bool RefillEnergyPopup::init() {
    m_type = Popup::Type::RefillEnergy;
    return EnergyCountdownPopup::init();
}

void RefillEnergyPopup::onNodeLoaded(Node* node, NodeLoader* loader) {
    EnergyCountdownPopup::onNodeLoaded(node, loader);
    // Must come before showOfferTexts, which prints m_itemCost; in the other order the label would
    // show the initial -1.
    readRefillRow();
    // The width is fixed from the label as the scene delivers it, before showOfferTexts replaces
    // the text, so the translated text has to fit the designed space.
    m_fbAskFriendsLabel->setWidth(m_fbAskFriendsLabel->getBoundingBox().size.width);
    m_fbAskFriendsLabel->setAlignment(TextHAlignment::Center);
    m_fbLoginLabel->setWidth(m_fbLoginLabel->getParent()->getContentSize().width);
    showOfferTexts();
    showGems();

    const bool storeAvailable = shop()->getInAppPurchaseAvailable();
    // Without a store there is no price to show, so dots stand in for it and the button is
    // disabled.
    m_infiniteCostLabel->setString(storeAvailable ? infiniteEnergyPrice() : ". . .");
    m_infiniteButton->setEnabled(storeAvailable);

    // The current positions are those for four sections. They have to be read here, before
    // arrangeSections moves anything, or the original layout would be lost.
    m_movingSections = {
        {m_socialButtonNode, m_socialButtonNode->getPosition(), m_socialBtn3SecPosNode->getPosition()},
        {m_refillButtonNode, m_refillButtonNode->getPosition(), m_refillBtn3SecPosNode->getPosition()},
        {m_infiniteButtonNode, m_infiniteButtonNode->getPosition(), m_infiniteBtn3SecPosNode->getPosition()},
    };
}

void RefillEnergyPopup::readRefillRow() {
    const std::vector<ItemInfo> rows = shop()->getRefillEnergyList();
    // Just the first row is offered. With an empty list the id and the cost keep their earlier
    // values.
    if (!rows.empty()) {
        m_itemId = rows.front().itemID;
        m_itemCost = rows.front().hardCurrencyCost;
    }
    std::cout << "itemId=" << m_itemId << " itemCost=" << m_itemCost << '\n';
}

void RefillEnergyPopup::showOfferTexts() {
    m_socialButtonHeaderLabel->setString(ZVApp::stringForKey("btn_request"));
    m_socialButtonCountLabel->setString(FREE_ENERGY_TEXT);
    m_fbLoginLabel->setString(ZVApp::stringForKey("btn_login"));
    m_fbAskFriendsLabel->setString(ZVApp::stringForKey("btn_ask_your_friends"));
    m_videoADsButtonHeaderLabel->setString(ZVApp::stringForKey("button_free"));
    m_videoADsButtonCountLabel->setString(FREE_ENERGY_TEXT);
    m_videoADsLabel->setString(ZVApp::stringForKey("btn_watch"));
    m_energyCostLabel->setString(std::to_string(m_itemCost));
    m_infiniteButtonHeaderLabel->setString(ZVApp::stringForKey("label_infinite_energy"));
}

void RefillEnergyPopup::showGems() {
    m_hardCurrencyLabel->setString(Utils::formatNumber(ZVApp::playerData()->getDisplayedHardCurrency()));
}

bool RefillEnergyPopup::setupPopup() {
    // The eligibility call waits for the server, so the layout is chosen from a fresh answer and
    // before the base class carries on with its setup.
    arrangeSections(VideoOffer::refreshEligibility(VIDEO_OFFER));
    showSocialLabels();
    return EnergyCountdownPopup::setupPopup();
}

// Sets absolute positions taken from the stored pairs, so it can be called repeatedly and in both
// directions without the sections drifting. The video section itself never moves; it is just
// hidden.
void RefillEnergyPopup::arrangeSections(bool withVideo) {
    m_4SectionBgNode->setVisible(withVideo);
    m_3SectionBgNode->setVisible(!withVideo);
    m_videoADsButtonNode->setVisible(withVideo);
    for (const MovingSection& section : m_movingSections) {
        section.node->setPosition(withVideo ? section.amongFour : section.amongThree);
    }
}

void RefillEnergyPopup::showSocialLabels() {
    const bool loggedIn = ZVSocial::getInstance()->isLoggedIn();
    // Exactly one of three cases holds: logged in shows the ask-friends text, logged out with a
    // stored Facebook id shows the login text, and logged out without an id shows the two gem
    // labels.
    const bool neverLinked = !loggedIn && AccountManager::getInstance()->getFacebookId().empty();
    m_fbAskFriendsLabel->setVisible(loggedIn);
    m_fbLoginLabel->setVisible(!loggedIn && !neverLinked);
    m_freeGemLabel->setVisible(neverLinked);
    m_freeGemLabel2->setVisible(neverLinked);
}

void RefillEnergyPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (!beginPress(sender)) {
        return;
    }
    if (sender == m_refillButton) {
        buyRefill();
    } else if (sender == m_socialButton) {
        askFriends();
    } else if (sender == m_closeButton) {
        playSound("se_menu_collapse");
        ZVApp::getKontagentManager()->setPurchaseSource(PurchaseSourceNone);
        finish(DONE);
    } else if (sender == m_addHardCurrencyButton) {
        // Cleared so that a product recheck started by addGems goes to the base class and is not
        // taken for an infinite energy purchase.
        m_infinitePurchasePending = false;
        addGems();
    } else if (sender == m_videoADsButton) {
        energyEvent("Energy_WatchAdAttempt").send();
        VideoOffer::show(this, VIDEO_OFFER);
    } else if (sender == m_infiniteButton) {
        // Set before the purchase starts, because recheckPurchasableProductsDone reads it to
        // decide what the recheck was for.
        m_infinitePurchasePending = true;
        buyInfiniteEnergy();
    } else {
        rejectUnknownSender();
    }
}

void RefillEnergyPopup::buyRefill() {
    playSound("se_decide");
    energyEvent("Energy_PurchaseAttempt").send();
    // The source stays on energy while the purchase runs. It is reset when a refill is granted or
    // when the popup is closed with its button.
    ZVApp::getKontagentManager()->setPurchaseSource(PurchaseSourceEnergy);
    shop()->startItemPurchaseFlow(m_itemId, ItemType::refillEnergy, PaymentType::hardCurrency,
                                  guarded(this, &RefillEnergyPopup::purchaseFlowDone));
}

void RefillEnergyPopup::purchaseFlowDone(const bool& ok) {
    // A positive answer may belong to a gem top-up made on the way. That one grants no energy, but
    // the gem label below is still refreshed, as it is after a failure.
    if (ok && !shop()->isTopUpAnswer()) {
        ZVApp::getKontagentManager()->setPurchaseSource(PurchaseSourceNone);
        grantRefill();
    }
    showGems();
}

void RefillEnergyPopup::askFriends() {
    ZVSocial* social = ZVSocial::getInstance();
    if (social->isLoggedIn()) {
        // The argument has no effect; it is there because the same method serves as the login
        // callback.
        showEnergyRequestPopup(false);
    } else {
        energyEvent("Energy_FB_LoginAttempt").send();
        m_facebookLoginStarted = true;
        social->loginToFacebook(guarded(this, &RefillEnergyPopup::showEnergyRequestPopup),
                                ZVSocial::LoginOptions::LoadFriends);
    }
    // Reached without waiting for the login. That is why showEnergyRequestPopup can simply return
    // when the login did not succeed: the buttons are already on.
    setEnabled(true);
}

void RefillEnergyPopup::showEnergyRequestPopup(bool) {
    // The login state is asked for again instead of using the callback's flag, so both ways into
    // this method are checked alike.
    if (!ZVSocial::getInstance()->isLoggedIn()) {
        return;
    }
    if (m_facebookLoginStarted) {
        energyEvent("Energy_FB_AskFriendsConsider").buffer();
        energyEvent("Energy_FB_LoginSuccess").buffer();
    } else {
        energyEvent("Energy_FB_AskFriendsConsider").send();
    }
    ZVApp::layerManager()->showPopupNotification(this, Popup::Type::RequestEnergy,
                                                 guarded(this, &RefillEnergyPopup::requestPopupCompleted));
}

void RefillEnergyPopup::requestPopupCompleted(const int& result) {
    // Sent requests end this popup too, with no choice reported. Any other result returns the
    // player to it with the buttons on.
    if (result == REQUESTS_SENT) {
        m_scheduledToClose = true;
        finish(Popup::NO_CHOICE);
    } else {
        setEnabled(true);
    }
}

void RefillEnergyPopup::currencyPopupClosed(const int& /*result*/) {
    setEnabled(true);
    showGems();
}

void RefillEnergyPopup::recheckPurchasableProductsDone(const bool& ok) {
    // Both conditions matter: a failed recheck, or one that belongs to buying gems, is left to the
    // base class.
    if (ok && m_infinitePurchasePending) {
        scheduleInfiniteEnergyPurchase();
    } else {
        PurchasePopup::recheckPurchasableProductsDone(ok);
    }
}

void RefillEnergyPopup::purchaseInfEnergyDone(const bool& ok) {
    std::cout << "result == " << ok << '\n';
    // Cleared on success and failure alike, so a later recheck is not mistaken for part of this
    // purchase.
    m_infinitePurchasePending = false;
    if (ok) {
        finish(INFINITE_ENERGY_BOUGHT);
    } else {
        setEnabled(true);
    }
}
