/*
 * Signs the player in to the platform's game service and settles whether that service player
 * belongs to the game account. login() stores the callback, loginResult() receives the outcome,
 * and openLinkDialog() refreshes the account's linked id before linkInfoArrived() compares it with
 * the signed-in one. The paths meet in gcLinkCheck(), which hands the stored callback its answer.
 */
#include "social/SocialServices.h"

#include "account/AccountManager.h"
#include "account/dialogs/LinkDialog.h"
#include "data/PlayerData.h"
#include "liveops/TriggeredPopupManager.h"
#include "shell/AndroidUtil.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

#include <utility>

using LinkResult = ServerAPI::Account::LinkResult;

SocialServices* SocialServices::m_services = nullptr;

SocialServices* SocialServices::getInstance() {
    if (!m_services)
        m_services = new SocialServices;
    return m_services;
}

SocialServices::SocialServices() {
    initializeAchievementData();
}

void SocialServices::login(Callback callback) {
    m_userStartedLogin = true;
    // From here on signInOnFirstVisit() does nothing, until resetAchievementData() sets the flag
    // again.
    m_firstLoginAttempt = false;
    m_loginCallback = std::move(callback);
    if (isLoggedIn())
        return openLinkDialog();
    ZVApp::getTriggeredPopupManager()->setIgnoreResume(true);
    AndroidUtil::login();
}

void SocialServices::signInOnFirstVisit() {
    const PlayerData* player = ZVApp::playerData();
    if (m_firstLoginAttempt && player->getMaxZone() > 0 &&
        player->getCurrentTutorialSequence() > ZVTutorial::Sequence::FirstFreeBattle) {
        // Nobody waits for this answer, and gcLinkCheck() skips an empty callback.
        login({});
    }
}

void SocialServices::loginResult(bool ok) {
    // A silent sign-in never leaves the game, so the next return is the player's own and may bring the daily bonus.
    ZVApp::getTriggeredPopupManager()->setIgnoreResume(false);
    ZVApp::layerManager()->hideLoading();
    // The exchange stands first so that the flag is cleared whatever the outcome. On the Account
    // screen even a successful sign-in skips the link dialog, and the callback gets the plain
    // result.
    if (std::exchange(m_userStartedLogin, false) && ok && !ZVApp::layerManager()->isTopLayer(ZVLayerType::Account)) {
        loadAchievementData();
        openLinkDialog();
    } else {
        gcLinkCheck(ok);
    }
}

void SocialServices::openLinkDialog() {
    ServerAPI::Account().getGooglePlayGamesInfoAsync(
        [this](const ServerAPI::Account::LinkAccountInfo& linked, ServerAPI::Account::ErrorCode code) {
            // On any other code the id already stored on the account stays, and linkInfoArrived()
            // decides by that.
            if (code == ServerAPI::Account::ErrorCode::Success)
                AccountManager::getInstance()->setGooglePlayGamesId(linked.id);
            linkInfoArrived();
        });
}

void SocialServices::linkInfoArrived() {
    AccountManager* account = AccountManager::getInstance();
    const std::string linkedId = account->getData().googlePlayGamesId;
    if (linkedId == getID()) {
        // Must be set before retroUnlock(), because postAchievement() tells the service about an
        // unlock only while the account is linked.
        m_accountLinked = true;
        retroUnlock();
        gcLinkCheck(true);
    } else if (linkedId.empty()) {
        // The account has no linked id yet, so the player is asked first; any nonzero popup result
        // counts as true.
        ZVApp::layerManager()->showPopupNotification(this, Popup::Type::GCLink,
                                                     [this](int result) { gcLinkCheck(result != 0); });
    } else {
        account->tryToLinkGooglePlayGamesIdAsync(
            getID(), sayMyName(), [this](const LinkResult& link, AccountManager::ErrorCode) { linkAnswered(link); });
    }
}

// In the two conflicts a dialog names the other party, and the callback waits for that dialog's
// result. Any other answer goes to the callback at once.
void SocialServices::linkAnswered(const LinkResult& link) {
    const auto explain = [this](LinkDialog::DialogState state, const std::string& account, const std::string& player) {
        ZVApp::layerManager()->showPopupNotification(
            this, Popup::Type::Link, [this](int result) { gcLinkCheck(result != 0); },
            LinkDialog::makeAttributesForGC(state, account, player, true, true));
    };
    if (link.result == LinkResult::ACCOUNT_HAS_ANOTHER_ID)
        explain(LinkDialog::DialogState::WrongGCForZvK, AccountManager::getInstance()->getDisplayName(),
                link.linkedName);
    else if (link.result == LinkResult::ID_HAS_ANOTHER_ACCOUNT)
        explain(LinkDialog::DialogState::GCLinkedToDifferentZvK, link.zvkDisplayName, sayMyName());
    else
        gcLinkCheck(link.isLinked());
}

void SocialServices::gcLinkCheck(bool linked) {
    // The stored callback is taken out before it is called, so a second answer finds nothing to
    // call, and a callback that starts another login does not have its new one wiped.
    if (const Callback callback = std::exchange(m_loginCallback, nullptr))
        callback(linked);
}

bool SocialServices::isLoggedIn() const {
    return AndroidUtil::isLoggedIn();
}

void SocialServices::logout() {
    AndroidUtil::logout();
}

std::string SocialServices::sayMyName() const {
    return AndroidUtil::sayMyName();
}

std::string SocialServices::getID() const {
    return AndroidUtil::getID();
}

void SocialServices::getNameForId(const std::string& id, const std::function<void(std::string)>& callback) const {
    AndroidUtil::getNameForId(id, callback);
}

void SocialServices::showAchievements() const {
    AndroidUtil::showAchievements();
}
