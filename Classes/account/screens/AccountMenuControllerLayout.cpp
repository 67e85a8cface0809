#include "account/screens/AccountMenuController.h"

#include "BuildSettings.h"
#include "account/screens/AccountFlow.h"
#include "account/screens/LoginBar.h"
#include "account/screens/LoginButtons.h"
#include "engine/Engine.h"
#include "engine/io/Device.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVParticleNode.h"

using namespace engine;

namespace {

constexpr float ART_DESIGN_HEIGHT = 1136;
constexpr float LOGO_TOP_MARGIN = 88;
constexpr float GAPS_IN_LOGO_HEIGHT = 20;

constexpr float LEGAL_FONT_SIZE = 20;
constexpr float LEGAL_TOP_MARGIN = 2;
const Color3B LEGAL_COLOR(142, 142, 142);

/// A part of the legal line; x counts from the middle of the screen.
struct LegalPart {
    float x;
    Size size;
};
constexpr float UNDERLINE_THICKNESS = 1;
const LegalPart TERMS_LINK{68, {120, 30}};
const LegalPart PRIVACY_LINK{227, {128, 30}};

ZVControlButton* addLinkButton(Node* page, const LegalPart& link, float y) {
    Scale9Sprite* background = Scale9Sprite::createWithSpriteFrameName("white_pixel.png");
    ZVControlButton* button = ZVControlButton::create(background);
    button->setPreferredSize(link.size);
    button->setOpacity(0);
    background->setOpacity(0);
    button->setSwallowsTouches(true);
    button->setPosition(ZVApp::screenCenter().x + link.x, y);
    page->addChild(button);
    return button;
}

} // namespace

AccountMenuController* AccountMenuController::create(ResultCallback callback) {
    return createObject<AccountMenuController>(std::move(callback));
}

bool AccountMenuController::init() {
    ZVApp::layerManager()->resynchronizeCallable(this);
    m_scale = ZVApp::screenSize().height / ART_DESIGN_HEIGHT;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_common.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(AccountFlow::LANDING_SHEET);
    initArt();

    m_loginBar = LoginBar::createCCB();
    m_loginButtons = LoginButtons::createCCB();
    m_returningPlayer = AccountSystem::doesLastActiveAccountExist();
    if (m_returningPlayer) {
        initWithExistingAccount();
    } else {
        initWithNoAccount();
    }
    const float middle = ZVApp::screenCenter().x;
    m_loginBar->setPosition(middle, 0);
    m_loginButtons->setPosition(middle,
                                m_loginBar->getContentSize().height + m_loginButtons->getContentSize().height / 2);
    addChild(m_loginBar);
    addChild(m_loginButtons);

    initLegalLinks();
    if (m_returningPlayer) {
        AccountFlow::funnelEvent("Login_Screen_Viewed").send();
    }
    return true;
}

void AccountMenuController::initArt() {
    const Vec2 center = ZVApp::screenCenter();
    Sprite* background = Sprite::createWithSpriteFrameName("account_bg.png");
    background->setPosition(center);
    addChild(background);

    Sprite* logo = Sprite::createWithSpriteFrameName("account_logo.png");
    const float logoHeight = logo->getContentSize().height * m_scale;
    const float gap = std::min(LOGO_TOP_MARGIN * m_scale, logoHeight / GAPS_IN_LOGO_HEIGHT);
    const float logoTop = ZVApp::screenSize().height - LOGO_TOP_MARGIN * m_scale + gap;
    logo->setScale(m_scale);
    logo->setPosition(center.x, logoTop - logoHeight / 2);
    addChild(logo);

    Sprite* hero = Sprite::createWithSpriteFrameName("account_char.png");
    const Size heroSize = hero->getContentSize();
    hero->setScale(m_scale);
    hero->setPosition(center.x, logoTop - logoHeight - gap - heroSize.height * m_scale / 2);
    addChild(hero);

    if (ZVParticleNode* particles = ZVParticleNode::createWithEffect("ZV_BG_Landing_01", "Landing page particles")) {
        particles->setPosition(heroSize.width / 2, heroSize.height / 2);
        hero->addChild(particles);
    }
}

void AccountMenuController::initWithExistingAccount() {
    m_loginButtons->initWithData([this] { loginToFacebook(); }, ZVApp::stringForKey("btn_continue"),
                                 [this] { continueOrNewGuest(); }, true);
    m_loginBar->initWith3Buttons({ZVApp::stringForKey("btn_login_to_account"), [this] { showAccountLogin(); }, false},
                                 {ZVApp::stringForKey("btn_play_as_guest"), [this] { playAsGuest(); }, false},
                                 {ZVApp::stringForKey("btn_create_account"), [this] { showAccountCreation(); }, true});
    AccountFlow::funnelEvent("Open_Game").send();
}

void AccountMenuController::initWithNoAccount() {
    m_loginButtons->initWithData([this] { loginToFacebook(); }, ZVApp::stringForKey("btn_play_as_guest"),
                                 [this] { continueOrNewGuest(); }, false);
    m_loginBar->initWith2Buttons({ZVApp::stringForKey("btn_login_to_account"), [this] { showAccountLogin(); }, false},
                                 {ZVApp::stringForKey("btn_create_account"), [this] { showAccountCreation(); }, true});
    AccountFlow::funnelEvent("Open_Game_NewInstall").send();
}

void AccountMenuController::initLegalLinks() {
    const float middle = ZVApp::screenCenter().x;
    const float top = ZVApp::screenSize().height;
    Label* label = Label::createWithTTF(ZVApp::stringForKey("legal_text_on_account"), AccountFlow::FONT,
                                        LEGAL_FONT_SIZE, Size::ZERO, TextHAlignment::Center);
    const float height = label->getContentSize().height;
    label->setLetterColor(LEGAL_COLOR);
    label->setPosition(middle, top - height / 2 - LEGAL_TOP_MARGIN);
    addChild(label);

    // The link words end the legal line; the underline is measured in the typeface, so that it starts under their
    // first letter rather than under the space before it.
    const float textRight = middle + label->getContentSize().width / 2;
    const float linksWidth =
        Label::createWithTTF(ZVApp::stringForKey("legal_links_on_account"), AccountFlow::FONT, LEGAL_FONT_SIZE)
            ->getContentSize()
            .width;
    Sprite* line = Sprite::createWithSpriteFrameName("white_pixel.png");
    line->setScale(linksWidth / line->getContentSize().width, UNDERLINE_THICKNESS / line->getContentSize().height);
    line->setColor(LEGAL_COLOR);
    line->setPosition(textRight - linksWidth / 2, top - height + UNDERLINE_THICKNESS);
    addChild(line);

    addLinkButton(this, TERMS_LINK, top - height / 2)->addHandler(this, &AccountMenuController::tosButtonPressed);
    addLinkButton(this, PRIVACY_LINK, top - height / 2)->addHandler(this, &AccountMenuController::ppButtonPressed);
}

void AccountMenuController::tosButtonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    Device::openURL(settings::TERMS_URL);
}

void AccountMenuController::ppButtonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    Device::openURL(settings::PRIVACY_URL);
}

void AccountMenuController::setButtonsEnabled(bool enabled) {
    m_loginBar->setButtonsEnabled(enabled);
    m_loginButtons->setButtonsEnabled(enabled);
}
