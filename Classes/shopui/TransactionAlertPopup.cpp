/*
 * Builds the alert that reports a store purchase or restore, or that waits while one is processed.
 * The alert type chosen at creation is only stored; setupPopup() later turns it into texts, a
 * ribbon colour and a layout. Loading hides the optional parts, and setupPopup() shows those that
 * the type needs. Then one of two methods shrinks the panel: round the message when there is a
 * button, or round the spinner and its line when there is none. These measure the labels, so they
 * have to run after the texts are filled in.
 */
#include "shopui/TransactionAlertPopup.h"

#include "rurered/RUReredManager.h"
#include "shell/LoadingSpinner.h"
#include "shell/popups/PopupFactory.h"
#include "shopui/ShopLook.h"

#include <algorithm>
#include <limits>
#include <vector>

using namespace engine;
using Popup::AlertType;

namespace {

// Constructing this object hands the factory its maker for the Store kind. The type is set here,
// before setupPopup() reads it, and a popup that fails to load is passed on as null.
const AlertRegistration registration(AlertKind::Store, [](AlertType type) {
    TransactionAlertPopup* alert = TransactionAlertPopup::createCCB();
    if (alert) {
        alert->setAlertType(type);
    }
    return alert;
});

/// Failures keep the red ribbon that warns; other news, and the wait, stand on a blue one.
enum class Tone { Plain, Failure };

constexpr const char* PLAIN_RIBBON = "ribbon_blue.png";
/// The spinner stands clear above the line that says what is waited for.
constexpr float SPINNER_LIFT = 84;
/// With no button, the panel closes up by the button's band.
constexpr float BUTTON_BAND = 130;
/// Parchment left between the message's lines and the ribbon above them or the button below.
constexpr float MESSAGE_MARGIN = 40;

// Looks at direct children only and returns the first match, or null, on which both callers leave
// the layout as it is.
Node* childWithMember(Node* parent, const std::string& member) {
    for (Node* child : parent->getChildren()) {
        if (child->getMemberName() == member) {
            return child;
        }
    }
    return nullptr;
}

// A null subHeader leaves that label hidden, and setupPopup() then moves the body up into its
// place.
struct Wording {
    AlertType type;
    Tone tone;
    const char* header;
    const char* body;
    const char* subHeader = nullptr;
};

// Processing has no row, because setupPopup() handles it by itself. A type that is neither
// Processing nor listed here gets no texts and no button.
constexpr Wording WORDINGS[] = {
    {AlertType::NoConnection, Tone::Failure, "purchase_no_connection", "purchase_no_connection_body"},
    {AlertType::PurchaseCompleted, Tone::Plain, "purchase_completed", "purchase_completed_body"},
    {AlertType::PurchaseCancelled, Tone::Failure, "purchase_cancelled", "purchase_cancelled_body"},
    {AlertType::PurchaseFailed, Tone::Failure, "purchase_failed", "purchase_failed_body"},
    {AlertType::PurchaseFailedStore, Tone::Failure, "purchase_failed", "purchase_failed_body"},
    {AlertType::PurchaseFailedOther, Tone::Failure, "purchase_failed", "purchase_failed_body"},
    {AlertType::StoreNotAvailable, Tone::Failure, "store_not_available", "store_not_available_body"},
    {AlertType::RestoreSucceeded, Tone::Plain, "restore_succeeded", "restore_succeeded_body"},
    {AlertType::RestoreFailed, Tone::Failure, "restore_failed", "restore_failed_body"},
    {AlertType::RestoreUnavailable, Tone::Plain, "restore_unavailable", "restore_unavailable_body",
     "restore_unavailable_sub"},
    {AlertType::PurchaseNotAllowed, Tone::Failure, "purchase_not_allowed", "purchase_not_allowed_body"},
    {AlertType::ProductNotAvailable, Tone::Failure, "purchase_product_not_available",
     "purchase_product_not_available_body"},
    {AlertType::RestoreSucceededAndroid, Tone::Plain, "restore_succeeded_android", "restore_succeeded_body_android"},
};

/// The text wraps at the width that the label has in the scene.
void fill(Label* label, const char* key) {
    // The label stays hidden, as onNodeLoaded() left it.
    if (!key) {
        return;
    }
    // Measured before setString(), since the new text may change the label's box.
    const float width = label->getBoundingBox().size.width;
    label->setVisible(true);
    label->setString(ZVApp::stringForKey(key));
    label->setWidth(width);
}

/// The title's ribbon, under the title.
void showInTone(Label* title, Tone tone) {
    // Failure changes nothing, so the ribbon keeps the picture it has in the scene. The same
    // happens when the parent is no Scale9Sprite or the blue frame is not loaded.
    auto* ribbon = dynamic_cast<Scale9Sprite*>(title->getParent());
    SpriteFrame* plain = SpriteFrameCache::getInstance()->getSpriteFrameByName(PLAIN_RIBBON);
    if (tone == Tone::Plain && ribbon && plain) {
        ribbon->setSpriteFrame(plain);
    }
}

} // namespace

bool TransactionAlertPopup::init() {
    // Set ahead of the base init(), so that the type is already in place while that runs.
    m_type = Popup::Type::Alert;
    return PopupBase::init();
}

void TransactionAlertPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    // Visibility carries meaning from here on: setupPopup() and closeUpRoundTheMessage() test it
    // to learn which parts are in use.
    ShopLook::setVisible({m_headerLabel, m_subHeaderLabel, m_bodyLabel, m_accessingLabel, m_btnNode}, false);
    m_headerLabel->setAlignment(TextHAlignment::Center);
    m_button->enableExitOnBackButton();
    m_button->finalize();
}

bool TransactionAlertPopup::setupPopup() {
    const Wording* wording = std::ranges::find(WORDINGS, m_alertType, &Wording::type);
    if (m_alertType == AlertType::Processing) {
        fill(m_headerLabel, "purchase_processing");
        fill(m_accessingLabel, "purchase_contacting_google_play");
        showInTone(m_headerLabel, Tone::Plain);
        closeUpForTheWait(showSpinner());
    } else if (wording != std::end(WORDINGS)) {
        fill(m_headerLabel, wording->header);
        fill(m_subHeaderLabel, wording->subHeader);
        fill(m_bodyLabel, wording->body);
        showInTone(m_headerLabel, wording->tone);
        m_btnNode->setVisible(true);
        m_buttonLabel->setString(ZVApp::stringForKey("btn_ok"));
    }
    // Has to happen before the panel closes up below, which measures where the body stands.
    if (!m_subHeaderLabel->isVisible()) {
        m_bodyLabel->setPositionY(m_subHeaderLabel->getPositionY());
    }
    if (m_btnNode->isVisible()) {
        closeUpRoundTheMessage();
    }
    return true;
}

void TransactionAlertPopup::closeUpRoundTheMessage() {
    Node* ribbon = m_headerLabel->getParent();
    auto* panel = dynamic_cast<Scale9Sprite*>(childWithMember(ribbon->getParent(), "alertPanel"));
    if (!panel) {
        return;
    }
    // The lines stand in the middle of each label's box.
    float top = -std::numeric_limits<float>::max();
    // The two extremes give way to the first visible label, whatever its position.
    float foot = std::numeric_limits<float>::max();
    std::vector<Label*> lines;
    for (Label* words : {m_subHeaderLabel.get(), m_bodyLabel.get()}) {
        if (words->isVisible()) {
            const float middle = words->getBoundingBox().getMidY();
            // The height of the text, not of the box, which may be taller than its lines.
            const float half = words->getTextSize().height / 2;
            top = std::max(top, middle + half);
            foot = std::min(foot, middle - half);
            lines.push_back(words);
        }
    }
    // Without a visible label, top and foot would still be the extremes and the sizes below would
    // be meaningless.
    if (lines.empty()) {
        return;
    }
    const float roomTop = ribbon->getBoundingBox().getMinY();
    // The button's box is in the space of m_btnNode, so that node's own height is added to compare
    // it with the ribbon.
    const float roomFoot = m_btnNode->getPositionY() + m_button->getBoundingBox().getMaxY();
    // The panel shrinks about its middle, so the middle of the room between the ribbon and the button stays.
    const float spare = std::max(0.0f, (roomTop - roomFoot) - (top - foot) - 2 * MESSAGE_MARGIN);
    // When the message is too tall for its room, spare is 0: the panel keeps its size and the
    // lines are only centred.
    panel->setPreferredSize(panel->getContentSize() - Size(0, spare));
    ribbon->setPositionY(ribbon->getPositionY() - spare / 2);
    m_btnNode->setPositionY(m_btnNode->getPositionY() + spare / 2);
    // The room's edges were read before the shrinking, but their middle has not moved. Both labels
    // get the same lift, which keeps the gap between them: lines centred on 260 in a room centred
    // on 300 go up 40.
    const float lift = (roomTop + roomFoot) / 2 - (top + foot) / 2;
    for (Label* words : lines) {
        words->setPositionY(words->getPositionY() + lift);
    }
}

void TransactionAlertPopup::closeUpForTheWait(Node* spinner) {
    Node* ribbon = m_headerLabel->getParent();
    Node* box = ribbon->getParent();
    auto* panel = dynamic_cast<Scale9Sprite*>(childWithMember(box, "alertPanel"));
    if (!panel) {
        return;
    }
    panel->setPreferredSize(panel->getContentSize() - Size(0, BUTTON_BAND));
    // Half the band, because a panel that shrinks about its middle loses 65 of the 130 at its top.
    ribbon->setPositionY(ribbon->getPositionY() - BUTTON_BAND / 2);
    // Read after the panel and the ribbon have changed, so this is the room that is left.
    const float roomTop = ribbon->getBoundingBox().getMinY();
    const float roomFoot = panel->getBoundingBox().getMinY();
    float top = m_accessingLabel->getBoundingBox().getMaxY();
    if (auto* turning = dynamic_cast<LoadingSpinner*>(spinner); turning && turning->getSprite()) {
        const Rect drawn = turning->getSprite()->getBoundingBox();
        // The sprite's box is in the spinner's space, so it is scaled and shifted into the
        // label's. With the spinner at 200, a scale of 0.5 and a drawn top of 60, the top is 230.
        top = std::max(top, spinner->getPositionY() + drawn.getMaxY() * spinner->getScaleY());
    }
    const float lift = (roomTop + roomFoot) / 2 - (top + m_accessingLabel->getBoundingBox().getMinY()) / 2;
    // The line is moved even when there is no spinner.
    for (Node* part : {static_cast<Node*>(m_accessingLabel), spinner}) {
        if (part) {
            part->setPositionY(part->getPositionY() + lift);
        }
    }
}

/// Without a button, a turning spinner shows that the store is being waited for.
Node* TransactionAlertPopup::showSpinner() {
    LoadingSpinner* spinner = LoadingSpinner::create();
    if (spinner) {
        // Label and spinner share a parent, so the position carries over directly and one lift
        // later moves both alike.
        spinner->setPosition(m_accessingLabel->getPosition() + Vec2(0, SPINNER_LIFT));
        m_accessingLabel->getParent()->addChild(spinner);
        spinner->startAnimation();
    }
    return spinner;
}

void TransactionAlertPopup::buttonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    RUReredManager::getInstance()->play("se_menu_collapse");
    // The same answer goes out whichever alert type was shown.
    doCallback(ACKNOWLEDGED);
}
