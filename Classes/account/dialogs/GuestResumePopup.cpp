/*
 * Shows the guest account's summary on one pane and asks on a second one to confirm a new game.
 * Loading sets the fixed texts, and setupPopup fills in the account's figures, equipment and
 * health. A press first makes the buttons ignore touches; it then either answers the callback with
 * a Result or swaps the panes. After a swap, swapAnimDone uses m_showingMain to settle which pane
 * stays, and brings the buttons back.
 */
#include "account/dialogs/GuestResumePopup.h"

#include "account/screens/AccountFlow.h"
#include "data/content/BagData.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "engine/Engine.h"
#include "map/panels/ZoneItem.h"
#include "rurered/RUReredManager.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"
#include "shop/ShopManager.h"

#include <algorithm>

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::GuestResume, &GuestResumePopup::createCCB);

constexpr float FADE_SECONDS = 0.3f;
constexpr float SHRINK_SECONDS = 0.15f;
constexpr float GROW_SECONDS = 0.3f;
// Must outlast both animations: the incoming pane waits 0.15 s and then needs 0.3 s, so it is done
// at 0.45 s, before the buttons return at 0.6 s.
constexpr float SWAP_SECONDS = 0.6f;
constexpr float HIDDEN_PANE_SCALE = 0.8f;
// Just above the landing page's bar. Where the summary's foot would end higher, across one of the page's two big
// buttons, it comes down to here and covers both whole.
constexpr float LOWEST_FOOT = 86;

std::string formatted(const char* key, const std::string& argument) {
    return ZVPrint::stringWithFormat(ZVApp::stringForKey(key).c_str(), argument.c_str());
}

void sendEvent(const char* name, const std::string& accountId, const AccountSummary& summary) {
    AccountFlow::withSummary(AccountFlow::funnelEvent(name, true), accountId, summary).send();
}

// Looks the summary up again, for events sent after the one read in setupPopup is gone.
void sendEvent(const char* name, const std::string& accountId) {
    sendEvent(name, accountId, AccountSystem::getAccountSummary(accountId));
}

/// A guest who has never saved owns nothing, and leaves the record empty.
void loadItem(ZVLoadableData& record, const std::string& id) {
    if (!id.empty()) {
        record.importDataFromPath(ZVApp::getShopManager()->getResourcePathById(id));
    }
}

// Record is the data class that knows the picture for this type of item. Old children are removed
// first, so a second call replaces the tile instead of stacking another on it. If no tile can be
// made, the anchor stays empty.
template <class Record>
void showItem(Node* anchor, ItemType type, const std::string& id) {
    Record record;
    loadItem(record, id);
    anchor->removeAllChildren();
    Sprite* picture = Utils::loadSpriteSafely(record.getTexturePath());
    if (ZoneItem* tile = ZoneItem::createWithData(type, picture, {}, Size::ZERO, false, false)) {
        tile->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        anchor->addChild(tile);
    }
}

} // namespace

void GuestResumePopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_confirmNode->setVisible(false);
    getButtons().finalize();
    m_closeButton->enableExitOnBackButton();
    m_backButton->enableExitOnBackButton();

    m_headerLabel->setString(ZVApp::stringForKey("guest_account_popup_header"));
    m_equipLabel->setString(ZVApp::stringForKey("currently_equipped_with_colon"));
    m_continueLabel->setString(ZVApp::stringForKey("btn_continue"));
    m_newGameLabel->setString(ZVApp::stringForKey("btn_new_game"));
    m_confirmHeaderLabel->setString(ZVApp::stringForKey("btn_new_game"));
    m_confirmBodyLabel->setString(ZVApp::stringForKey("guest_account_confirm_body"));
    m_confirmLabel->setString(ZVApp::stringForKey("btn_im_sure"));
    m_backLabel->setString(ZVApp::stringForKey("btn_no_go_back"));
}

bool GuestResumePopup::setupPopup() {
    const std::string guest = AccountSystem::getGuestAccountId();
    const AccountSummary summary = AccountSystem::getAccountSummary(guest);
    m_guestIdLabel->setString(summary.displayName);
    m_lastPlayedLabel->setString(formatted("last_played_fmt", Utils::getFormattedDateString(summary.lastPlayed, true)));
    m_maxZoneLabel->setString(formatted("max_zone_fmt", summary.highestZone));
    m_gameCenterLabel->setString(formatted("game_center_fmt", summary.hasGameServiceLink ? "Yes" : "No"));
    m_gemLabel->setString(Utils::formatNumber(summary.gems));
    m_coinLabel->setString(Utils::formatNumber(summary.coins));
    showEquipment(summary);
    showHealth(summary);
    // Comes after the content is filled in, and only moves the main pane; the confirmation pane
    // keeps its place.
    standOnTheBar();
    sendEvent("Guest_Popup", guest, summary);
    return true;
}

void GuestResumePopup::standOnTheBar() {
    // The first child is taken for the panel, so the main node must have one, and the order of its
    // children matters. The panel's own origin, turned into world coordinates, gives the height of
    // its foot.
    const Node* panel = m_mainNode->getChildren().front();
    const float foot = panel->convertToWorldSpace(Vec2::ZERO).y;
    if (foot > LOWEST_FOOT) {
        const Node* parent = m_mainNode->getParent();
        // Positions count in the parent's units, so both heights are converted before they are
        // subtracted. A foot at 120 is 34 too high; under a parent drawn at twice its size, that
        // is a drop of 17.
        const float drop =
            parent->convertToNodeSpace(Vec2(0, foot)).y - parent->convertToNodeSpace(Vec2(0, LOWEST_FOOT)).y;
        m_mainNode->setPositionY(m_mainNode->getPositionY() - drop);
    }
}

void GuestResumePopup::showEquipment(const AccountSummary& summary) {
    showItem<WeaponData>(m_weaponAnchor, ItemType::weapon, summary.weapon);
    showItem<ShieldData>(m_shieldAnchor, ItemType::shield, summary.shield);
    // Follows the two tiles, so that they are included: swapPanes fades a whole pane through the
    // opacity of its top node.
    Utils::recursiveSetCascadeOpacity(m_mainNode, true);
}

void GuestResumePopup::showHealth(const AccountSummary& summary) {
    BagData bag;
    loadItem(bag, summary.bag);
    const int capacity = bag.getCapacity();
    // A capacity of 0 gives an empty bar instead of a division by zero. Health of 30 in a bag of
    // 120 fills a quarter, and health above the capacity stops at the full bar.
    const float share = capacity > 0 ? std::clamp(static_cast<float>(summary.health) / capacity, 0.0f, 1.0f) : 0;

    Rect fill = m_healthFill->getTextureRect();
    // Keeps the widest width seen as that of the full bar, because the rectangle is cut below. A
    // bar of 200 at a quarter becomes 50, and a later call must start from 200 again, not from 50.
    m_healthBarWidth = std::max(m_healthBarWidth, fill.size.width);
    fill.size.width = m_healthBarWidth * share;
    // Takes the anchor's offset off the position as the anchor moves to the bottom left, so that
    // cutting the width shortens the bar from its right end. On a later call the offset is zero
    // and the position stays.
    m_healthFill->setPosition(m_healthFill->getPosition() - m_healthFill->getAnchorPointInPoints());
    m_healthFill->setAnchorPoint(Vec2::ZERO);
    m_healthFill->setTextureRect(fill);

    m_totalHealthLabel->setString("/ " + Utils::formatNumber(capacity));
    m_totalHealthLabel->setVisible(true);
    m_healthLabel->setString(Utils::formatNumber(summary.health) + " ");
    m_healthLabel->setVisible(true);
    // The health figure is placed one width of the total to the left of it, so the total's text
    // has to be set before this.
    m_healthLabel->setPositionX(m_totalHealthLabel->getPositionX() - m_totalHealthLabel->getBoundingBox().size.width);
}

void GuestResumePopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    RUReredManager::getInstance()->play("se_decide");
    // Blocks further presses while the callback or a swap is under way. Only swapAnimDone lifts
    // this.
    setBtnEnabled(false);
    if (sender == m_closeButton) {
        doCallback(Closed);
    } else if (sender == m_continueButton) {
        sendEvent("Guest_Continue", AccountSystem::getGuestAccountId());
        doCallback(Continue);
    } else if (sender == m_newGameButton) {
        // Both new-game events report the last active account, while the popup and continue events
        // report the guest.
        sendEvent("Guest_New_Attempt", AccountSystem::getLastActiveAccountId());
        animToConfirmNode();
    } else if (sender == m_confirmButton) {
        sendEvent("Guest_New_Complete", AccountSystem::getLastActiveAccountId());
        doCallback(NewGame);
    } else if (sender == m_backButton) {
        animToMainNode();
    }
}

void GuestResumePopup::setBtnEnabled(const bool& enabled) {
    if (enabled) {
        getButtons().setEnabled(true);
    } else {
        getButtons().setIgnoringTouches(true);
    }
}

void GuestResumePopup::animToConfirmNode() {
    // Set along with the start of the swap, since swapAnimDone reads it when the time is up.
    m_showingMain = false;
    swapPanes(m_mainNode, m_confirmNode);
}

void GuestResumePopup::animToMainNode() {
    m_showingMain = true;
    swapPanes(m_confirmNode, m_mainNode);
}

void GuestResumePopup::swapPanes(Node* outgoing, Node* incoming) {
    outgoing->setVisible(true);
    outgoing->setOpacity(OPAQUE);
    outgoing->runAction(
        Spawn::create(FadeOut::create(FADE_SECONDS), ScaleTo::create(SHRINK_SECONDS, HIDDEN_PANE_SCALE)));

    // Starts out transparent and small, and stays so during the wait. Without the reset, a pane
    // shown before could appear at once over the outgoing one.
    incoming->setVisible(true);
    incoming->setOpacity(0);
    incoming->setScale(HIDDEN_PANE_SCALE);
    incoming->runAction(
        Sequence::create(DelayTime::create(SHRINK_SECONDS),
                         Spawn::create(FadeIn::create(FADE_SECONDS), ScaleTo::create(GROW_SECONDS, 1))));
    scheduleOnce(&GuestResumePopup::swapAnimDone, SWAP_SECONDS);
}

// Until now the outgoing pane was merely transparent; here it is really hidden.
void GuestResumePopup::swapAnimDone(float /*seconds*/) {
    m_mainNode->setVisible(m_showingMain);
    m_confirmNode->setVisible(!m_showingMain);
    setBtnEnabled(true);
}
