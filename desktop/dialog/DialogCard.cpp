#include "desktop/dialog/DialogCard.h"

#include "desktop/dialog/DialogList.h"
#include "desktop/dialog/DialogParts.h"
#include "engine/Engine.h"
#include "engine/ui/ScrollArea.h"
#include "shell/ZVApp.h"
#include "shell/popups/Shade.h"

#include <algorithm>
#include <cctype>
#include <cmath>

using namespace engine;

namespace desktop {
namespace {

// As dark as the shade behind the game's own popups.
constexpr Color4B SHADE(0, 0, 0, 153);
constexpr Color4B NO_SHADE(0, 0, 0, 0);
// As wide as the game's own alerts, so that a card that comes over one, as the store's does, hides it whole.
constexpr float CARD_WIDTH = 600;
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
// How far past a covered label or button of the game the card reaches, and how far at most each edge moves for them.
constexpr float COVER_MARGIN = 12;
constexpr float FARTHEST_REACH = 64;

/// Where a box of a node's own lies on the screen: the upright box about its corners.
Rect screenBox(const Node& node, const Size& size) {
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(size.width, 0), Vec2(0, size.height), Vec2(size.width, size.height)}) {
        const Vec2 point = node.convertToWorldSpace(corner);
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    return {left, bottom, right - left, top - bottom};
}

/// What the card's edges must not cut in two, as boxes on the screen.
struct Things {
    /// The game's seen words outside buttons, and the buttons that show words.
    std::vector<Rect> words;
    /// The buttons that show only a picture, as a popup's close mark does.
    std::vector<Rect> marks;
};

/// A node drawn at all; its children may be drawn though it is not. One that runs an action, or whose parent does,
/// may be fading in, as a popup does when it comes back after another: it counts as drawn.
bool isDrawn(const Node& node, bool moving) {
    return moving || node.getDisplayedOpacity() > 0;
}

bool shows(const Node& node, bool moving, bool pictures) {
    if (!node.isVisible())
        return false;
    moving = moving || node.getNumberOfRunningActions() > 0;
    if (const auto* label = dynamic_cast<const Label*>(&node);
        label && !label->getString().empty() && isDrawn(node, moving))
        return true;
    if (pictures && (dynamic_cast<const Sprite*>(&node) || dynamic_cast<const Scale9Sprite*>(&node)) &&
        isDrawn(node, moving))
        return true;
    const std::vector<Node*> children = node.getChildren();
    return std::any_of(children.begin(), children.end(),
                       [moving, pictures](const Node* child) { return shows(*child, moving, pictures); });
}

/// The part of the screen where a node lets its children be seen.
Rect shownPart(const Node& node, const Rect& window) {
    if (const auto* scrollArea = dynamic_cast<const ScrollArea*>(&node); scrollArea && scrollArea->isClippingToBounds())
        return window.intersection(screenBox(node, scrollArea->getViewSize()));
    if (dynamic_cast<const ClippingNode*>(&node))
        return window.intersection(screenBox(node, node.getContentSize()));
    return window;
}

void collectThings(const Node& node, Rect window, bool inButton, bool moving, Things& things) {
    if (!node.isVisible())
        return;
    moving = moving || node.getNumberOfRunningActions() > 0;
    const Rect box = screenBox(node, node.getContentSize());
    const bool seen = isDrawn(node, moving) && window.intersectsRect(box);
    if (const auto* label = dynamic_cast<const Label*>(&node);
        label && !label->getString().empty() && seen && !inButton)
        things.words.push_back(box);
    if (!inButton && dynamic_cast<const ControlButton*>(&node)) {
        if (shows(node, moving, false)) {
            inButton = true;
            if (seen)
                things.words.push_back(box);
        } else if (seen && shows(node, moving, true)) {
            things.marks.push_back(box);
        }
    }
    window = shownPart(node, window);
    for (const Node* child : node.getChildren())
        collectThings(*child, window, inButton, moving, things);
}

/// What the card's sides cut stays cut however tall it grows.
bool cutBySides(const Rect& thing, const Rect& edge) {
    return thing.getMinX() < edge.getMinX() || thing.getMaxX() > edge.getMaxX();
}

bool cuts(const Rect& thing, float edge) {
    return thing.getMinY() < edge && thing.getMaxY() > edge;
}

/// How far the card's bottom edge moves down, on the screen, so that it cuts none of the words in two: each is then
/// covered whole or left clear. It stays above the lowest line and moves a short way at most: words that would take
/// it farther stay cut. It leaves the marks below it, and so keeps clear of what stands under them at the screen's
/// foot.
float reachDown(const Things& things, const Rect& card, float lowest) {
    lowest = std::max(lowest, card.getMinY() - FARTHEST_REACH);
    float bottom = card.getMinY();
    for (size_t pass = 0; pass <= things.words.size(); ++pass) {
        bool moved = false;
        for (const Rect& thing : things.words) {
            if (!cutBySides(thing, card) && cuts(thing, bottom) && thing.getMinY() - COVER_MARGIN >= lowest) {
                bottom = thing.getMinY() - COVER_MARGIN;
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    return card.getMinY() - bottom;
}

/// How many words and marks the card's top edge cuts in two when it stands at `top`. Between the ribbon's ends the
/// edge is the ribbon's own, which rises with the card.
int cutsAtTop(const Things& things, const Rect& card, const Rect& ribbon, float top) {
    const float ribbonTop = top + ribbon.getMaxY() - card.getMaxY();
    int count = 0;
    for (const std::vector<Rect>* kind : {&things.words, &things.marks}) {
        for (const Rect& thing : *kind) {
            if (!cutBySides(thing, ribbon))
                count += cuts(thing, ribbonTop);
            else if (!cutBySides(thing, card))
                count += cuts(thing, top);
        }
    }
    return count;
}

/// How far the card's top edge moves up, on the screen, to cut the fewest things in two, as the close mark of a
/// popup underneath: it stops where its edge or its ribbon's covers one whole, stays below the highest line and
/// moves a short way at most. Of the places that cut as few, the lowest.
float reachUp(const Things& things, const Rect& card, const Rect& ribbon, float highest) {
    highest = std::min(highest, card.getMaxY() + FARTHEST_REACH);
    const float ribbonRise = ribbon.getMaxY() - card.getMaxY();
    float best = card.getMaxY();
    int fewest = cutsAtTop(things, card, ribbon, best);
    for (const std::vector<Rect>* kind : {&things.words, &things.marks}) {
        for (const Rect& thing : *kind) {
            for (const float top : {thing.getMaxY() + COVER_MARGIN, thing.getMaxY() + COVER_MARGIN - ribbonRise}) {
                if (top <= card.getMaxY() || top > highest)
                    continue;
                const int count = cutsAtTop(things, card, ribbon, top);
                if (count < fewest || (count == fewest && top < best)) {
                    best = top;
                    fewest = count;
                }
            }
        }
    }
    return best - card.getMaxY();
}

} // namespace

bool DialogCard::init() {
    if (!initWithColor(NO_SHADE))
        return false;
    // A shade of the game's kind, which gives way to none in the game's scene: the dialog comes above them all.
    if (m_dialog.shaded) {
        if (Shade* shade = Shade::create(SHADE, getContentSize()))
            addChild(shade, -1);
    }
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    if (m_dialog.seconds > 0)
        scheduleUpdate();

    const std::vector<Node*> sections = makeSections();
    float height = TOP_MARGIN + BOTTOM_MARGIN - GAP;
    for (const Node* section : sections)
        height += section->getBoundingBox().size.height + GAP;
    const Size screen = getContentSize();
    // A short screen draws the card smaller, as it draws the game's own popups, and a tall card shrinks to fit.
    const float scale =
        std::min(ZVApp::measureScreen(screen, 0).designScalar, (screen.height - 2 * SCREEN_MARGIN) / height);

    // A card that would cut one of the game's buttons or lines in two, leaving half of it peeking out, reaches
    // over it whole instead, its sections in the middle of the room so won.
    Things things;
    if (const Node* game = Director::getInstance()->getRunningScene())
        collectThings(*game, Rect(Vec2::ZERO, screen), false, false, things);
    const Rect natural(screen.width / 2 - CARD_WIDTH * scale / 2, screen.height / 2 - height * scale / 2,
                       CARD_WIDTH * scale, height * scale);
    // The ribbon stands on its middle a little below the card's top edge, and the top rises only as far as the
    // ribbon stays on the screen.
    const Size ribbonSize = RIBBON_SIZE * scale;
    const Rect ribbon(screen.width / 2 - ribbonSize.width / 2,
                      natural.getMaxY() - RIBBON_DROP * scale - ribbonSize.height / 2, ribbonSize.width,
                      ribbonSize.height);
    const float above = reachUp(things, natural, ribbon, screen.height - (ribbon.getMaxY() - natural.getMaxY()));
    const float below = reachDown(things, natural, SCREEN_MARGIN);

    Node* card = makeCard(sections, height + (above + below) / scale, (above + below) / 2 / scale);
    card->setPosition(screen.width / 2, screen.height / 2 + (above - below) / 2);
    card->setScale(scale * ENTRANCE_SCALE);
    card->runAction(EaseBackOut::create(ScaleTo::create(ENTRANCE_SECONDS, scale)));
    addChild(card);
    return true;
}

Node* DialogCard::makeCard(const std::vector<Node*>& sections, float height, float roomAbove) {
    Node* card = parts::slice("panel_parchment.png", {CARD_WIDTH, height});
    float top = height - TOP_MARGIN - roomAbove;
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
    Node* ribbon = parts::slice(parts::framed("ribbon", m_dialog.ribbon), RIBBON_SIZE);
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
