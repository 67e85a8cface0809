/*
 * Explains a conflict between an account and a Facebook or Play Games identity, with OK as the
 * only answer. Callers pack the state and the names with the makeAttributes functions, and
 * initializeAttributes unpacks them, so both sides must agree on the keys. setupPopup chooses the
 * texts by state and holds OK back until the social name has arrived, either at once or from a
 * lookup. OK then logs out of the service concerned, if that was requested, and answers the
 * callback.
 */
#include "account/dialogs/LinkDialog.h"

#include "account/dialogs/OutlinedTitle.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/ZVPrint.h"
#include "social/SocialServices.h"
#include "social/ZVSocial.h"

#include <array>
#include <limits>
#include <ostream>

using namespace engine;
using DialogState = LinkDialog::DialogState;

namespace {

const PopupRegistration registration(Popup::Type::Link, &LinkDialog::createCCB);

// Stands for a missing "state" entry; 0 would not do, as it is a real state.
constexpr int NO_STATE = -1;
constexpr float LONG_NAME_WIDTH_SHARE = 0.9f;
/// Only the name is wanted, so the smallest picture is asked for.
constexpr int PICTURE_SIZE = 1;

// The state travels as an int and is cast back on arrival. socialKey decides whether the social
// name lands in m_fbId or m_gcName.
Value makeAttributes(DialogState state, const std::string& displayName, const char* socialKey,
                     const std::string& socialName, bool hasPaired, bool autoLogout) {
    return ValueMap{{"state", static_cast<int>(state)},
                    {"displayName", displayName},
                    {socialKey, socialName},
                    {"hasPaired", hasPaired},
                    {"autoLogout", autoLogout}};
}

void showName(Label* label, const std::string& name) {
    label->setString(name);
    const float room = label->getParent()->getBoundingBox().size.width;
    const float width = label->getBoundingBox().size.width;
    // Only a name wider than its parent is scaled. With room for 200 and a name of 300, the scale
    // is 0.6 and the name takes 180, which is 90% of the room. A parent without width leaves the
    // label alone. The sum expects a label still at scale 1.
    if (room > std::numeric_limits<float>::epsilon() && width > room) {
        label->setScale(room * LONG_NAME_WIDTH_SHARE / width);
    }
}

bool isPlayerId(const std::string& name) {
    return name.starts_with("g:") || name.starts_with("G:");
}

} // namespace

// Tests a range, so it depends on the order of the enum: a new Facebook state has to stand between
// these two to be recognised.
bool isFacebookDialog(DialogState state) {
    return state >= DialogState::MissingFBAuthForZvKContinue && state <= DialogState::WrongFBForZvK;
}

bool isGameCenterDialog(DialogState state) {
    return state == DialogState::GCLinkedToDifferentZvK || state == DialogState::WrongGCForZvK;
}

std::ostream& operator<<(std::ostream& stream, DialogState state) {
    static constexpr std::array NAMES = {"MissingFBAuthForZvKContinue",
                                         "MissingFBForZvKOnContinue",
                                         "WrongFBForZvKOnContinue",
                                         "FBLinkedToDifferentZvK",
                                         "WrongFBForZvK",
                                         "GCLinkedToDifferentZvK",
                                         "WrongGCForZvK"};
    if (const auto index = static_cast<std::size_t>(state); index < NAMES.size()) {
        return stream << "DialogState::" << NAMES[index];
    }
    return stream << ZVPrint::stringWithFormat("??[%d]", static_cast<int>(state));
}

Value LinkDialog::makeAttributesForFB(DialogState state, const std::string& displayName, const std::string& fbId,
                                      bool hasPaired, bool autoLogout) {
    return makeAttributes(state, displayName, "fbId", fbId, hasPaired, autoLogout);
}

Value LinkDialog::makeAttributesForGC(DialogState state, const std::string& displayName, const std::string& gcName,
                                      bool hasPaired, bool autoLogout) {
    return makeAttributes(state, displayName, "gcName", gcName, hasPaired, autoLogout);
}

void LinkDialog::showOrQueue(const PopupCallable* caller, const Popup::Callback& callback, const Value& attributes) {
    LayerManager* screens = ZVApp::layerManager();
    // A popup already on screen sends this one to the queue, which is given the callback and the
    // attributes but not the caller.
    if (screens->isShowingPopup()) {
        screens->addToNotificationQueue(Popup::Type::Link, callback, attributes);
    } else {
        screens->showPopupNotification(caller, Popup::Type::Link, callback, attributes);
    }
}

void LinkDialog::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    // The longer texts get the width of their parent, in whole units. The names below get no fixed
    // width, because showName measures the full line and scales it down instead.
    for (Label* label : {m_header.get(), m_info1.get(), m_info2.get(), m_disclaimer.get()}) {
        label->setWidth(std::trunc(label->getParent()->getContentSize().width));
    }
    m_name1->setWidth(0);
    m_name2->setWidth(0);
    m_okayButton->setTitleForState(ZVApp::stringForKey("btn_okay"));
    m_okayButton->enableExitOnBackButton();
    account::outlineTitle(m_okayButton);
}

void LinkDialog::initializeAttributes(const Value& attributes) {
    // Attributes that are not a map change nothing. A map without a state keeps the current
    // m_state, but the other fields are still overwritten.
    if (!attributes.isMap()) {
        return;
    }
    const ValueMap& map = attributes.asValueMap();
    if (const int state = map.getInt("state", NO_STATE); state != NO_STATE) {
        m_state = static_cast<DialogState>(state);
    }
    m_fbId = map.getString("fbId");
    m_displayName = map.getString("displayName");
    m_gcName = map.getString("gcName");
    m_hasPaired = map.getBool("hasPaired");
    m_autoLogout = map.getBool("autoLogout");
}

bool LinkDialog::setupPopup() {
    // OK waits for nameArrived. A state of neither kind has no name to wait for, so its branch
    // enables the button directly.
    m_okayButton->setEnabled(false);
    if (isFacebookDialog(m_state)) {
        showFacebookConflict();
    } else if (isGameCenterDialog(m_state)) {
        showPlayGamesConflict();
    } else {
        m_okayButton->setEnabled(true);
    }
    return true;
}

void LinkDialog::showFacebookConflict() {
    m_header->setString(ZVApp::stringForKey("link_header_fb"));
    const char* disclaimer = m_hasPaired ? "link_disclaimer_fb_req_paired" : "link_disclaimer_fb_req_unpaired";
    const bool needsUser = m_state == DialogState::MissingFBAuthForZvKContinue;
    // A missing Facebook login takes its own disclaimer, whatever m_hasPaired says.
    m_disclaimer->setString(ZVApp::stringForKey(needsUser ? "link_disclaimer_fb_req_paired_for_auth" : disclaimer));

    // Here the Facebook user comes first and the account second; the other Facebook states show
    // them the other way round.
    if (m_state == DialogState::WrongFBForZvK) {
        setCaptions("link_label1_fb_to_zvk", "link_label2_any_to_zvk");
        showName(m_name2, m_displayName);
        lookUpFacebookName(m_name1);
        return;
    }
    // Both states that lack a Facebook user share the second caption, though only one of them has
    // a disclaimer of its own.
    const bool userMissing = needsUser || m_state == DialogState::MissingFBForZvKOnContinue;
    setCaptions("link_label1_zvk_to_any", userMissing ? "link_label2_zvk_to_fb_for_auth" : "link_label2_zvk_to_fb");
    showName(m_name1, m_displayName);
    lookUpFacebookName(m_name2);
}

void LinkDialog::showPlayGamesConflict() {
    m_header->setString(ZVPrint::stringWithFormat(ZVApp::stringForKey("link_header_gc").c_str(), "GOOGLE PLAY GAMES"));
    m_disclaimer->setString(
        ZVApp::stringForKey(m_hasPaired ? "link_disclaimer_gpgs_req_paired" : "link_disclaimer_gpgs_req_unpaired"));

    if (m_state == DialogState::WrongGCForZvK) {
        setCaptions("link_label1_zvk_to_any", "link_label2_zvk_to_gpgs");
        showName(m_name1, m_displayName);
        // The name is already known, but it still goes through nameArrived, because that also
        // enables OK.
        nameArrived(m_name2, m_gcName);
        return;
    }
    setCaptions("link_label1_gpgs_to_zvk", "link_label2_any_to_zvk");
    showName(m_name2, m_displayName);
    // The attribute may hold a player ID instead of a name. An ID is looked up first, and OK stays
    // disabled until the answer comes; other text is shown as it is.
    if (isPlayerId(m_gcName)) {
        SocialServices::getInstance()->getNameForId(
            m_gcName, guarded(this, [this](const std::string& name) { nameArrived(m_name1, name); }));
    } else {
        nameArrived(m_name1, m_gcName);
    }
}

void LinkDialog::setCaptions(const char* firstKey, const char* secondKey) {
    m_info1->setString(ZVApp::stringForKey(firstKey));
    m_info2->setString(ZVApp::stringForKey(secondKey));
}

void LinkDialog::lookUpFacebookName(Label* label) {
    const auto answered = [this, label](const FBBasicUserData& user) {
        // A user without a name is shown by the Facebook ID, so that the player can still tell
        // which account is meant.
        nameArrived(label, user.name.empty() ? m_fbId : user.name);
    };
    ZVSocial::getInstance()->getFacebook()->getBasicData(m_fbId, PICTURE_SIZE, PICTURE_SIZE, guarded(this, answered));
}

// Each conflict has to end here, at once or after a lookup, since this is what lets the player
// leave the dialog.
void LinkDialog::nameArrived(Label* label, const std::string& name) {
    showName(label, name);
    m_okayButton->setEnabled(true);
}

void LinkDialog::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender != m_okayButton) {
        return;
    }
    m_okayButton->setEnabled(false);
    RUReredManager::getInstance()->play("se_menu_collapse");
    // The state tells which service to leave. The logout comes before the callback, so whoever is
    // called back finds it already requested.
    if (m_autoLogout && isFacebookDialog(m_state)) {
        ZVSocial::getInstance()->logout();
    } else if (m_autoLogout && isGameCenterDialog(m_state)) {
        SocialServices::getInstance()->logout();
    }
    doCallback(ACKNOWLEDGED);
}
