#include "desktop/dialog/DialogCard.h"

#include "desktop/dialog/DialogList.h"
#include "desktop/dialog/DialogParts.h"
#include "engine/Engine.h"

#include <algorithm>
#include <cctype>
#include <cmath>

using namespace engine;

namespace desktop {
namespace {

// As dark as the shade behind the game's own popups.
constexpr Color4B SHADE(0, 0, 0, 153);
constexpr Color4B NO_SHADE(0, 0, 0, 0);
constexpr float CARD_WIDTH = 560;
constexpr float INNER_WIDTH = 480;
constexpr float TOP_MARGIN = 68;
constexpr float BOTTOM_MARGIN = 44;
constexpr float GAP = 24;
constexpr float SCREEN_MARGIN = 48;
constexpr float PICTURE_SIDE = 200;
constexpr float TALLEST_BODY = 360;
constexpr float TALLEST_LIST = 500;
constexpr float WIDEST_BUTTON = 220;
constexpr Size RIBBON_SIZE(480, 84);
constexpr float RIBBON_DROP = 10;
constexpr float TITLE_WIDTH = 374;
constexpr float TITLE_LIFT = 5;
constexpr float ENTRANCE_SECONDS = 0.18f;
constexpr float ENTRANCE_SCALE = 0.85f;

} // namespace

bool DialogCard::init() {
    if (!initWithColor(m_dialog.shaded ? SHADE : NO_SHADE))
        return false;
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    if (m_dialog.seconds > 0)
        scheduleUpdate();

    Node* card = makeCard();
    const float scale = std::min(1.f, (getContentSize().height - 2 * SCREEN_MARGIN) / card->getContentSize().height);
    card->setPosition(getContentSize() / 2);
    card->setScale(scale * ENTRANCE_SCALE);
    card->runAction(EaseBackOut::create(ScaleTo::create(ENTRANCE_SECONDS, scale)));
    addChild(card);
    return true;
}

Node* DialogCard::makeCard() {
    const std::vector<Node*> sections = makeSections();
    float height = TOP_MARGIN + BOTTOM_MARGIN - GAP;
    for (const Node* section : sections)
        height += section->getBoundingBox().size.height + GAP;

    Node* card = parts::slice("panel_parchment.png", {CARD_WIDTH, height});
    float top = height - TOP_MARGIN;
    for (Node* section : sections) {
        section->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
        section->setPosition(CARD_WIDTH / 2, top);
        top -= section->getBoundingBox().size.height + GAP;
        card->addChild(section);
    }
    Node* ribbon = makeRibbon();
    ribbon->setPosition(CARD_WIDTH / 2, height - RIBBON_DROP);
    card->addChild(ribbon);
    return card;
}

std::vector<Node*> DialogCard::makeSections() {
    if (m_dialog.seconds > 0) {
        m_countdown = parts::text({}, parts::TextStyle::Note);
        showCountdown();
    }
    std::vector<Node*> sections = {parts::picture(m_dialog.picture, PICTURE_SIDE), makeBody(), makeList(), m_countdown,
                                   makeButtons()};
    std::erase(sections, nullptr);
    return sections;
}

Node* DialogCard::makeBody() const {
    if (m_dialog.body.empty())
        return nullptr;
    Label* body = parts::text(m_dialog.body, parts::TextStyle::Body);
    body->setAlignment(TextHAlignment::Center);
    body->setWidth(INNER_WIDTH);
    body->setFitSize({0, TALLEST_BODY});
    return body;
}

Node* DialogCard::makeList() {
    if (m_dialog.rows.empty())
        return nullptr;
    std::function<void(int)> onChoice;
    if (m_dialog.onRow)
        onChoice = guarded(this, [this](int row) { report(m_dialog.onRow, row); });
    auto* list = createInit<DialogList>(m_dialog.rows, INNER_WIDTH, TALLEST_LIST, onChoice);
    auto* holder = Node::create();
    holder->setContentSize(list->getViewSize());
    holder->addChild(list);
    return holder;
}

Node* DialogCard::makeButtons() {
    const int count = static_cast<int>(m_dialog.buttons.size());
    if (count == 0)
        return nullptr;
    const float pitch = std::min(WIDEST_BUTTON + GAP, (INNER_WIDTH + GAP) / count);
    auto* row = Node::create();
    for (int index = 0; index < count; ++index) {
        ControlButton* button = parts::button(m_dialog.buttons[index], pitch - GAP);
        button->addHandler(this, [this, index](Ref*, ControlEvent) { report(m_dialog.onButton, index); });
        button->setPosition(pitch * (index + 0.5f), button->getContentSize().height / 2);
        row->setContentSize({pitch * count, button->getContentSize().height});
        row->addChild(button);
    }
    return row;
}

Node* DialogCard::makeRibbon() const {
    Node* ribbon = parts::slice("ribbon_blue.png", RIBBON_SIZE);
    std::string capitals = m_dialog.title;
    for (char& letter : capitals)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    Label* title = parts::text(capitals, parts::TextStyle::Title);
    title->setFitSize({TITLE_WIDTH, 0});
    title->setPosition(RIBBON_SIZE.width / 2, RIBBON_SIZE.height / 2 + TITLE_LIFT);
    ribbon->addChild(title);
    return ribbon;
}

void DialogCard::update(float seconds) {
    m_dialog.seconds -= seconds;
    if (m_dialog.seconds > 0)
        showCountdown();
    else
        report(m_dialog.onButton, Dialog::TIMED_OUT);
}

void DialogCard::showCountdown() {
    m_countdown->setString("Back to the game in " + std::to_string(static_cast<int>(std::ceil(m_dialog.seconds))));
}

void DialogCard::onKeyPressed(KeyCode, Event* event) {
    event->stopPropagation();
}

void DialogCard::onKeyReleased(KeyCode, Event* event) {
    event->stopPropagation();
    if (m_dialog.backButton != Dialog::NO_BUTTON)
        report(m_dialog.onButton, m_dialog.backButton);
}

void DialogCard::report(const std::function<void(int)>& callback, int choice) {
    if (!std::exchange(m_reported, true) && callback)
        callback(choice);
}

} // namespace desktop
