#include "account/screens/AccountMenuButton.h"

#include "account/screens/AccountFlow.h"
#include "account/screens/AccountMenu.h"
#include "engine/Engine.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace {

constexpr float FONT_SIZE = 30;
constexpr float FULL_TURN = 360;
constexpr float TURN_SECONDS = 1;
constexpr unsigned TURNS = 10;

} // namespace

AccountMenuButton* AccountMenuButton::create(const std::string& title, std::function<void()> onPressed) {
    auto* button = autoreleased<AccountMenuButton>(std::move(onPressed));
    return button->init(title) ? button : nullptr;
}

bool AccountMenuButton::init(const std::string& title) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(AccountFlow::LANDING_SHEET);
    m_spinner = Sprite::create("textures/mock/account/loading.png");
    m_spinner->setVisible(false);
    addChild(m_spinner);

    MenuItemImage* item = MenuItemImage::create(Sprite::createWithSpriteFrameName("account_btn_blank.png"),
                                                guarded(this, &AccountMenuButton::pressed));
    const Size size = item->getContentSize();
    item->setPositionX(size.width / 2);
    addChild(Menu::create({item}));
    m_item = item;

    Label* label = Label::createWithTTF(title, AccountFlow::FONT, FONT_SIZE);
    label->setLetterColor(Color3B::BLACK);
    label->setAnchorPoint(AccountMenu::TITLE_ANCHOR);
    label->setPosition(size.width / 2, size.height / 2);
    item->addChild(label);
    m_title = label;
    return true;
}

void AccountMenuButton::pressed(Ref* /*sender*/) {
    if (m_onPressed) {
        m_onPressed();
    }
}

void AccountMenuButton::setBusy(bool busy) {
    m_item->setVisible(!busy);
    m_title->setVisible(!busy);
    m_spinner->setVisible(busy);
    if (busy) {
        m_spinner->runAction(Repeat::create(RotateBy::create(TURN_SECONDS, FULL_TURN), TURNS));
    } else {
        m_spinner->stopAllActions();
    }
}
