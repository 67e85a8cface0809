/*
 * Fills one scene with the content of whichever alert type was set, and reports the same result
 * whether the player presses the button or a timer runs out. Loading hides the optional parts and
 * records the label widths; setupPopup then shows what the type needs and titles the ribbon. The
 * type must therefore be set before setupPopup runs, which the registered factory does right after
 * loading.
 */
#include "shell/popups/GeneralAlertPopup.h"

#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/popups/PopupFactory.h"

using namespace engine;
using Popup::AlertType;

namespace {

// Registers as the program's static objects are built, so the factory needs no call from here. A
// failed load is passed on as null.
const AlertRegistration registration(AlertKind::General, [](AlertType type) {
    GeneralAlertPopup* alert = GeneralAlertPopup::createCCB();
    if (alert) {
        alert->setAlertType(type);
    }
    return alert;
});

constexpr int ACKNOWLEDGED = 1;
constexpr float NOTICE_SECONDS = 2;

// The width is set again with the text so that the new words wrap within the room the scene gave
// the label.
void show(Label* label, const std::string& text, float width) {
    label->setString(text);
    label->setWidth(width);
    label->setVisible(true);
}

} // namespace

void GeneralAlertPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    for (Node* part : std::initializer_list<Node*>{m_headerLabel, m_bodyLabel, m_messageLabel, m_buttonNode}) {
        part->setVisible(false);
    }
    // Measured now, while the labels still have the scene's own text; after setString the box
    // would follow the new words.
    m_headerWidth = m_headerLabel->getBoundingBox().size.width;
    m_bodyWidth = m_bodyLabel->getBoundingBox().size.width;
    m_messageWidth = m_messageLabel->getBoundingBox().size.width;
    m_button->finalize();
    m_button->enableExitOnBackButton();
}

bool GeneralAlertPopup::setupPopup() {
    const bool known = setUpContent();
    // Content comes first, because the ribbon's title depends on whether the header was shown.
    // False means the type has no content here.
    if (known) {
        showRibbonTitle();
    }
    return known;
}

// Every alert stands under a titled ribbon, as the other popups do; those without a header name their subject there.
void GeneralAlertPopup::showRibbonTitle() {
    // Hidden up front, so that an alert with a header, such as NotEnoughCoins, returns below with
    // no ribbon text.
    m_ribbonLabel->setVisible(false);
    if (m_headerLabel->isVisible()) {
        return;
    }
    const char* key = nullptr;
    switch (m_alertType) {
    case AlertType::ZoneNotAvailable:
        key = "alert_zone_not_available_title";
        break;
    case AlertType::BagNotAvailable:
        key = "alert_bag_not_available_title";
        break;
    case AlertType::ShopLockedInTutorial:
        key = "alert_shop_locked_title";
        break;
    default:
        // Leaves before the lookup, so a null key never reaches stringForKey.
        return;
    }
    m_ribbonLabel->setString(ZVApp::stringForKey(key));
    m_ribbonLabel->setVisible(true);
}

bool GeneralAlertPopup::setUpContent() {
    switch (m_alertType) {
    case AlertType::NotEnoughCoins:
        show(m_headerLabel, ZVApp::stringForKey("alert_not_enough_sc_header"), m_headerWidth);
        showBodyWithButton(ZVApp::stringForKey("alert_not_enough_sc_body"));
        return true;
    case AlertType::ZoneNotAvailable:
        showBodyWithButton("Sorry. The selected zone is not available now.");
        return true;
    case AlertType::BagNotAvailable:
        showBodyWithButton(ZVApp::stringForKey("alert_bag_not_available"));
        return true;
    case AlertType::ShopLockedInTutorial:
        showShopLockedNotice();
        return true;
    // Also catches None, the value the type has until setAlertType is called.
    default:
        return false;
    }
}

void GeneralAlertPopup::showBodyWithButton(const std::string& text) {
    show(m_bodyLabel, text, m_bodyWidth);
    m_buttonLabel->setString(ZVApp::stringForKey("btn_ok"));
    m_buttonNode->setVisible(true);
}

void GeneralAlertPopup::showShopLockedNotice() {
    show(m_messageLabel, ZVApp::stringForKey("alert_shop_locked_in_tutorial"), m_messageWidth);
    m_messageLabel->setAlignment(TextHAlignment::Center);

    // The sheet has to be loaded before the icon can be found in it by name. If the icon is still
    // not found, the notice goes on without it.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_common.plist");
    if (Sprite* icon = Sprite::createWithSpriteFrameName("icon_shop_large.png")) {
        // A child's position counts from its parent's lower left corner, so half the size is the
        // middle: a 100 by 80 box gives (50, 40).
        icon->setPosition(m_imageAnchor->getBoundingBox().size / 2);
        m_imageAnchor->addChild(icon);
    }
    // With no button to press, the draining bar tells the player that the notice goes away by itself.
    m_closingTimer->setVisible(true);
    // Shrinks in width alone, and over the same NOTICE_SECONDS as the timer below, so the bar is
    // empty just as the notice closes. Change the two together.
    m_closingBar->runAction(ScaleTo::create(NOTICE_SECONDS, 0, 1));
    scheduleOnce(&GeneralAlertPopup::timerDone, NOTICE_SECONDS);
}

void GeneralAlertPopup::buttonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    // Disabled before reporting, so that a second press cannot report again.
    m_button->setEnabled(false);
    doCallback(ACKNOWLEDGED);
}

void GeneralAlertPopup::timerDone(float /*seconds*/) {
    doCallback(ACKNOWLEDGED);
}
