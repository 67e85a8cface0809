/*
 * Builds a row of two or three text buttons in the slots of a ccbi layout and routes their
 * presses. Each choice becomes a button centred in its slot, and its callback is stored under the
 * button's tag, by which buttonPressed finds it again. The init methods only add buttons, so one
 * of them should run once per bar.
 */
#include "account/screens/LoginBar.h"

#include "account/screens/AccountFlow.h"
#include "account/screens/AccountMenu.h"
#include "shell/scenes/GenericCCBLoader.h"

using namespace engine;

namespace {

constexpr float FONT_SIZE_OF_TWO = 30;
constexpr float FONT_SIZE_OF_THREE = 24;
constexpr float LEFT_OF_TWO = 0.25f;
constexpr float RIGHT_OF_TWO = 0.75f;

void widen(Node* slot, float extraWidth, float shareOfBar) {
    slot->setContentSize(Size(slot->getContentSize().width + extraWidth, slot->getContentSize().height));
    slot->setPositionX(slot->getParent()->getContentSize().width * shareOfBar);
}

void addDivider(Node* slot) {
    Sprite* divider = Sprite::createWithSpriteFrameName("login_button_divider.png");
    divider->setAnchorPoint(Vec2(1, 0.5f));
    divider->setPosition(slot->getContentSize().width, slot->getContentSize().height / 2);
    slot->addChild(divider);
}

// Places the arrow from the title's old position, then shifts the title left by half the arrow's
// width to make room. For a centred title 100 wide at x 150 and an arrow 20 wide, the arrow's left
// edge lands at 210 and the title moves to 140.
void addArrow(ZVControlButton* button) {
    Node* title = button->getTitleLabel();
    Sprite* arrow = Sprite::createWithSpriteFrameName("arrow_grey.png");
    const float arrowWidth = arrow->getContentSize().width;
    arrow->setAnchorPoint(Vec2(0, title->getAnchorPoint().y));
    arrow->setPosition(title->getPosition() + Vec2((title->getContentSize().width + arrowWidth) / 2, 0));
    button->addChild(arrow);
    title->setPositionX(title->getPositionX() - arrowWidth / 2);
}

} // namespace

LoginBar* LoginBar::createCCB() {
    return loadScene<LoginBar>("LoginBar.ccbi");
}

void LoginBar::initWith2Buttons(const Choice& left, const Choice& right) {
    // The hidden middle slot's width is shared between the outer two: three slots of 100 in a bar
    // of 300 become two of 150, placed at 75 and 225.
    const float extraWidth = m_node1->getContentSize().width / 2;
    m_node1->setVisible(false);
    widen(m_node0, extraWidth, LEFT_OF_TWO);
    widen(m_node2, extraWidth, RIGHT_OF_TWO);
    // Dividers and buttons take their size from the slot, so both must come after widen.
    addDivider(m_node0);
    addChoice(m_node0, FONT_SIZE_OF_TWO, left, LEFT_TAG);
    addChoice(m_node2, FONT_SIZE_OF_TWO, right, RIGHT_TAG);
}

void LoginBar::initWith3Buttons(const Choice& left, const Choice& middle, const Choice& right) {
    addChoice(m_node0, FONT_SIZE_OF_THREE, left, LEFT_TAG);
    addChoice(m_node1, FONT_SIZE_OF_THREE, middle, MIDDLE_TAG);
    addChoice(m_node2, FONT_SIZE_OF_THREE, right, RIGHT_TAG);
    addDivider(m_node0);
    addDivider(m_node1);
}

void LoginBar::addChoice(Node* slot, float fontSize, const Choice& choice, int tag) {
    m_buttons.push_back(createButton(slot, fontSize, choice.title, tag, choice.withArrow));
    m_callbacks[tag] = choice.callback;
}

ZVControlButton* LoginBar::createButton(Node* parent, float fontSize, const std::string& title, int tag,
                                        bool withArrow) {
    const Size slot = parent->getContentSize();
    ZVControlButton* button = ZVControlButton::create();
    button->setPreferredSize(slot);
    button->setTTFPropertiesForState(AccountFlow::FONT, fontSize, title, Color3B::WHITE, ControlState::Normal);
    button->setLabelAnchorPoint(AccountMenu::TITLE_ANCHOR);
    button->setTag(tag);
    button->setPosition(slot.width / 2, slot.height / 2);
    button->addHandler(this, &LoginBar::buttonPressed);
    button->finalize();
    if (withArrow) {
        addArrow(button);
    }
    parent->addChild(button);
    return button;
}

void LoginBar::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    const auto* button = dynamic_cast<ZVControlButton*>(sender);
    // Disables the row before the callback runs, so that a callback may enable it again itself. A
    // sender of another type enables the row instead.
    setButtonsEnabled(!button);
    if (!button) {
        return;
    }
    // This is a copy, so the function stays alive even if running it destroys the bar and its map.
    // An empty callback is skipped.
    if (const auto callback = m_callbacks[button->getTag()]) {
        callback();
    }
}

void LoginBar::setButtonsEnabled(bool enabled) {
    for (ZVControlButton* button : m_buttons) {
        button->setEnabled(enabled);
    }
}
