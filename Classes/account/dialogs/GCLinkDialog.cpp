/*
 * Pairs the signed-in Play Games player with the active account and shows the outcome. The texts
 * follow from m_state: a step sets it and then calls configureState, which shows either the two
 * detailed texts or a short notice. Loading first asks the server when the account is recorded
 * with a different player. OK in the prompt starts the pairing, and a conflict met there is handed
 * to the Link popup instead of being explained here.
 */
#include "account/dialogs/GCLinkDialog.h"

#include "account/AccountManager.h"
#include "account/dialogs/LinkDialog.h"
#include "account/dialogs/PanelHeight.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/popups/PopupFactory.h"
#include "social/SocialServices.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::GCLink, &GCLinkDialog::createCCB);

// Around a notice: above its text, where the ribbon hangs over the panel's edge; from the text to the OK button; and
// below the button.
constexpr float NOTICE_TOP = 72;
constexpr float NOTICE_GAP = 28;
constexpr float NOTICE_MARGIN = 32;

std::string textFor(const char* key) {
    return GCLinkDialog::addGCName(ZVApp::stringForKey(key));
}

// Runs on both paths that end in a confirmed pairing: the check at loading and the pairing itself.
void startReportingAchievements() {
    SocialServices::getInstance()->setAccountLinked(true);
    SocialServices::getInstance()->retroUnlock();
}

} // namespace

std::string GCLinkDialog::addGCName(std::string text) {
    constexpr std::string_view MARK = "%s";
    constexpr std::string_view NAME = "Google Play Games";
    // The search goes on behind the inserted name, so replaced text is not scanned again. In "Hi
    // %s" the mark at 3 gives way to 17 characters, and the next search starts at 20.
    for (std::size_t at = text.find(MARK); at != std::string::npos; at = text.find(MARK, at + NAME.size())) {
        text.replace(at, MARK.size(), NAME);
    }
    return text;
}

void GCLinkDialog::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    const SocialServices* service = SocialServices::getInstance();
    if (service->isLoggedIn()) {
        m_nameLabel->setString(service->sayMyName());
        const std::string player = service->getID();
        const std::string paired = AccountManager::getInstance()->getData().gameCenterId;
        // An account with no recorded player, or with this very one, goes straight to the prompt.
        // Only a different player is checked with the server first.
        if (!paired.empty() && paired != player) {
            AccountManager::getInstance()->tryToLinkGooglePlayGamesIdAsync(
                player, player,
                guarded(this, [this](const LinkResult& link, AccountManager::ErrorCode) { checkAnswered(link); }));
            // The rest waits for the answer: checkAnswered configures the texts and finalizes the
            // buttons.
            return;
        }
    } else {
        m_state = State::NotSignedIn;
    }
    configureState();
    getButtons().finalize();
    m_okayButton->enableExitOnBackButton();
    m_cancelButton->enableExitOnBackButton();
}

void GCLinkDialog::checkAnswered(const LinkResult& link) {
    // Stored before configureState runs, which shows it when the account has another player.
    m_linkedAccountName = link.linkedName;
    if (link.result == LinkResult::ALREADY_LINKED) {
        startReportingAchievements();
        doCallback();
    } else if (link.result == LinkResult::ACCOUNT_HAS_ANOTHER_ID) {
        m_state = State::AccountHasAnotherPlayer;
    } else if (link.result == LinkResult::ID_HAS_ANOTHER_ACCOUNT) {
        m_state = State::PlayerHasAnotherAccount;
    }
    configureState();
    getButtons().finalize();
}

// Draws the current state, and has to be called after each change of m_state. It hides the Cancel
// button and the details but never shows them again, so no step may lead back to Prompt.
void GCLinkDialog::configureState() {
    m_headerLabel->setString(textFor("link_header_gc"));
    switch (m_state) {
    case State::Prompt:
        showDetails("gc_link_prompt", "gc_link_limit");
        break;
    case State::AccountHasAnotherPlayer:
        m_nameLabel->setString(m_linkedAccountName);
        showDetails("link_already_paired_zvk", "disable_paired_zvk");
        break;
    case State::PlayerHasAnotherAccount:
        showDetails("link_already_paired_gc", "disable_paired_gc");
        break;
    case State::Declined:
        showNotice(textFor("enable_gc"));
        break;
    case State::Paired:
        showNotice(textFor("gc_linked"));
        break;
    case State::Failed:
        showNotice("An unknown error occurred. Please\ncheck your internet connection or\ntry again later.");
        break;
    case State::NotSignedIn:
        showNotice(textFor("gc_disabled"));
        break;
    }
    // Outside the prompt there is nothing left to choose, so OK stands alone in the middle.
    if (m_state != State::Prompt) {
        m_cancelButton->setVisible(false);
        m_okayButton->setPositionX(0);
    }
    // buttonPressed disables the buttons before it changes the state, so a new state has to enable
    // them again.
    getButtons().setEnabled(true);
}

void GCLinkDialog::showDetails(const char* topKey, const char* bottomKey) {
    m_topLabel->setString(textFor(topKey));
    m_bottomLabel->setString(textFor(bottomKey));
}

void GCLinkDialog::showNotice(const std::string& text) {
    m_nameLabel->setVisible(false);
    m_bottomLabel->setVisible(false);
    m_stripe->setVisible(false);
    m_topLabel->setPositionY(0);
    m_topLabel->setString(text);
    // Comes last, because it measures the text that was just set.
    fitNotice();
}

// A notice of a few lines would float in the middle of the tall panel that the pairing's details need. The text stays
// on the dialog's middle line, and the panel reaches from above it down past the OK button.
void GCLinkDialog::fitNotice() {
    // With a text 60 high and a button 40 high, the panel reaches from 102 down to -130. The
    // button's centre lands at -78, so its lower edge at -98 leaves the margin of 32.
    const float textHalf = m_topLabel->getContentSize().height / 2;
    const float buttonHalf = m_okayButton->getContentSize().height / 2;
    const float bottom = -(textHalf + NOTICE_GAP + 2 * buttonHalf + NOTICE_MARGIN);
    account::setPanelSpan(m_bgWindow, m_headerLabel->getParent(), textHalf + NOTICE_TOP, bottom);
    m_okayButton->setPositionY(-(textHalf + NOTICE_GAP + buttonHalf));
}

void GCLinkDialog::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    getButtons().setEnabled(false);
    RUReredManager::getInstance()->play("se_menu_collapse");
    // Cancel does not close the dialog. It leads to the Declined notice, whose OK button then
    // does.
    if (sender == m_cancelButton) {
        m_state = State::Declined;
        // Pairing needs both the prompt and a player who is still signed in; any other press of OK
        // just answers the callback.
        configureState();
    } else if (m_state == State::Prompt && SocialServices::getInstance()->isLoggedIn()) {
        pair();
    } else {
        doCallback();
    }
}

void GCLinkDialog::pair() {
    const SocialServices* service = SocialServices::getInstance();
    AccountManager* account = AccountManager::getInstance();
    const std::string playerName = service->sayMyName();
    // Both names are captured by value, so the answer is explained with the names that were
    // current when the request went out.
    const auto answered = [this, playerName, accountName = account->getDisplayName()](const LinkResult& link,
                                                                                      AccountManager::ErrorCode) {
        pairingAnswered(link, playerName, accountName);
    };
    account->tryToLinkGooglePlayGamesIdAsync(service->getID(), playerName, guarded(this, answered));
}

void GCLinkDialog::pairingAnswered(const LinkResult& link, const std::string& playerName,
                                   const std::string& accountName) {
    using Conflict = LinkDialog::DialogState;
    // The first conflict names the active account, the second the other account that the server
    // reports. Both pass autoLogout as true, so OK in the Link popup logs out of Play Games.
    if (link.result == LinkResult::ACCOUNT_HAS_ANOTHER_ID) {
        handOver(LinkDialog::makeAttributesForGC(Conflict::WrongGCForZvK, accountName, playerName, false, true));
    } else if (link.result == LinkResult::ID_HAS_ANOTHER_ACCOUNT) {
        handOver(LinkDialog::makeAttributesForGC(Conflict::GCLinkedToDifferentZvK, link.zvkDisplayName, playerName,
                                                 false, true));
    } else {
        if (link.isLinked()) {
            startReportingAchievements();
        }
        m_state = link.isLinked() ? State::Paired : State::Failed;
        configureState();
    }
}

// The Link popup gets an empty callback, so its answer does not come back here.
void GCLinkDialog::handOver(const Value& linkDialogAttributes) {
    ZVApp::layerManager()->showPopupNotification(this, Popup::Type::Link, {}, linkDialogAttributes);
    setScheduledToClose(true);
}
