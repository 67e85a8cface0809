/*
 * Keeps friends' scores for one zone between openings of a panel and rebuilds the panel from them.
 * setZoneId comes first and marks stale data; opening then goes through loadData, getRankedScores
 * and showRankedScores as far as needed. The stored scores, display state and forced result are
 * what counts, and refresh derives the boxes and the notice after them anew each time. Server
 * answers can come late, which is why the zone travels with them.
 */
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "server/Zone.h"
#include "shell/popups/SharedUI.h"
#include "shell/scenes/GenericCCB.h"
#include "shell/widgets/VirtualScrollView.h"

#include <cstdint>

class FriendBox;
class ScrollBar;

/// The panel at the bottom of the map screens that ranks the player among friends by their score in one zone.
class FriendBar : public engine::Node, public GenericCCB, public VirtualScrollViewDelegate, public SharedUI {
public:
    using RankScores = std::vector<ServerAPI::Zone::RankScore>;

    /// Decides what follows the boxes.
    enum class DisplayState {
        // Nothing follows the boxes; also used while the first answer is awaited with the friend
        // list granted.
        FullList = 0,
        SignedOut = 1,
        NoConnection = 2,
        Alone = 3,
        FewFriends = 4,
        NoPermission = 5,
    };

    // The content of one box, merged from a server row, the friend list and the player's own data.
    // Ranks start at 1, and 0 means not ranked yet.
    struct EntryData {
        std::string name;
        std::string facebookId;
        int rank = 0;
        int stars = 0;
        int points = 0;
        std::string pictureUrl;
    };

    static FriendBar* createCCB();

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void virtualScrollViewDidScroll(VirtualScrollView* view) override;
    void virtualScrollViewDidStopScroll(VirtualScrollView* view) override;

    /// True when the next open reloads.
    bool setZoneId(int zone, bool force);
    /// What the player's own entry shows, once, in place of the server's score.
    void setForcedRankScore(int score, int stars);
    void clearForcedRankScore() { setForcedRankScore(NOT_FORCED, NOT_FORCED); }
    // With no rows to show it in, the result is kept for a later refresh.
    void refreshWithData(int score, int stars);
    /// Scores that arrive from now on no longer open the panel.
    void cancelPendingZoneScoreRequest();
    // Takes the bar back to a login offer without boxes and makes the next open reload.
    void clearLoadedAppFriends();
    engine::Node* getContentPanel() const { return m_panel; }
    void setEnabled(bool enabled) { getButtons().setEnabled(enabled); }

    void loadData(bool);
    void getRankedScores();
    void showRankedScores(int zone, int error, const RankScores& scores);
    // Needs the container made in init and the scene's nodes. It leaves the buttons enabled.
    void refresh();

protected:
    void doOpen() override;
    void doOpenCompleted() override { setEnabled(true); }
    void doClose() override;

private:
    // Negative, so getRankedScores does not ask the server before a zone is set.
    static constexpr int NO_ZONE = -99;
    static constexpr int NOT_FORCED = -1;

    static void asyncCallGetRankedScore(int zone, const std::vector<std::string>& ids);
    // Zero is a real result, so 0 points with 0 stars counts as forced; -1 in both does not.
    bool hasForcedScore() const { return m_forcedScore >= 0 || m_forcedStars >= 0; }
    void showPanelIfAwaited();
    void doShowContentPanel();
    void doHideContentPanel();

    void logIn(void (FriendBar::*answered)(bool));
    void loginEnded(bool);
    void FBLoginIncentiveCallback(bool success);
    void FBLoginIncentivePopupClosed();
    void requestFriendsPermission();
    void requestPermissionResult(bool granted);
    void bonusCardPopupClosed(const int& /*result*/) {}
    void friendBoxDraggedButton(FriendBox* box, engine::ControlEvent event);

    EntryData ownEntry() const;
    // Not const, because it uses up a forced result and then marks a reload.
    std::vector<EntryData> makeEntries(const EntryData& me);
    void matchBoxCount(std::size_t count);
    void fillBoxes(const std::vector<EntryData>& entries, const std::string& myName);
    engine::Node* stateNode() const;
    void showContent(const engine::Size& size);
    void remakeScrollBar();

    // True from the start, so the first open of a logged-in player loads.
    bool m_needsReload = true;
    // Lets arriving scores open the panel; set by doOpen and dropped by
    // cancelPendingZoneScoreRequest.
    bool m_openWhenLoaded = false;
    DisplayState m_displayState = DisplayState::SignedOut;
    int m_zoneId = NO_ZONE;
    RankScores m_scores;
    // Unix seconds at which the last load began, not when it was answered.
    std::int64_t m_lastLoadTime = -1;
    int m_forcedScore = NOT_FORCED;
    int m_forcedStars = NOT_FORCED;

    // Box i shows entry i of the last refresh.
    std::vector<engine::Handle<FriendBox>> m_boxes;
    // Taken from the last box made, and kept when the boxes are gone.
    engine::Size m_boxSize;
    // The scrolled content: the boxes from the left, then the notice.
    engine::Handle<engine::Node> m_container;
    // Null until the first showContent, which makes the scroll bar as well.
    VirtualScrollView* m_scrollView = nullptr;
    ScrollBar* m_scrollBar = nullptr;

    GenericCCBData<engine::Node> m_panel{this, "m_panel"};
    GenericCCBData<engine::Node> m_frame{this, "m_frame"};
    GenericCCBData<engine::Node> m_inviteContent{this, "InviteContent"};
    GenericCCBData<engine::Node> m_loginLabelNode{this, "m_loginLabelNode"};
    GenericCCBData<engine::Node> m_bonusCardNode{this, "m_bonusCardNode"};
    GenericCCBData<engine::Node> m_inviteNode{this, "m_inviteNode"};
    GenericCCBData<engine::Node> m_connectivityNode{this, "m_connectivityNode"};
    GenericCCBData<engine::Node> m_loginNode{this, "m_loginNode"};
    GenericCCBData<engine::Node> m_freeGemNode{this, "freeGemNode"};
    GenericCCBData<engine::Node> m_viewFriendsNode{this, "m_viewFriendsNode"};
    GenericCCBData<engine::Label> m_bonusCardInfo{this, "m_bonusCardInfo"};
    GenericCCBData<engine::Label> m_connectivityInfo{this, "m_connectivityInfo"};
    GenericCCBData<engine::Label> m_loginInfo{this, "m_loginInfo"};
    GenericCCBData<engine::Label> m_loginText{this, "m_loginText"};
    GenericCCBData<engine::Label> m_freeGemLabel{this, "freeGemLabel"};
    GenericCCBData<engine::Label> m_freeGemButtonLabel{this, "freeGemButtonLabel"};
    GenericCCBData<ZVControlButton> m_bonusCardButton{this, "m_bonusCardButton"};
    GenericCCBData<ZVControlButton> m_inviteButton{this, "m_inviteButton"};
    GenericCCBData<ZVControlButton> m_freeGemButton{this, "freeGemButton"};
    GenericCCBData<ZVControlButton> m_loginButton{this, "m_loginButton"};
    GenericCCBData<ZVControlButton> m_facebookViewButton{this, "facebook_view_button"};
};
