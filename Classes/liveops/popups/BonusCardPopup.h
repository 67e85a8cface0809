/*
 * Declares the popup that shows received bonus cards as scrolling rows, with its request and login
 * buttons. Card data and rows are kept in two parallel vectors, filled once by loadData and
 * matched by index. The scroll view is made after them and reports its movements back through the
 * delegate methods. The methods fall into two groups, one for the list and one for asking and
 * logging in, which meet in loadData and updateButtons.
 */
#pragma once

#include "liveops/popups/BonusCardEntry.h"
#include "shell/popups/PopupBase.h"
#include "shell/widgets/VirtualScrollView.h"

class ScrollBar;

/// Lists the bonus cards that friends have sent. From here the player sends cards back, asks for more, or logs in.
class BonusCardPopup : public PopupBase, public VirtualScrollViewDelegate {
public:
    // One card's data, kept apart from its row so that a refresh can tell whether anything has
    // changed. collectEntries fills it with designated initializers, which must follow the order
    // of the fields here.
    struct EntryData {
        std::string name;
        std::string facebookId;
        std::string zvkId;
        /// Empty when there is none.
        std::string pictureUrl;
        std::string requestId;
        // In Unix seconds, since the row subtracts the present Unix time from it.
        long expirationTime = 0;
    };

    static BonusCardPopup* createCCB() { return loadPopup<BonusCardPopup>("BonusCardPopup.ccbi"); }

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool setupPopup() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void virtualScrollViewDidScroll(VirtualScrollView* view) override;
    void virtualScrollViewDidStopScroll(VirtualScrollView* view) override;

    const std::vector<engine::Handle<BonusCardEntry>>& getRows() const { return m_rows; }

private:
    // The list
    void loadData(bool);
    void collectEntries();
    void createRows();
    void layOutRows();
    void createScrollView(const engine::Size& viewSize);
    void refreshFriends();
    void updateDisplay();
    void refreshEdgeFade();
    void updateTimers(float);
    void entryDraggedButton(BonusCardEntry* row, engine::ControlEvent event);
    // A null row stands for no exception: all rows are set.
    void setOtherRowsIgnoring(const BonusCardEntry* row, bool ignoring);
    void sendCardBack(const std::string& facebookId);

    // Asking and logging in
    void setEnabled(bool enabled) { getButtons().setEnabled(enabled); }
    void updateButtons();
    void permissionAnswered(bool granted);
    void handleLoginResponse(bool ok);
    void FBLoginIncentiveCallback(bool ok);
    void FBLoginIncentivePopupClosed();
    void showBonusCardRequestPopup(bool loggedIn);
    void requestPopupClosed(int result);

    // Entry i belongs to row i. Adding, removing or sorting in one vector alone would put friends'
    // data on the wrong rows.
    std::vector<EntryData> m_entries;
    std::vector<engine::Handle<BonusCardEntry>> m_rows;
    // Null until loadData has built the list.
    VirtualScrollView* m_scrollView = nullptr;
    ScrollBar* m_scrollBar = nullptr;
    // Stored by updateButtons and read again when the login button is pressed.
    bool m_noFacebookId = false;
    /// Logged in: the request button shows in place of the login button.
    bool m_requestMode = false;
    // Asks loadData to look up names and pictures again. The run that first builds the list clears
    // it, as its entries are fresh.
    bool m_refreshFriends = false;

    GenericCCBData<engine::Label> m_header{this, "m_header"};
    GenericCCBData<engine::Node> m_contentFrame{this, "m_contentFrame"};
    GenericCCBData<engine::Node> m_edgeFade{this, "m_edgeFade"};
    GenericCCBData<engine::Node> m_noBonusCardsNode{this, "m_noBonusCardsNode"};
    GenericCCBData<engine::Label> m_emptyMessage{this, "m_emptyMessage"};
    GenericCCBData<engine::Label> m_noCardMessage1{this, "m_noCardMessage1"};
    GenericCCBData<engine::Label> m_noCardMessage2{this, "m_noCardMessage2"};
    GenericCCBData<engine::Label> m_noCardMessage3{this, "m_noCardMessage3"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "m_closeButton"};
    GenericCCBData<engine::Node> m_requestButtonNode{this, "RequestButtonNode"};
    GenericCCBData<ZVControlButton> m_requestButton{this, "m_requestButton"};
    GenericCCBData<ZVControlButton> m_loginButton{this, "m_loginButton"};
    GenericCCBData<engine::Node> m_freeGemNode{this, "freeGemNode"};
    GenericCCBData<engine::Sprite> m_freeGemsIcon{this, "m_freeGemsIcon"};
};
