#pragma once

#include "server/Leaderboards.h"
#include "shell/popups/PopupBase.h"
#include "tower/popups/TowerLeaderboardEntry.h"

class VirtualScrollView;

/// The current tower's boards, one for each floor and one for their total, among all players or among friends.
/// The attribute is the floor to show first.
class TowerLeaderboard : public PopupBase {
public:
    static TowerLeaderboard* createCCB();
    TowerLeaderboard();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void initializeAttributes(const engine::Value& attribute) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    using Ranks = ServerAPI::Leaderboards::Ranks;
    using Answer = void (TowerLeaderboard::*)(const Ranks&);

    static constexpr int TOP_COUNT = 3;

    /// The container of a view's rows, and where the scene has it.
    struct List {
        engine::Handle<engine::Node> container;
        engine::Rect view;
    };

    void loadFloor(int position);
    void stepFloor(int step);
    void enableButtons(bool enabled);
    /// A server callback that is dropped once its load has been given up.
    std::function<void(Ranks)> answerTo(Answer answer);
    void getTopScores();
    void getTopScoresCallback(const Ranks& rows);
    void getAdjacentScores();
    void getFBFriendScores();
    void showList(const Ranks& rows);
    void giveUpLoading(float) { showList({}); }
    void tabPressed(engine::Ref* sender, engine::ControlEvent event);
    void showTabs();
    void showFacebook();
    void permissionRequestResult(bool granted);

    ServerAPI::Leaderboards m_leaderboards;
    std::string m_leaderboardName;
    std::string m_leaderboardIndex;
    /// Ends with the total.
    std::vector<std::string> m_floorNames;
    int m_position = -1;
    bool m_friendsMode = false;
    /// Changes when a load begins and when it ends.
    int m_loadSerial = 0;
    List m_globalList;
    List m_friendList;
    VirtualScrollView* m_scrollView = nullptr;

    GenericCCBData<engine::Node> m_windowNode{this, "window_node"};
    GenericCCBData<engine::Node> m_globalContentNode{this, "global_content_node"};
    GenericCCBData<engine::Node> m_friendContentNode{this, "friend_content_node"};
    GenericCCBData<engine::Node> m_topHeader{this, "top3_header"};
    GenericCCBData<engine::Node> m_scoreHeader{this, "score_header"};
    GenericCCBData<engine::Node> m_friendInviteNode{this, "friend_invite_node"};
    std::vector<GenericCCBData<TowerLeaderboardEntry>> m_topEntries =
        numberedMembers<TowerLeaderboardEntry>("rank_", 1, TOP_COUNT);
    GenericCCBData<ZVControlButton> m_closeButton{this, "closeBtn"};
    GenericCCBData<ZVControlButton> m_globalTab{this, "global_tab"};
    GenericCCBData<ZVControlButton> m_friendsTab{this, "friends_tab"};
    GenericCCBData<ZVControlButton> m_leftButton{this, "left_button"};
    GenericCCBData<ZVControlButton> m_rightButton{this, "right_button"};
    GenericCCBData<ZVControlButton> m_permissionButton{this, "facebook_view_button"};
    GenericCCBData<ZVControlButton> m_loginButton{this, "facebook_login_button"};
    GenericCCBData<engine::Label> m_ownScoreLabel{this, "highscore_value_label"};
    GenericCCBData<engine::Label> m_filterLabel{this, "filter_label"};
    GenericCCBData<engine::Label> m_facebookTextLabel{this, "facebook_text_label"};
};
