#include "account/dialogs/FBLinkDialog.h"

#include "account/AccountManager.h"
#include "account/dialogs/PanelHeight.h"
#include "rurered/RUReredManager.h"
#include "shell/popups/PopupFactory.h"
#include "social/ZVSocial.h"

using namespace engine;
using LinkResult = ServerAPI::Account::LinkResult;

namespace {

const PopupRegistration registration(Popup::Type::FBLink, &FBLinkDialog::createCCB);

// From the panel's top edge to the first text, under the ribbon; between the texts; from the last text to the OK
// button, and below it.
constexpr float TOP_MARGIN = 79;
constexpr float TEXT_GAP = 20;
constexpr float BUTTON_GAP = 28;
constexpr float BOTTOM_MARGIN = 32;

} // namespace

void FBLinkDialog::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_okayButton->enableExitOnBackButton();
}

bool FBLinkDialog::setupPopup() {
    showName(ZVSocial::getInstance()->getUserData().name);
    AccountManager::getInstance()->tryToLinkFacebookIdAsync(
        guarded(this, [this](const LinkResult& link, AccountManager::ErrorCode) { linkAnswered(link); }));
    return true;
}

void FBLinkDialog::linkAnswered(const LinkResult& link) {
    if (link.result == LinkResult::ACCOUNT_HAS_ANOTHER_ID) {
        showRefusal("The Zavrelik account is\nalready paired with a Facebook\naccount:", link.linkedName);
    } else if (link.result == LinkResult::ID_HAS_ANOTHER_ACCOUNT) {
        showRefusal("This Facebook account is already\npaired with a Zavrelik\naccount:", link.zvkDisplayName);
    } else if (link.isLinked()) {
        ZVSocial::getInstance()->loadFriendsWithProgress({});
    }
    m_okayButton->finalize();
}

void FBLinkDialog::showRefusal(const std::string& reason, const std::string& name) {
    ZVSocial::getInstance()->logout();
    m_headerLabel->setString("Facebook Alert");
    m_topLabel->setString(reason);
    m_bottomLabel->setString("*Facebook support will be disabled\nuntil you log in to your paired\nFacebook account.");
    showName(name);
}

/// The well is there for a name, and would be an empty frame without one.
void FBLinkDialog::showName(const std::string& name) {
    m_nameLabel->setString(name);
    m_stripe->setVisible(!name.empty());
    stackTexts();
}

/// The texts follow each other down the panel, which is as tall as they need, with or without the name's well.
void FBLinkDialog::stackTexts() {
    const float okHeight = m_okayButton->getContentSize().height;
    float textsHeight = m_topLabel->getContentSize().height + TEXT_GAP + m_bottomLabel->getContentSize().height;
    if (m_stripe->isVisible()) {
        textsHeight += m_stripe->getContentSize().height + TEXT_GAP;
    }
    const float height = TOP_MARGIN + textsHeight + BUTTON_GAP + okHeight + BOTTOM_MARGIN;
    account::setPanelHeight(m_bgWindow, m_headerLabel->getParent(), height);

    float top = height / 2 - TOP_MARGIN;
    const auto place = [&top](Node* node, float nodeHeight) {
        node->setPositionY(top - nodeHeight / 2);
        top -= nodeHeight + TEXT_GAP;
    };
    place(m_topLabel, m_topLabel->getContentSize().height);
    if (m_stripe->isVisible()) {
        m_nameLabel->setPositionY(top - m_stripe->getContentSize().height / 2);
        place(m_stripe, m_stripe->getContentSize().height);
    }
    place(m_bottomLabel, m_bottomLabel->getContentSize().height);
    m_okayButton->setPositionY(-height / 2 + BOTTOM_MARGIN + okHeight / 2);
}

void FBLinkDialog::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_okayButton) {
        m_okayButton->setEnabled(false);
        RUReredManager::getInstance()->play("se_menu_collapse");
        doCallback(ACKNOWLEDGED);
    }
}
