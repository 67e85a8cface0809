/*
 * Loads, opens and closes a panel of friends' scores and handles its login, invite and permission
 * buttons. An open that needs fresh data loads the friends, then loadData picks a provisional
 * state and asks the server, and showRankedScores stores the rows, rebuilds the content and slides
 * the panel in if it is still awaited. m_needsReload decides whether an open takes that path or
 * shows what is there. The zone has to be set beforehand, since a negative one sends no request.
 */
#include "social/screens/FriendBar.h"

#include "engine/Engine.h"
#include "map/hud/PanelMotion.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "social/ZVSocial.h"
#include "social/screens/FriendBox.h"
#include "social/screens/SocialArt.h"
#include "system/Clock.h"

using namespace engine;

namespace {

const Vec2 CLOSED_POSITION(0, -170);
const Vec2 INVITE_CONTENT_OFFSET(-15, 4);
constexpr int SCORE_LIFETIME_SECONDS = 180;
constexpr std::size_t FULL_LIST_ROWS = 6;

ZVSocial& social() {
    return *ZVSocial::getInstance();
}

void showWrapped(Label* label, const char* key) {
    label->setString(ZVApp::stringForKey(key));
    label->setDimensions(label->getParent()->getContentSize().width, label->getContentSize().height);
}

// An error wins over any rows that came with it. Otherwise 1 row or none gives Alone, 2 to 5 give
// FewFriends and 6 or more FullList.
FriendBar::DisplayState stateForAnswer(int error, std::size_t rows) {
    using enum FriendBar::DisplayState;
    if (error != static_cast<int>(ServerAPI::ErrorCode2::Success)) {
        return NoConnection;
    }
    if (rows <= 1) {
        return Alone;
    }
    return rows < FULL_LIST_ROWS ? FewFriends : FullList;
}

} // namespace

FriendBar* FriendBar::createCCB() {
    auto* bar = loadScene<FriendBar>("FriendBar.ccbi");
    if (bar) {
        // Makes doHideContentPanel treat a bar that was never opened as closed already.
        bar->m_panel->setPosition(CLOSED_POSITION);
    }
    return bar;
}

bool FriendBar::init() {
    SocialArt::loadAtlases();
    initUIFlags();
    m_container = Node::create();
    return Node::init();
}

void FriendBar::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_loginLabelNode->setPosition(m_loginButton->getContentSize() / 2);
    Utils::attachChildToParent(m_loginLabelNode, m_loginButton);
    m_inviteContent->setPosition(Vec2(m_inviteButton->getContentSize() / 2) + INVITE_CONTENT_OFFSET);
    Utils::attachChildToParent(m_inviteContent, m_inviteButton);
    getButtons().finalize();
    setEnabled(false);

    m_loginText->setString(ZVApp::stringForKey("btn_login"));
    showWrapped(m_bonusCardInfo, "friend_bar_bonus_info");
    showWrapped(m_connectivityInfo, "friend_bar_connectivity_info");
    showWrapped(m_loginInfo, "friend_bar_login_info");
    Utils::recursiveSetCascadeOpacity(this, true);
    // Gives the bar content before any load: with no scores and the state SignedOut, that is a
    // login offer alone.
    refresh();
}

bool FriendBar::setZoneId(int zone, bool force) {
    // Scores age out after 180 seconds: loaded at 1000, they still serve at 1180 and are reloaded
    // at 1181. A reload that is already due stays due.
    if (zone != m_zoneId || force || sys::Clock::unixSeconds() > m_lastLoadTime + SCORE_LIFETIME_SECONDS) {
        m_zoneId = zone;
        m_needsReload = true;
    }
    return m_needsReload;
}

void FriendBar::setForcedRankScore(int score, int stars) {
    m_forcedScore = score;
    m_forcedStars = stars;
}

void FriendBar::refreshWithData(int score, int stars) {
    setForcedRankScore(score, stars);
    refresh();
}

void FriendBar::cancelPendingZoneScoreRequest() {
    m_openWhenLoaded = false;
    clearPendingAction();
}

void FriendBar::clearLoadedAppFriends() {
    m_scores.clear();
    m_displayState = DisplayState::SignedOut;
    refresh();
    m_needsReload = true;
}

// Opens at once when the data is fresh or nobody is logged in; otherwise the panel waits for
// friends and scores, and showPanelIfAwaited opens it.
void FriendBar::doOpen() {
    if (!m_needsReload) {
        // A forced score has to be worked into the boxes before they are seen.
        if (hasForcedScore()) {
            refresh();
        }
        doShowContentPanel();
    } else if (!social().isLoggedIn()) {
        doShowContentPanel();
        ZVApp::layerManager()->hideLoading();
    } else {
        m_openWhenLoaded = true;
        social().loadFriendsWithCallback(guarded(this, &FriendBar::loadData));
    }
}

void FriendBar::doClose() {
    setEnabled(false);
    doHideContentPanel();
}

// The argument is ignored and the login state asked for instead. The reload flag drops when the
// request goes out, not when it is answered, so after a failed answer the next open shows the same
// notice unless something has marked a reload since.
void FriendBar::loadData(bool) {
    setEnabled(true);
    if (m_needsReload) {
        m_lastLoadTime = sys::Clock::unixSeconds();
        if (!social().isLoggedIn()) {
            m_displayState = DisplayState::SignedOut;
        } else if (social().getFacebook()->hasGrantedPermission(IFacebook::Permission::FriendList)) {
            // Provisional: it shows no notice, and stateForAnswer replaces it when the scores
            // arrive.
            m_displayState = DisplayState::FullList;
        } else {
            m_displayState = DisplayState::NoPermission;
        }
        m_needsReload = false;
        getRankedScores();
    } else {
        refresh();
    }
    ZVApp::layerManager()->hideLoading();
}

// Old scores go first, so that none of another zone are left. If the permission is missing and
// there is nobody to ask about, the offer to grant it appears at once; if there are ids, the
// server's answer chooses the state instead.
void FriendBar::getRankedScores() {
    m_scores.clear();
    const std::vector<std::string> ids = social().getAppFriendFacebookIds();
    if (m_zoneId >= 0 && !ids.empty()) {
        asyncCallGetRankedScore(m_zoneId, ids);
    } else if (m_displayState == DisplayState::NoPermission) {
        refresh();
        showPanelIfAwaited();
    }
}

// Static because the bar may have been replaced or removed by the time of the answer: it is looked
// up again on the engine thread. The inner capture copies the scores, which arrive by reference.
void FriendBar::asyncCallGetRankedScore(int zone, const std::vector<std::string>& ids) {
    ServerAPI::Zone().getRankedScoreDataAsync(zone, ids, [zone](const RankScores& scores, int error) {
        postToEngineThread([=] {
            if (FriendBar* bar = ZVSocial::getFriendBar()) {
                bar->showRankedScores(zone, error, scores);
            }
        });
    });
}

void FriendBar::showRankedScores(int zone, int error, const RankScores& scores) {
    // The zone can change while a request runs: an answer for zone 12 is dropped once the bar is
    // at 13.
    if (zone != m_zoneId) {
        return;
    }
    if (social().isLoggedIn()) {
        m_displayState = stateForAnswer(error, scores.size());
    }
    m_scores = scores;
    refresh();
    showPanelIfAwaited();
}

// Keeps late scores from sliding the panel in over a screen other than the two maps.
void FriendBar::showPanelIfAwaited() {
    if (m_openWhenLoaded && ZVApp::layerManager()->isTopLayerAnyOf({ZVLayerType::ZoneMap, ZVLayerType::WorldMap})) {
        doShowContentPanel();
    }
}

void FriendBar::doShowContentPanel() {
    // Otherwise the closing sequence could go on to hide the panel after it was opened.
    m_panel->stopAllActionsByTag(PanelMotion::CLOSING);
    if (m_panel->getPosition() == Vec2::ZERO) {
        m_panel->setVisible(true);
        openCompleted();
        return;
    }
    // Place puts a panel caught halfway back at the bottom, so that the slide runs its full way.
    PanelMotion::ensure(m_panel, PanelMotion::CLOSING, PanelMotion::OPENING,
                        Sequence::create(Place::create(CLOSED_POSITION), Show::create(),
                                         PanelMotion::slideIn(Vec2::ZERO),
                                         CallFunc::create(this, &FriendBar::openCompleted)));
}

void FriendBar::doHideContentPanel() {
    m_panel->stopAllActionsByTag(PanelMotion::OPENING);
    if (m_panel->getPosition() == CLOSED_POSITION) {
        m_panel->setVisible(false);
        closeCompleted();
        return;
    }
    PanelMotion::ensure(m_panel, PanelMotion::OPENING, PanelMotion::CLOSING,
                        Sequence::create(PanelMotion::slideOut(CLOSED_POSITION),
                                         CallFunc::create(this, &FriendBar::closeCompleted), Hide::create()));
}

void FriendBar::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    RUReredManager::getInstance()->play("se_decide");
    if (sender == m_bonusCardButton) {
        ZVApp::layerManager()->showPopupNotification(this, Popup::Type::DailyRequest,
                                                     guarded(this, &FriendBar::bonusCardPopupClosed));
    } else if (sender == m_inviteButton) {
        social().sendInvite(ZVSocial::Network::Facebook, "Join me in the adventure!");
    } else if (sender == m_loginButton) {
        logIn(&FriendBar::loginEnded);
    } else if (sender == m_freeGemButton) {
        logIn(&FriendBar::FBLoginIncentiveCallback);
    } else if (sender == m_facebookViewButton) {
        requestFriendsPermission();
    }
}

// The member passed in decides what follows the login. The buttons stay off until loadData or
// refresh turns them on.
void FriendBar::logIn(void (FriendBar::*answered)(bool)) {
    setEnabled(false);
    social().loginToFacebook(guarded(this, answered), ZVSocial::LoginOptions::LoadFriendsAndProgress);
}

// A login is answered before its friends have arrived, and an earlier, cancelled one has used up the reload.
void FriendBar::loginEnded(bool) {
    if (social().isLoggedIn()) {
        m_needsReload = true;
        social().loadFriendsWithCallback(guarded(this, &FriendBar::loadData));
    } else {
        // Also needed when the login failed, since loadData turns the buttons back on.
        loadData(false);
    }
}

void FriendBar::FBLoginIncentiveCallback(bool success) {
    // A failed login skips the popup. If the popup is not shown, the reload goes ahead without
    // waiting for it to close.
    if (!success ||
        !ZVApp::layerManager()->showPopupNotification(this, Popup::Type::FBLoginIncentive,
                                                      guarded(this, [this](int) { FBLoginIncentivePopupClosed(); }))) {
        loginEnded(success);
    }
}

void FriendBar::FBLoginIncentivePopupClosed() {
    loginEnded(true);
}

void FriendBar::requestFriendsPermission() {
    ZVApp::layerManager()->showLoading(false, false, false);
    m_facebookViewButton->setEnabled(false);
    social().getFacebook()->requestPermission(IFacebook::Permission::FriendList,
                                              guarded(this, &FriendBar::requestPermissionResult));
}

void FriendBar::requestPermissionResult(bool granted) {
    ZVApp::layerManager()->hideLoading();
    if (granted) {
        m_needsReload = true;
        loadData(true);
    } else {
        m_facebookViewButton->setEnabled(true);
    }
}
