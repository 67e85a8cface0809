#include "tower/popups/TowerLeaderboard.h"

#include "account/AccountManager.h"
#include "data/PlayerData.h"
#include "engine/render/SpriteFrameCache.h"
#include "shell/LayerManager.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"
#include "shell/widgets/VirtualScrollView.h"
#include "social/ZVSocial.h"
#include "tower/Towers.h"
#include "tower/popups/RankManager.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::TowerLeaderboard, &TowerLeaderboard::createCCB);

constexpr const char* TOTAL_NAME = "Total";
constexpr int RANKS_BELOW = 13;
constexpr int RANKS_ABOVE = 3;
constexpr float LIST_DECELERATION = 0.75f;
/// A board that has not come by then is shown empty, so that the popup can be closed.
constexpr float PATIENCE_SECONDS = 10;

bool isOwn(const LeaderboardRankItem& row) {
    return row.zvkId == AccountManager::getInstance()->getZvkId();
}

void fill(TowerLeaderboardEntry* entry, const LeaderboardRankItem& row, bool showBar) {
    entry->setup(row.displayName, row.rank, row.score, showBar, isOwn(row));
}

Rect placeOf(const Node* node) {
    return {node->getPosition(), node->getContentSize()};
}

} // namespace

TowerLeaderboard* TowerLeaderboard::createCCB() {
    return loadPopup<TowerLeaderboard, TowerLeaderboardEntry>("TowerLeaderboard.ccbi");
}

TowerLeaderboard::TowerLeaderboard() {
    addSelector("tabPressed", &TowerLeaderboard::tabPressed);
}

void TowerLeaderboard::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_friendInviteNode->setVisible(false);
    showTabs();
    m_closeButton->enableExitOnBackButton();
    getButtons().finalize();
    m_globalList = {m_globalContentNode.get(), placeOf(m_globalContentNode)};
    m_friendList = {m_friendContentNode.get(), placeOf(m_friendContentNode)};

    const ValueMap tower = Towers::readFile(ZVApp::playerData()->getCurrentTower());
    for (const Value& floor : tower.getVector("Floors")) {
        m_floorNames.push_back(floor.asValueMap().getString("Name"));
    }
    m_floorNames.emplace_back(TOTAL_NAME);
}

void TowerLeaderboard::initializeAttributes(const Value& attribute) {
    if (attribute.isInteger()) {
        loadFloor(attribute.asInt());
    }
}

void TowerLeaderboard::loadFloor(int position) {
    ZVApp::layerManager()->showLoadingWithText(ZVApp::stringForKey("loading_updating_scores"), false, false);
    enableButtons(false);
    ++m_loadSerial;
    scheduleOnce(&TowerLeaderboard::giveUpLoading, PATIENCE_SECONDS);

    m_position = std::clamp(position, 0, static_cast<int>(m_floorNames.size()) - 1);
    m_leaderboardName = ZVApp::playerData()->getCurrentTower();
    m_leaderboardIndex = m_floorNames[m_position] == TOTAL_NAME ? ServerAPI::Leaderboards::INDEX_CUMULATIVE
                                                                : Utils::formatNumber(m_position);
    m_globalList.container->removeAllChildren();
    m_friendList.container->removeAllChildren();
    if (m_scrollView) {
        std::exchange(m_scrollView, nullptr)->removeFromParent();
    }
    m_ownScoreLabel->setString("-");
    m_topHeader->setVisible(!m_friendsMode);
    m_scoreHeader->setVisible(!m_friendsMode);
    for (TowerLeaderboardEntry* entry : m_topEntries) {
        entry->setVisible(false);
    }
    if (m_friendsMode) {
        getFBFriendScores();
    } else {
        getTopScores();
    }
}

void TowerLeaderboard::enableButtons(bool enabled) {
    ButtonGroup{m_closeButton, m_globalTab, m_friendsTab, m_leftButton, m_rightButton}.setEnabled(enabled);
}

std::function<void(TowerLeaderboard::Ranks)> TowerLeaderboard::answerTo(Answer answer) {
    return guarded(this, [this, answer, serial = m_loadSerial](const Ranks& rows) {
        if (serial == m_loadSerial) {
            (this->*answer)(rows);
        }
    });
}

void TowerLeaderboard::getTopScores() {
    m_leaderboards.getTopRanksAsync(m_leaderboardName, m_leaderboardIndex, TOP_COUNT,
                                    answerTo(&TowerLeaderboard::getTopScoresCallback));
}

void TowerLeaderboard::getTopScoresCallback(const Ranks& rows) {
    for (std::size_t i = 0; i < std::min(rows.size(), m_topEntries.size()); ++i) {
        fill(m_topEntries[i], rows[i], i + 1 < m_topEntries.size());
        m_topEntries[i]->setVisible(true);
    }
    getAdjacentScores();
}

void TowerLeaderboard::getAdjacentScores() {
    m_leaderboards.getAdjacentRanksAsync(AccountManager::getInstance()->getZvkId(), m_leaderboardName,
                                         m_leaderboardIndex, RANKS_BELOW, RANKS_ABOVE,
                                         answerTo(&TowerLeaderboard::showList));
}

void TowerLeaderboard::getFBFriendScores() {
    m_leaderboards.getRanksForFacebookIdsAsync(
        m_leaderboardName, m_leaderboardIndex, RankManager::friendsAndSelf(),
        [answer = answerTo(&TowerLeaderboard::showList)](Ranks rows, auto /*code*/) { answer(std::move(rows)); });
}

void TowerLeaderboard::showList(const Ranks& rows) {
    ++m_loadSerial;
    unschedule(&TowerLeaderboard::giveUpLoading);

    const auto& [container, view] = m_friendsMode ? m_friendList : m_globalList;
    const float rowHeight = m_topEntries.front()->getContentSize().height;
    const float height = rowHeight * static_cast<float>(rows.size());
    container->setContentSize(Size(view.size.width, height));
    float y = height - rowHeight / 2;
    for (const LeaderboardRankItem& row : rows) {
        TowerLeaderboardEntry* entry = TowerLeaderboardEntry::createCCB();
        fill(entry, row, true);
        entry->setPosition(view.size.width / 2, y);
        container->addChild(entry);
        y -= rowHeight;
        if (isOwn(row) && row.rank != 0) {
            m_ownScoreLabel->setString(std::to_string(row.score));
        }
    }

    container->removeFromParent();
    m_scrollView = VirtualScrollView::create(view.size, container);
    m_scrollView->setPosition(view.origin);
    m_scrollView->setDirection(ScrollArea::Direction::Vertical);
    m_scrollView->updateInset();
    m_scrollView->setBounceable(true);
    m_scrollView->setDecelerationRate(LIST_DECELERATION);
    m_scrollView->setSwallowsTouches(true);
    m_windowNode->addChild(m_scrollView);
    m_scrollView->setContentOffset(Vec2(0, view.size.height - height));

    m_filterLabel->setString(m_floorNames[m_position]);
    ZVApp::layerManager()->hideLoading();
    enableButtons(true);
}

void TowerLeaderboard::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    ZVSocial* social = ZVSocial::getInstance();
    const auto answered = guarded(this, &TowerLeaderboard::permissionRequestResult);
    if (sender == m_closeButton) {
        enableButtons(false);
        Towers::playSound("se_cancel");
        doCallback();
    } else if (sender == m_leftButton) {
        stepFloor(-1);
    } else if (sender == m_rightButton) {
        stepFloor(1);
    } else if (sender == m_permissionButton) {
        social->getFacebook()->requestPermission(IFacebook::Permission::FriendList, answered);
    } else if (sender == m_loginButton) {
        social->login(ZVSocial::Network::Facebook, answered, ZVSocial::LoginOptions::LoadFriends);
    }
}

void TowerLeaderboard::stepFloor(int step) {
    Towers::playSound("se_decide");
    const int count = static_cast<int>(m_floorNames.size());
    const int position = (m_position + step + count) % count;
    Towers::track("LeaderBoard_Filter_Tower", position);
    loadFloor(position);
}

void TowerLeaderboard::tabPressed(Ref* sender, ControlEvent /*event*/) {
    Towers::playSound("se_menu_tab_change");
    const bool friends = sender == m_friendsTab;
    if (friends == m_friendsMode) {
        return;
    }
    Towers::track(friends ? "LeaderBoard_Filter_Social_Friend" : "LeaderBoard_Filter_Social_Global", m_position);
    m_friendsMode = friends;
    loadFloor(m_position);
    showTabs();
    showFacebook();
}

void TowerLeaderboard::showTabs() {
    const SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    ZVControlButton* front = m_friendsMode ? m_friendsTab : m_globalTab;
    ZVControlButton* back = m_friendsMode ? m_globalTab : m_friendsTab;
    front->setBackgroundSpriteFrameForState(frames->getSpriteFrameByName("tab_on.png"));
    back->setBackgroundSpriteFrameForState(frames->getSpriteFrameByName("tab_off.png"));
    front->setLocalZOrder(back->getLocalZOrder());
}

void TowerLeaderboard::showFacebook() {
    const ZVSocial* social = ZVSocial::getInstance();
    const bool loggedIn = social->isLoggedIn();
    const bool granted = loggedIn && social->getFacebook()->hasGrantedPermission(IFacebook::Permission::FriendList);
    m_friendInviteNode->setVisible(m_friendsMode && !granted);
    m_permissionButton->setVisible(loggedIn);
    m_loginButton->setVisible(!loggedIn);
    m_facebookTextLabel->setAlignment(TextHAlignment::Center);
}

void TowerLeaderboard::permissionRequestResult(bool granted) {
    // A sign-in may end after the popup has closed.
    if (!getParent()) {
        return;
    }
    m_permissionButton->setEnabled(true);
    m_loginButton->setEnabled(false);
    if (granted) {
        // The sign-in answers before the friends are known, and the board would list the player alone.
        ZVSocial::getInstance()->loadFriendsWithCallback(guarded(this, [this](bool) {
            if (m_closeButton->isEnabled()) {
                loadFloor(m_position);
            }
        }));
        PlayerData* player = ZVApp::playerData();
        if (player->getFBLoginRewarded() == PlayerData::LoginRewardNone) {
            player->setFBLoginRewarded(PlayerData::LoginRewardOffered);
            player->saveDataLocal();
        }
    }
    showFacebook();
}
