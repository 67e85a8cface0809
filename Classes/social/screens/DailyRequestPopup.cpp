/*
 * Lists the friends who can still get a bonus card, all checked at first, and sends to those left
 * checked. loadData() builds the list once, and the send button then follows the number of checked
 * rows. Closing and sending both end in doCallback(), while check-all keeps the popup open.
 */
#include "social/screens/DailyRequestPopup.h"

#include "rurered/RUReredManager.h"
#include "shell/popups/PopupFactory.h"
#include "social/Request.h"
#include "social/ZVSocial.h"
#include "social/screens/DailyRequestEntry.h"
#include "social/screens/SocialArt.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::DailyRequest, &DailyRequestPopup::createCCB);

constexpr float CLOSE_PADDING_BEFORE = 0.25f;
constexpr float CLOSE_PADDING_AFTER = 0.75f;

} // namespace

void DailyRequestPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    RUReredManager::getInstance()->play("se_menu_expand");
    m_header->setString(ZVApp::stringForKey("daily_bonus_card_popup_header"));
    m_emptyMessage->setVisible(false);
    m_checkIcon->setVisible(false);
    prepareControls(m_sendButton, "btn_send", CLOSE_PADDING_BEFORE, CLOSE_PADDING_AFTER);
    m_sendButton->setEnabled(false);
}

void DailyRequestPopup::loadData(bool) {
    if (!m_dataLoaded) {
        // Set before the attempt, so a list that could not be built is not built again.
        m_dataLoaded = true;
        m_scheduledToClose = false;
        m_dataLoadErrored = !buildList();
        if (m_dataLoadErrored) {
            return;
        }
    }
    checkAll(true);
    setEnabled(true);
    m_sendButton->setEnabled(true);
}

bool DailyRequestPopup::buildList() {
    Request::Ids ids = ZVSocial::getInstance()->getAppFriendFacebookIds();
    if (ids.empty()) {
        return false;
    }
    Request().removeInvalidIdsForBonusCardSending(&ids);
    const std::vector<FBBasicUserData> friends = ZVSocial::getInstance()->getAppFriendsWithIds(ids);
    matchRowCount(friends.size(), &DailyRequestEntry::createCCB);
    // Also guards the front() of the dividers below, which needs at least one row.
    if (m_rows.empty()) {
        m_emptyMessage->setVisible(true);
        return false;
    }
    matchDividerCount();

    const float pitch = rowSize().height + m_dividers.front()->getContentSize().height;
    // Five rows of 90 with dividers of 10 give a height of 500. The first row is centred at 455,
    // its divider at 405, and the second row starts at 400.
    const Size list(rowSize().width, pitch * static_cast<float>(m_rows.size()));
    float top = list.height;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // The cast holds because the rows are made by DailyRequestEntry::createCCB. Row i shows
        // friends[i], so both keep one order.
        auto* entry = static_cast<DailyRequestEntry*>(m_rows[i].get());
        entry->setData(friends[i].name, friends[i].id, SocialArt::createPortrait(friends[i].pictureUrl));
        top = stack(entry, top);
        top = stack(m_dividers[i], top);
    }
    showList(list);
    return true;
}

void DailyRequestPopup::rowReleased(bool inside) {
    if (!inside) {
        return;
    }
    const std::size_t checked = checkedIds().size();
    // Unchecking one row clears the check-all box; checking the last one by hand does not set it.
    if (checked < m_rows.size()) {
        m_checkIcon->setVisible(false);
    }
    m_sendButton->setEnabled(checked > 0);
}

void DailyRequestPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    // Stops a second press while the popup closes. The check-all branch has to undo it.
    setEnabled(false);
    if (sender == m_closeButton) {
        RUReredManager::getInstance()->play("se_menu_collapse");
        doCallback();
    } else if (sender == m_sendButton) {
        RUReredManager::getInstance()->play("se_decide");
        send();
        doCallback();
    } else if (sender == m_checkAllButton) {
        toggleCheckAll();
        setEnabled(true);
        m_sendButton->setEnabled(m_checkIcon->isVisible());
    }
}

void DailyRequestPopup::send() {
    Request::Ids ids = checkedIds();
    // With nothing checked no request goes out, though buttonPressed() still closes the popup.
    if (ids.empty()) {
        return;
    }
    ZVSocial::getInstance()->sendRequest(ZVSocial::Network::Facebook, ids, RequestType::SentBonusCard,
                                         "I sent you a Bonus Card.");
    Request().sendBonusCardAsync(ids, true, {});
}
