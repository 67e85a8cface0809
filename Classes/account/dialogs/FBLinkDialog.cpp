#include "account/dialogs/FBLinkDialog.h"

#include "account/AccountManager.h"
#include "rurered/RUReredManager.h"
#include "shell/popups/PopupFactory.h"
#include "social/ZVSocial.h"

using namespace engine;
using LinkResult = ServerAPI::Account::LinkResult;

namespace {

const PopupRegistration registration(Popup::Type::FBLink, &FBLinkDialog::createCCB);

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
    showName(name);
    m_bottomLabel->setString("*Facebook support will be disabled\nuntil you log in to your paired\nFacebook account.");
}

/// The well is there for a name, and would be an empty frame without one.
void FBLinkDialog::showName(const std::string& name) {
    m_nameLabel->setString(name);
    m_stripe->setVisible(!name.empty());
}

void FBLinkDialog::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_okayButton) {
        m_okayButton->setEnabled(false);
        RUReredManager::getInstance()->play("se_menu_collapse");
        doCallback(ACKNOWLEDGED);
    }
}
