/*
 * Takes the player from the landing page into the game. The controller hands over the chosen
 * account, which m_account and m_asGuest keep across the asynchronous steps that follow. An
 * account with a Facebook id first goes through the Facebook login, with the friends or a link
 * dialog after it; the others go straight to the welcome banner. When the banner has faded,
 * accountLoginFinalize() makes the account active, loads its data and resumes the game. When the
 * login can't go on, the landing's buttons are enabled again.
 */
#include "account/screens/AccountLayer.h"

#include "account/AccountManager.h"
#include "account/screens/AccountFlow.h"
#include "account/screens/AccountMenuController.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "engine/io/KeyValueStore.h"
#include "engine/text/Label.h"
#include "liveops/TriggeredPopupManager.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ScreenFactory.h"
#include "shell/ZVApp.h"
#include "shell/popups/LayerBlocker.h"
#include "social/ZVSocial.h"
#include "tutorial/TutorialLayer.h"

using namespace engine;

namespace {

// A namespace-scope object whose constructor does the work at program start; no other line here
// refers to it.
const ScreenRegistration<AccountLayer> registration(ZVLayerType::Account);

constexpr float BANNER_FONT_SIZE = 30;
constexpr float BANNER_PADDING = 100;
// The frame's rounded ink and gold edge, which the banner keeps whole however small it is.
constexpr float BANNER_EDGE = 32;
/// How far the crest's centre stands above the frame's top edge: enough to keep it off the name's first line.
constexpr float CREST_RISE = 12;
constexpr float BANNER_FADE_IN = 0.5f;
constexpr float BANNER_STAY = 0.7f;
constexpr float BANNER_FADE_OUT = 0.3f;
constexpr float PAUSE_AFTER_BANNER = 0.25f;

// The banner stands over the landing as a popup does: on the same shade, in a frame whose edges keep their width
// however long the name is.
Node* createBanner(const std::string& text) {
    Label* label = Label::createWithTTF(text, AccountFlow::FONT, BANNER_FONT_SIZE, Size::ZERO, TextHAlignment::Center);
    label->setTextColor(Color4B::BLACK);

    Scale9Sprite* frame = Scale9Sprite::createWithSpriteFrameName("account_frame_bg.png");
    const Size whole = frame->getOriginalSize();
    // The insets mark the middle part that stretches, while the 32 units around it keep their
    // size. An image of 200 by 150 gives a middle of 136 by 86; it has to be larger than 64 each
    // way for a middle to remain.
    frame->setCapInsets(Rect(BANNER_EDGE, BANNER_EDGE, whole.width - 2 * BANNER_EDGE, whole.height - 2 * BANNER_EDGE));
    // Leaves 50 on each side of the text, so a text of 220 by 70 gets a frame of 320 by 170. Even
    // an empty text gives 100, more than the two edges of 32 need.
    frame->setPreferredSize(label->getContentSize() + Size(BANNER_PADDING, BANNER_PADDING));

    const Size window = ZVApp::screenSize();
    LayerBlocker* shade = LayerBlocker::create(LayerBlocker::SHADE, window.width, window.height);
    // The banner's origin will stand at the screen's centre, so the shade is moved back by half
    // the window to start at the lower left corner.
    shade->setPosition(-window.width / 2, -window.height / 2);
    shade->setVisible(true);

    Node* banner = Node::create();
    banner->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Children of equal z are drawn in the order they are added: the shade lowest, then the frame,
    // the text and the crest.
    banner->addChild(shade);
    banner->addChild(frame);
    banner->addChild(label);
    // The hero's crest on the frame's top edge makes the card the game's own greeting rather than a bare plate.
    if (Sprite* crest = Sprite::createWithSpriteFrameName("welcome_crest.png")) {
        crest->setPosition(0, frame->getContentSize().height / 2 + CREST_RISE);
        banner->addChild(crest);
    }
    // Without this the fades would change only the banner node, which draws nothing itself, and
    // its children would stay fully opaque.
    banner->setCascadeOpacityEnabled(true);
    return banner;
}

} // namespace

AccountLayer* AccountLayer::create(ZVLayerType type) {
    return createWithType<AccountLayer>(type);
}

bool AccountLayer::init() {
    ServerAPI::API::unlockApis();
    m_controller = AccountMenuController::create(guarded(this, &AccountLayer::accountLoginReturnHandler));
    addChild(m_controller);
    // Ends an earlier social session before the player chooses, so that the chosen account goes
    // through a login of its own.
    ZVSocial::getInstance()->logout();
    return true;
}

void AccountLayer::doResumeAudio() {
    RUReredManager::getInstance()->keepBGM(MusicLabel::WorldMap);
}

void AccountLayer::doLayerStart() {
    ServerAPI::API::unlockApis();
    AccountFlow::allowPopups();
    // A screen left because the session ended may have put up guidance while it faded out; none of it belongs here.
    if (TutorialLayer* guidance = ZVApp::layerManager()->getTutorialLayer()) {
        guidance->reset();
    }
    TriggeredPopupManager* promotions = ZVApp::getTriggeredPopupManager();
    // The flag is cleared before the sequence starts, so a later start of this layer does not
    // launch it again. If a flow is already running the flag stays set, and the next start of the
    // layer tries once more.
    if (promotions->getOnAppLaunch() && !promotions->getIsInTriggeredPopupFlow()) {
        promotions->setOnAppLaunch(false);
        promotions->startTriggeredPopupSequence(TriggeredPopupManager::Placement::AccountOpenGame);
    }
}

void AccountLayer::accountLoginReturnHandler(const std::string& accountId, bool asGuest) {
    // Stored in the layer because the later steps run from callbacks, after this call has
    // returned.
    m_account = AccountSystem::getAccountData(accountId);
    m_asGuest = asGuest;
    if (m_account.facebookId.empty()) {
        showWelcomeBanner(m_account.displayName);
    } else {
        ZVSocial::getInstance()->loginToFacebook(guarded(this, &AccountLayer::facebookLoginHandler),
                                                 ZVSocial::LoginOptions::LoginOnly);
    }
}

void AccountLayer::facebookLoginHandler(bool ok) {
    const auto attributes = [this](LinkDialog::DialogState state) {
        return LinkDialog::makeAttributesForFB(state, m_account.displayName, m_account.facebookId, true, true);
    };
    const Popup::Callback closed = guarded(this, &AccountLayer::linkDialogClosed);
    // Tells whether the chosen account can be entered without Facebook: it needs both an id and a
    // stored token.
    const bool hasCredentials = !m_account.accountId.empty() && !AccountManager::getAccountToken(m_account).empty();

    // A successful login is not enough, as the player may have signed in to Facebook as someone
    // else. If the account holds id 1 and the login yields 2, the next branch shows the dialog for
    // a wrong Facebook account.
    if (ok && ZVSocial::getInstance()->getUserData().id == m_account.facebookId) {
        loadFriends();
    } else if (ok) {
        ZVApp::layerManager()->showPopupNotification(this, Popup::Type::Link, closed,
                                                     attributes(LinkDialog::DialogState::WrongFBForZvKOnContinue));
    } else if (AccountSystem::isActiveAccountSet() || hasCredentials) {
        // Facebook failed, yet there is an active account or one with credentials, so the dialog
        // reports the missing link and the login goes on once it closes.
        LinkDialog::showOrQueue(this, closed, attributes(LinkDialog::DialogState::MissingFBForZvKOnContinue));
    } else {
        // No account to go on with: the player stays on the landing and can choose again.
        m_controller->setButtonsEnabled(true);
    }
    ZVApp::getKontagentManager()->setLastEvent(LastEventNone);
}

void AccountLayer::loadFriends() {
    AccountFlow::showLoading();
    // The callback's flag is ignored on purpose of flow: the banner follows whether or not the
    // friends were loaded.
    ZVSocial::getInstance()->loadFriendsWithProgress(guarded(this, [this](bool) {
        AccountFlow::hideLoading();
        showWelcomeBanner(m_account.displayName);
    }));
}

void AccountLayer::linkDialogClosed(const int& /*result*/) {
    // The dialog's result is not looked at, so closing it in whatever way continues the login.
    showWelcomeBanner(m_account.displayName);
}

void AccountLayer::showWelcomeBanner(const std::string& name) {
    ZVApp::getKontagentManager()->setLastEvent(LastEventNone);
    Node* banner = createBanner(ZVApp::stringForKey("login_welcome") + "\n" + name);
    banner->setPosition(ZVApp::screenCenter());
    banner->setOpacity(0);
    addChild(banner);
    // The steps run one after the other and take 0.5 + 0.7 + 0.3 + 0.25 = 1.75 seconds. The banner
    // is gone from the scene before the account is activated.
    banner->runAction(Sequence::create(FadeIn::create(BANNER_FADE_IN), DelayTime::create(BANNER_STAY),
                                       FadeOut::create(BANNER_FADE_OUT), DelayTime::create(PAUSE_AFTER_BANNER),
                                       RemoveSelf::create(),
                                       CallFunc::create(this, &AccountLayer::accountLoginFinalize)));
}

void AccountLayer::accountLoginFinalize() {
    if (!activateChosenAccount()) {
        AccountFlow::showLoginFailed(this);
        m_controller->setButtonsEnabled(true);
        return;
    }
    ZVApp::getTriggeredPopupManager()->init();
    // The data is loaded after the account has become active and before the game resumes, so that
    // the game opens with this account's state.
    ZVApp::playerData()->loadData();
    ZVApp::layerManager()->resumeGame();
    if (!AccountManager::getAccountToken().empty()) {
        reportLogin();
    }
}

bool AccountLayer::activateChosenAccount() {
    // An account that is already active is kept as it is. A different one is logged out before the
    // chosen one takes its place.
    if (AccountSystem::getActiveAccountId() != m_account.accountId) {
        AccountFlow::logOutIfActive();
        AccountSystem::setActive(m_account.accountId, m_asGuest);
    }
    // Success is read from the resulting state, which covers both the kept account and the newly
    // set one.
    return AccountSystem::isActiveAccountSet();
}

// Relies on the activation being done, because withActiveIds() reads the ids of the active
// account.
void AccountLayer::reportLogin() {
    AccountFlow::withActiveIds(AnalyticsEvent("Login").value(1).subtypes("Account", "Login")).send();
    if (const std::string token = KeyValueStore::getInstance()->getString("devicePushToken"); !token.empty()) {
        ServerAPI::User().syncPushDeviceTokenAsync(token);
    }
    ZVApp::playerData()->setKontagentId(ZVApp::getKontagentManager()->getKontagentId());
}
