/*
 * Handles the Facebook login, ties its user to the game account, and loads the friends and their
 * progress for the world map. A login passes through facebookLoginResponse(), which links the user
 * where needed, to finishLogin(), which starts the loading. Callers that ask for friends during a
 * load queue up in m_waitingCallbacks and are answered together. Progress is requested only once
 * the friends are known, and its answer is posted to the engine thread before it touches the
 * instance. Logging out resets this shared state through unloadData().
 */
#include "social/ZVSocial.h"

#include "account/AccountManager.h"
#include "account/AccountSystem.h"
#include "account/dialogs/LinkDialog.h"
#include "engine/core/Scheduler.h"
#include "liveops/TriggeredPopupManager.h"
#include "map/hud/HUDLayer.h"
#include "map/world/WorldMapLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "social/screens/FriendBar.h"
#include "tower/popups/RankManager.h"

#include <algorithm>
#include <pthread.h>
#include <utility>

ZVSocial* ZVSocial::s_instance = nullptr;

namespace {

using LinkResult = ServerAPI::Account::LinkResult;

// Callbacks may be empty, as those from finishLogin() are, and calling an empty std::function
// would throw.
void answer(const ZVSocial::Callback& callback, bool result) {
    if (callback)
        callback(result);
}

// linkAnswered() calls this for the two conflicts only, so whatever is not ID_HAS_ANOTHER_ACCOUNT
// is treated as an account that already has another Facebook user.
engine::Value conflictAttributes(const LinkResult& link, const std::string& userId) {
    const AccountData account = AccountManager::getInstance()->getData();
    if (link.result == LinkResult::ID_HAS_ANOTHER_ACCOUNT)
        return LinkDialog::makeAttributesForFB(LinkDialog::DialogState::FBLinkedToDifferentZvK, link.zvkDisplayName,
                                               userId, !account.facebookId.empty(), true);
    return LinkDialog::makeAttributesForFB(LinkDialog::DialogState::WrongFBForZvK, account.displayName,
                                           account.facebookId, true, true);
}

} // namespace

ZVSocial* ZVSocial::getInstance() {
    if (!s_instance)
        s_instance = new ZVSocial;
    return s_instance;
}

void ZVSocial::destroyInstance() {
    // The static pointer is cleared first and the object dies at the closing brace, so the next
    // getInstance() builds a new one.
    const std::unique_ptr<ZVSocial> last(std::exchange(s_instance, nullptr));
}

ZVSocial::ZVSocial() : m_facebook(std::make_unique<Facebook>()) {
    m_facebook->createSession();
    m_facebook->openSession([this](bool opened) {
        if (opened)
            dropLoginOfAnotherUser();
    });
}

// A login saved on the device may be that of another account's user.
bool ZVSocial::dropLoginOfAnotherUser() {
    const std::string user = m_facebook->getUserData().id;
    // The login is kept when its user is not known yet, when there is no active account to compare
    // with, or when the user is the account's own.
    if (user.empty() || !AccountSystem::isActiveAccountSet() || user == AccountManager::getInstance()->getFacebookId())
        return false;
    logoutFromFacebook();
    return true;
}

void ZVSocial::login(Network network, Callback callback, LoginOptions options) {
    if (network == Network::Facebook)
        loginToFacebook(std::move(callback), options);
}

void ZVSocial::loginToFacebook(Callback callback, LoginOptions options) {
    // An existing login takes the same path as a fresh one, so linking and loading still happen.
    if (m_facebook->getIsloggedIn())
        return facebookLoginResponse(true, options, callback);

    // The login screen leaves the game for a moment, and coming back from it is no occasion for a promotion.
    ZVApp::getTriggeredPopupManager()->setIgnoreResume(true);
    if (options == LoginOptions::LoadFriendsAndProgress && !ZVApp::layerManager()->isTopLayer(ZVLayerType::WorldMap))
        options = LoginOptions::LoadFriends;
    m_facebook->login([this, options, callback](bool success) { facebookLoginResponse(success, options, callback); });
}

void ZVSocial::facebookLoginResponse(bool success, LoginOptions options, const Callback& callback) {
    if (!success) {
        ZVApp::layerManager()->hideLoading();
        return answer(callback, false);
    }
    // Without an active account there is nothing to link or load for, so only a plain login counts
    // as a success.
    if (!AccountSystem::isActiveAccountSet())
        return answer(callback, options == LoginOptions::LoginOnly);

    AccountManager* account = AccountManager::getInstance();
    // No link attempt is made when the ids already match, or on the Title and Account screens.
    if (account->getFacebookId() == getUserData().id ||
        ZVApp::layerManager()->isTopLayerAnyOf({ZVLayerType::Title, ZVLayerType::Account}))
        return finishLogin(options, callback);
    account->tryToLinkFacebookIdAsync([this, options, callback](const LinkResult& link, AccountManager::ErrorCode) {
        linkAnswered(link, options, callback);
    });
}

void ZVSocial::linkAnswered(const LinkResult& link, LoginOptions options, const Callback& callback) {
    if (link.isLinked())
        return finishLogin(options, callback);

    // Read before the logout, so that the conflict dialog can still be given the id.
    const std::string userId = getUserData().id;
    logoutFromFacebook();
    // Any other failure is handled like a failed login: the loading screen is hidden and the
    // callback gets false.
    if (link.result != LinkResult::ID_HAS_ANOTHER_ACCOUNT && link.result != LinkResult::ACCOUNT_HAS_ANOTHER_ID)
        return facebookLoginResponse(false, options, callback);
    ZVApp::layerManager()->hideLoading();
    // The user is already logged out at this point, so true tells the callback only that the popup
    // closed with a nonzero result.
    ZVApp::layerManager()->showPopupNotification(
        this, Popup::Type::Link, [callback](int result) { answer(callback, result != 0); },
        conflictAttributes(link, userId));
}

// The friends load on their own with an empty callback, and the caller is not made to wait for
// them. True therefore means logged in, not that the friends have arrived.
void ZVSocial::finishLogin(LoginOptions options, const Callback& callback) {
    if (options == LoginOptions::LoadFriendsAndProgress)
        loadFriendsWithProgress({});
    else if (options == LoginOptions::LoadFriends)
        loadFriendsWithCallback({});
    answer(callback, true);
}

void ZVSocial::logout(Network network) {
    if (network == Network::Facebook)
        logoutFromFacebook();
}

void ZVSocial::logoutFromFacebook() {
    m_facebook->logout();
    unloadData();
}

bool ZVSocial::isLoggedIn(Network network) const {
    return network == Network::Facebook && m_facebook->getIsloggedIn();
}

void ZVSocial::unloadData() {
    if (FriendBar* bar = getFriendBar())
        bar->clearLoadedAppFriends();
    if (WorldMapLayer* map = getWorldMapLayer())
        map->removeFriendNodes();
    m_appFriends.clear();
    m_waitingCallbacks.clear();
    m_friendZones.clear();
    m_nonAppFriendCallback = nullptr;
    // If a load was cut short by the logout, leaving this set would make the next
    // loadFriendsWithCallback() wait for it instead of starting its own.
    m_loading = false;
    m_friendsLoaded = false;
    m_progressLoaded = false;
    m_progressRequested = false;
    RankManager::getInstance()->setUserIdentifier("");
}

void ZVSocial::loadFriendsWithProgress(Callback callback) {
    m_progressLoaded = false;
    // Set before the load starts, because friends already in memory finish it within the call
    // below. A load that is already running picks the flag up at its end.
    m_progressRequested = true;
    loadFriendsWithCallback(std::move(callback));
}

void ZVSocial::loadFriendsWithCallback(Callback callback) {
    // Empties the friend list and answers the callbacks that were already waiting; the one passed
    // in is not queued.
    if (!isLoggedIn())
        return facebookFriendsLoaded({}, false);
    addCallback(std::move(callback));
    // The running load will answer this callback too, so several callers share one request.
    if (m_loading)
        return;
    m_loading = true;
    if (!getUserData().id.empty())
        return onFacebookUserDataCollected(false);

    // A reopened login tells whose it is only now. Those who wait are still answered when it is dropped.
    m_facebook->collectUserData([this](bool collected) {
        // Dropping the login runs unloadData(), which clears the queue. The copy is put back
        // afterwards, and its callbacks are answered with an empty friend list in place.
        const std::vector<Callback> waiting = m_waitingCallbacks;
        if (!dropLoginOfAnotherUser())
            return onFacebookUserDataCollected(collected);
        m_waitingCallbacks = waiting;
        facebookFriendsLoaded({}, false);
    });
}

void ZVSocial::addCallback(Callback callback) {
    m_waitingCallbacks.push_back(std::move(callback));
}

void ZVSocial::executeCallbacks() {
    // The queue is emptied before the first call, so a callback that asks for friends again adds
    // to a new queue and does not disturb the one being walked.
    for (const Callback& callback : std::exchange(m_waitingCallbacks, {}))
        answer(callback, true);
}

void ZVSocial::onFacebookUserDataCollected(bool) {
    // A loaded list is used again until unloadData(), but an empty one is requested anew each
    // time.
    if (m_friendsLoaded && !m_appFriends.empty())
        return facebookFriendsLoaded(m_appFriends, true);
    m_facebook->getFriendsData(true, [this](const std::vector<FBBasicUserData>& friends, IFacebook::Error) {
        facebookFriendsLoaded(friends, true);
    });
}

// Takes the list by value because onFacebookUserDataCollected() passes m_appFriends itself, and
// the move below must come from a copy.
void ZVSocial::facebookFriendsLoaded(std::vector<FBBasicUserData> friends, bool success) {
    m_appFriends = std::move(friends);
    // Set before loadFriendProgress(), which requires it.
    m_friendsLoaded = success;
    if (success) {
        RankManager::getInstance()->setUserIdentifier(getUserData().id);
        loadFriendProgress();
    }
    // Cleared before the callbacks run, so that one of them can start a new load instead of
    // waiting for this finished one.
    m_loading = false;
    executeCallbacks();
}

std::vector<std::string> ZVSocial::getAppFriendFacebookIds() const {
    std::vector<std::string> ids;
    for (const FBBasicUserData& user : m_appFriends)
        ids.push_back(user.id);
    return ids;
}

// The result can be shorter than the ids, so positions in the two need not match. An id given
// twice yields its user twice.
std::vector<FBBasicUserData> ZVSocial::getAppFriendsWithIds(const std::vector<std::string>& ids) const {
    std::vector<FBBasicUserData> users;
    for (const std::string& id : ids) {
        if (const auto user = std::ranges::find(m_appFriends, id, &FBBasicUserData::id); user != m_appFriends.end())
            users.push_back(*user);
    }
    return users;
}

void ZVSocial::loadFriendProgress() {
    // The request is used up here even if the map is not showing, so it is dropped rather than
    // kept for a later load. A map that is queued to open counts as showing.
    if (!std::exchange(m_progressRequested, false))
        return;
    const LayerManager* screens = ZVApp::layerManager();
    const bool mapWaits =
        screens->isTopLayer(ZVLayerType::WorldMap) || screens->getQueuedLayerType() == ZVLayerType::WorldMap;
    if (mapWaits && m_friendsLoaded && !m_progressLoaded)
        asyncCallLoadFriendProgress(getAppFriendFacebookIds());
}

void ZVSocial::asyncCallLoadFriendProgress(const std::vector<std::string>& ids) {
    // With no friends nothing is sent and no answer follows, so m_progressLoaded stays false. The
    // blocking form posts an empty result in that case.
    if (!ids.empty())
        ServerAPI::Zone().getFurthestForFacebookIdsAsync(ids, postFriendProgress);
}

// Renames the calling thread to "Zone.getCurrent", the first 15 characters; the longer name would
// be refused. The server call then blocks that thread.
void ZVSocial::asyncLoadFriendProgress(const std::vector<std::string>& ids) {
    // The system keeps only the first 15 characters of a thread's name.
    pthread_setname_np(pthread_self(), std::string("Zone.getCurrentForFacebookIds").substr(0, 15).c_str());
    postFriendProgress(ids.empty() ? FriendZones() : ServerAPI::Zone().getFurthestForFacebookIds(ids));
}

void ZVSocial::postFriendProgress(const FriendZones& zones) {
    // The zones are copied because the reference may be gone when the task runs. The instance is
    // looked up only then, on the engine thread.
    engine::postToEngineThread([zones] { getInstance()->friendProgressLoaded(zones); });
}

void ZVSocial::friendProgressLoaded(const FriendZones& zones) {
    m_progressLoaded = true;
    m_friendZones = zones;
    // The player may have left the map while the request ran; the zones are then stored but not
    // drawn.
    if (WorldMapLayer* map = getWorldMapLayer())
        map->addFriendNodes(m_friendZones);
}

// An empty id in the result means that the user is not known yet, and loadFriendsWithCallback()
// then collects the data first.
FBBasicUserData ZVSocial::getUserData(Network network) const {
    return network == Network::Facebook ? m_facebook->getUserData() : FBBasicUserData();
}

std::string ZVSocial::getAccessToken(Network network) const {
    return network == Network::Facebook ? m_facebook->getAccessToken() : std::string();
}

std::string ZVSocial::getImageUrl(Network network, int width, int height) const {
    return network == Network::Facebook ? m_facebook->getImageUrl(getUserData().id, width, height) : std::string();
}

void ZVSocial::sendRequest(Network network, const std::vector<std::string>& ids, RequestType type,
                           const std::string& text) {
    if (network == Network::Facebook)
        m_facebook->sendRequest(ids, type, text);
}

void ZVSocial::sendInvite(Network network, const std::string& text) {
    if (network == Network::Facebook)
        m_facebook->inviteFriends(text, {});
}

void ZVSocial::processUrl(Network network, const std::string& url) {
    if (network == Network::Facebook)
        m_facebook->processUrl(url);
}

bool ZVSocial::didLinkFromNotification(Network network) const {
    return network == Network::Facebook && m_facebook->didLinkFromNotification();
}

void ZVSocial::getRequestLinkType(Network network, const std::function<void(RequestType)>& callback) {
    if (network == Network::Facebook)
        m_facebook->getRequestLinkType(callback);
}

// Null while there is no HUD, so callers must test the result, as unloadData() does.
FriendBar* ZVSocial::getFriendBar() {
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    return hud ? hud->getFriendBar() : nullptr;
}

WorldMapLayer* ZVSocial::getWorldMapLayer() {
    return ZVApp::layerManager()->activeLayer<WorldMapLayer*>();
}
