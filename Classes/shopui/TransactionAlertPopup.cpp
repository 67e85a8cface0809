#include "shopui/TransactionAlertPopup.h"

#include "rurered/RUReredManager.h"
#include "shell/LoadingSpinner.h"
#include "shell/popups/PopupFactory.h"
#include "shopui/ShopLook.h"

#include <algorithm>

using namespace engine;
using Popup::AlertType;

namespace {

const AlertRegistration registration(AlertKind::Store, [](AlertType type) {
    TransactionAlertPopup* alert = TransactionAlertPopup::createCCB();
    if (alert) {
        alert->setAlertType(type);
    }
    return alert;
});

/// Failures keep the red ribbon that warns; other news stands on a blue one.
enum class Tone { Plain, Failure };

constexpr const char* PLAIN_RIBBON = "ribbon_blue.png";
/// The spinner stands clear above the line that says what is waited for.
constexpr float SPINNER_LIFT = 84;

struct Wording {
    AlertType type;
    Tone tone;
    const char* header;
    const char* body;
    const char* subHeader = nullptr;
};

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
    if (!key) {
        return;
    }
    const float width = label->getBoundingBox().size.width;
    label->setVisible(true);
    label->setString(ZVApp::stringForKey(key));
    label->setWidth(width);
}

} // namespace

bool TransactionAlertPopup::init() {
    m_type = Popup::Type::Alert;
    return PopupBase::init();
}

void TransactionAlertPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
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
        showSpinner();
    } else if (wording != std::end(WORDINGS)) {
        fill(m_headerLabel, wording->header);
        fill(m_subHeaderLabel, wording->subHeader);
        fill(m_bodyLabel, wording->body);
        auto* ribbon = dynamic_cast<Scale9Sprite*>(m_headerLabel->getParent());
        SpriteFrame* plain = SpriteFrameCache::getInstance()->getSpriteFrameByName(PLAIN_RIBBON);
        if (wording->tone == Tone::Plain && ribbon && plain) {
            ribbon->setSpriteFrame(plain);
        }
        m_btnNode->setVisible(true);
        m_buttonLabel->setString(ZVApp::stringForKey("btn_ok"));
    }
    if (!m_subHeaderLabel->isVisible()) {
        m_bodyLabel->setPositionY(m_subHeaderLabel->getPositionY());
    }
    return true;
}

/// Without a button, a turning spinner shows that the store is being waited for.
void TransactionAlertPopup::showSpinner() {
    if (LoadingSpinner* spinner = LoadingSpinner::create()) {
        spinner->setPosition(m_accessingLabel->getPosition() + Vec2(0, SPINNER_LIFT));
        m_accessingLabel->getParent()->addChild(spinner);
        spinner->startAnimation();
    }
}

void TransactionAlertPopup::buttonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    RUReredManager::getInstance()->play("se_menu_collapse");
    doCallback(ACKNOWLEDGED);
}
