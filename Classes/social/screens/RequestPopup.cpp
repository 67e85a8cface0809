/*
 * Lets the player choose among the friends who may be asked and sends the request that fits the
 * mode. The maker sets the mode before it hands out the popup, because askableIds, which loadData
 * relies on, and send both switch on it. loadData fills m_friends and matches a row to each
 * friend; searching only hides or shows rows, and updateDisplay then places the visible ones in
 * two columns and refreshes the buttons. Sending and closing both end in finish, while the
 * check-all and invite buttons leave the popup open.
 */
#include "social/screens/RequestPopup.h"

#include "engine/Engine.h"
#include "liveops/AnalyticsEvent.h"
#include "rurered/RUReredManager.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"
#include "shell/widgets/ZVEditBox.h"
#include "social/Request.h"
#include "social/ZVSocial.h"
#include "social/screens/FriendSelect.h"
#include "social/screens/SocialArt.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr auto FACEBOOK = ZVSocial::Network::Facebook;
constexpr int COLUMNS = 2;
constexpr float CLOSE_PADDING_BEFORE = 0.25f;
constexpr float CLOSE_PADDING_AFTER = 0.75f;
constexpr int SEARCH_FONT_SIZE = 24;
constexpr int SEARCH_MAX_LENGTH = 40;
constexpr int SHINE_FRAMES = 11;
constexpr float SHINE_TIME = 0.5f;
constexpr float SHINE_PAUSE = 1;
constexpr int SHINE_TAG = 16;

PopupFactory::Maker makerFor(RequestPopup::Mode mode) {
    // The mode is captured by value because the maker outlives this call. A null popup is returned
    // as it is.
    return [mode] {
        RequestPopup* popup = RequestPopup::createCCB();
        if (popup) {
            popup->setMode(mode);
        }
        return popup;
    };
}

const PopupRegistration registrations[] = {
    {Popup::Type::RequestBonusCards, makerFor(RequestPopup::Mode::BonusCard)},
    {Popup::Type::RequestGateKeys, makerFor(RequestPopup::Mode::GateKey)},
    {Popup::Type::RequestEnergy, makerFor(RequestPopup::Mode::Energy)},
};

bool maySeeFriends() {
    return ZVSocial::getInstance()->getFacebook()->hasGrantedPermission(IFacebook::Permission::FriendList);
}

std::string withoutOuterSpaces(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // For "  Ann " first is 2 and the last letter is at 4, so the length is 4 - 2 + 1 = 3. A text
    // of spaces alone gives an empty one.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

void RequestPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    createSearchField();
    m_checkAllText->setString(ZVApp::stringForKey("btn_check_all"));
    m_inviteContent->setPosition(m_inviteButton->getContentSize() / 2);
    Utils::attachChildToParent(m_inviteContent, m_inviteButton);
    m_inviteButton->setCascadeColorEnabled(true);
    prepareControls(m_sendButton, "btn_send", CLOSE_PADDING_BEFORE, CLOSE_PADDING_AFTER);
    animateFBPortrait();
}

void RequestPopup::createSearchField() {
    const Size size = m_searchTextFrame->getContentSize();
    ZVEditBox* field = ZVEditBox::create(size, false);
    field->setAnchorPoint(m_searchTextFrame->getAnchorPoint());
    field->setPosition(0, size.height / 2);
    field->setReturnType(EditBox::ReturnType::Search);
    field->setFont("fonts/Zerudar-Bold.ttf", SEARCH_FONT_SIZE);
    field->setInputMode(EditBox::InputMode::SingleLine);
    field->setPlaceHolder(ZVApp::stringForKey("search_editbox_default"));
    field->setMaxLength(SEARCH_MAX_LENGTH);
    field->setDelegate(this);
    m_searchTextFrame->addChild(field);
}

void RequestPopup::animateFBPortrait() {
    // The animation is built once and kept, since this method runs again for every shine: 11
    // frames over 0.5 s make about 0.045 s each.
    if (!m_shine) {
        std::vector<SpriteFrame*> frames;
        for (int i = 0; i < SHINE_FRAMES; ++i) {
            frames.push_back(
                SpriteFrameCache::getInstance()->getSpriteFrameByName(Utils::stringWithFormat("fbShine%02d.png", i)));
        }
        m_shine = Animation::createWithSpriteFrames(frames, SHINE_TIME / SHINE_FRAMES);
        m_shine->setRestoreOriginalFrame(true);
    }
    // The sequence ends by calling this method, which starts the next one, so the shine repeats
    // with a pause of 1 s before it. Clearing first leaves one sequence running at a time.
    m_fbPortrait->stopAllActions();
    m_fbPortrait->runAction(tagged(Sequence::create(DelayTime::create(SHINE_PAUSE), Animate::create(m_shine),
                                                    CallFunc::create(this, &RequestPopup::animateFBPortrait)),
                                   SHINE_TAG));
}

void RequestPopup::initializeAttributes(const Value& attribute) {
    // Anything but a string leaves the gate id as it was.
    if (attribute.isString()) {
        setGateKeyId(attribute.asString());
    }
}

bool RequestPopup::setupPopup() {
    CheckListPopup::setupPopup();
    // The base class sets the popup up first; the close button's state then tells whether inviting
    // may be enabled too.
    if (m_closeButton->isEnabled()) {
        m_inviteButton->setEnabled(true);
        m_inviteLabel->setString(maySeeFriends() ? "INVITE FRIENDS" : "VIEW FRIENDS");
    }
    return true;
}

std::vector<std::string> RequestPopup::askableIds() const {
    // Starts from all app friends; the call for the mode then strikes ids from this list in place.
    Request::Ids ids = ZVSocial::getInstance()->getAppFriendFacebookIds();
    const Request request;
    switch (m_mode) {
    case Mode::BonusCard:
        request.removeInvalidIdsForBonusCardAsking(&ids);
        break;
    case Mode::Energy:
        request.removeInvalidIdsForEnergyAsking(&ids);
        break;
    case Mode::GateKey:
        request.removeInvalidIdsForGateKeyAsking(&ids);
        break;
    }
    return ids;
}

void RequestPopup::loadData(bool) {
    // Row i shows m_friends[i], so the list and the row count are renewed together before
    // updateDisplay uses both.
    m_friends = ZVSocial::getInstance()->getAppFriendsWithIds(askableIds());
    matchRowCount(m_friends.size(), &FriendSelect::createCCB);
    updateDisplay();
}

void RequestPopup::filterDisplay(const std::string& text) {
    const std::string wanted = withoutOuterSpaces(text);
    for (CheckRow* row : m_rows) {
        // An empty search is found at position 0 in any name, so it shows every row.
        row->setVisible(row->getName().find(wanted) != std::string::npos);
    }
    updateDisplay();
}

void RequestPopup::updateDisplay() {
    const int shown = static_cast<int>(std::ranges::count_if(m_rows, &Node::isVisible));
    // Rounds up so that a last, half-filled line counts: 5 friends give (5 + 1) / 2 = 3 lines.
    const int lines = (shown + COLUMNS - 1) / COLUMNS;
    const Size cell = rowSize();
    const Size list(cell.width * COLUMNS, cell.height * static_cast<float>(lines));

    // Counts visible rows only, so hidden ones leave no gap, while i stays in step with m_friends.
    int place = 0;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        auto* row = static_cast<FriendSelect*>(m_rows[i].get());
        if (!row->isVisible()) {
            continue;
        }
        // A reloaded list may have moved another friend into this row.
        if (const FBBasicUserData& user = m_friends[i]; !row->hasPicture() || row->getFacebookId() != user.id) {
            row->setData(user.name, user.id, SocialArt::createPortrait(user.pictureUrl));
        }
        const int column = place % COLUMNS;
        const int line = place / COLUMNS;
        row->setPosition(cell.width * (static_cast<float>(column) + 0.5f),
                         list.height - cell.height * (static_cast<float>(line) + 0.5f));
        ++place;
    }
    showList(list);

    checkAll(shown > 0);
    m_emptyMessage->setVisible(shown == 0);
    ButtonGroup{m_sendButton, m_checkAllButton}.setEnabled(shown > 0);
    // With nobody to ask, only inviting and closing are left to press. A search that finds nobody keeps them, for
    // the search may be changed.
    for (Node* control : std::initializer_list<Node*>{m_sendButton, m_checkAllButton, m_checkAllText}) {
        control->setVisible(!m_rows.empty());
    }
    if (m_rows.empty()) {
        closeUpAround(m_panel, m_well, m_emptyMessage);
    }
}

void RequestPopup::rowReleased(bool /*inside*/) {
    m_sendButton->setEnabled(!checkedIds().empty());
}

void RequestPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    // Stays off after sending or closing, so neither can be repeated; the other branches fall
    // through to the lines that enable the buttons again.
    setEnabled(false);
    if (sender == m_sendButton) {
        send();
        finish(SENT, "se_decide");
        return;
    }
    if (sender == m_closeButton) {
        finish(Popup::NO_CHOICE, "se_menu_collapse");
        return;
    }
    if (sender == m_checkAllButton) {
        toggleCheckAll();
    } else if (sender == m_inviteButton) {
        invite();
        checkAll(false);
    }
    setEnabled(true);
    // Must follow setEnabled(true), which may switch the send button on with nobody checked, as
    // after an invite.
    m_sendButton->setEnabled(!checkedIds().empty());
}

void RequestPopup::send() {
    const Request::Ids ids = checkedIds();
    ZVSocial* social = ZVSocial::getInstance();
    switch (m_mode) {
    case Mode::BonusCard:
        social->sendRequest(FACEBOOK, ids, RequestType::AskBonusCard, ZVApp::stringForKey("fb_request_bonus_card"));
        Request().askForBonusCardAsync(ids);
        break;
    case Mode::Energy:
        social->sendRequest(FACEBOOK, ids, RequestType::AskEnergy, ZVApp::stringForKey("fb_request_energy"));
        Request().askForEnergyAsync(ids);
        break;
    case Mode::GateKey:
        social->sendRequest(FACEBOOK, ids, RequestType::AskGateKey, ZVApp::stringForKey("fb_request_gate_key"));
        Request().askForGateKeyAsync(m_gateKeyId, ids);
        break;
    }
}

void RequestPopup::invite() {
    if (m_mode == Mode::Energy) {
        AnalyticsEvent("Energy_FB_InviteFriendsAttempt")
            .levelZone()
            .value(1)
            .funnel("Energy")
            .withZoneAndBattle()
            .send();
        ZVApp::getKontagentManager()->setLastEvent(LastEventEnergyInvite);
    }
    if (maySeeFriends()) {
        ZVSocial::getInstance()->sendInvite(FACEBOOK, ZVApp::stringForKey("fb_request_invite"));
    } else {
        // The callback does nothing with the answer; maySeeFriends is asked again at the next
        // press.
        ZVSocial::getInstance()->getFacebook()->requestPermission(
            IFacebook::Permission::FriendList, guarded(this, &RequestPopup::requestCallbackComplete));
    }
}

void RequestPopup::finish(int result, const char* sound) {
    RUReredManager::getInstance()->play(sound);
    // Clears the event that invite may have set.
    ZVApp::getKontagentManager()->setLastEvent(LastEventNone);
    doCallback(result);
}
