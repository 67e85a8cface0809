/*
 * Moves or changes the cards in the middle of the board and shows beforehand what will happen. A
 * list of cells is drawn up first, arrows are derived from it, a trail of glows announces it, and
 * the manipulation then carries it out. The same list and icons must be handed to each step,
 * because a card's place in the list decides its target, its icon and its delay. All of this works
 * on the one registered table, so registration comes first. Animations run on the cards, and the
 * `done` callback is attached to the card whose turn comes last.
 */
#include "battle/table/BoardEffects.h"

#include "battle/table/Card.h"
#include "battle/table/CardActions.h"
#include "battle/table/CardManager.h"
#include "engine/Engine.h"
#include "shell/effects/ZVActions.h"
#include "shell/util/Utils.h"

#include <algorithm>

using namespace engine;

namespace BoardEffects {

using Mechanics::Behavior;
using Mechanics::Type;

namespace {

/// Retained by hand: it must not be released after the engine has gone, as a static handle would be.
CardManager* s_cardManager = nullptr;

// With five columns this runs back and forth through rows 3, 2 and 1, so that neighbours in the
// list are neighbours on the board. Shifting relies on it: each card moves to the cell listed
// before its own.
constexpr std::array SNAKE = {18, 17, 16, 11, 12, 13, 8, 7, 6};
constexpr std::array CENTER_BLOCK = {6, 7, 8, 11, 12, 13, 16, 17, 18};
constexpr float QUARTER_TURN = 90;

constexpr Vec2 GLOW_OFFSET(1.5f, -1.5f);
constexpr int Z_BEHIND_CARD = -1;
constexpr float TRAIL_STAGGER = 0.25f;
constexpr float FLASH_IN_SECONDS = 0.15f;
constexpr float FLASH_HOLD_SECONDS = 0.1f;
constexpr float FLASH_OUT_SECONDS = 0.1f;
// A quarter of the whole flash: (0.15 + 0.1 + 0.1) / 4 = 0.0875 seconds, by which the icon trails
// its glow.
constexpr float ICON_LAG = (FLASH_IN_SECONDS + FLASH_HOLD_SECONDS + FLASH_OUT_SECONDS) / 4;

// Tags let a running fade be found again on the icon's group; hideIcon looks for its own to avoid
// starting twice.
enum IconActionTag { ICON_FADE_OUT_TAG = 100, ICON_FADE_IN_TAG = 101 };
constexpr float ICON_RESYNC_SECONDS = 0.2f;
constexpr float ICON_CLEAR_SECONDS = 0.1f;

constexpr float MANIPULATION_STEP = 0.4f;
constexpr float SHIFT_SECONDS = 0.5f;
constexpr float WRAP_SECONDS = 1;
constexpr float VEIL_IN_SECONDS = 0.25f;
constexpr float VEIL_HOLD_SECONDS = 0.05f;
constexpr float VEIL_OUT_SECONDS = 0.15f;
constexpr float ARROW_MOVE_SECONDS = 0.2f;
constexpr float ARROW_STAY_SECONDS = 0.35f;
/// From the card's edge to the arrow's centre, in arrow heights.
constexpr float ARROW_INSET = 0.75f;

/// A listed cell that holds a card.
struct Member {
    Card* card;
    int cell;
    /// In the list.
    std::size_t position;
    /// How many times the row has changed up to and including this card.
    int rowChanges;
};

// Cells are numbered row by row. With a board size of 5, cell 13 lies in row 2, column 3.
int rowOf(int cell) {
    return cell / s_cardManager->getBoardSize();
}

int columnOf(int cell) {
    return cell % s_cardManager->getBoardSize();
}

// Empty cells are left out, but position still counts them, so it can index the list and the icons
// made from it. A full snake gives rowChanges 0, 1 and 2 for its three rows; if the middle row is
// empty, the last row gets 1 and no pause is spent on the gap.
std::vector<Member> membersOf(const std::vector<int>& indices) {
    std::vector<Member> members;
    int rowChanges = 0;
    for (std::size_t position = 0; position < indices.size(); ++position) {
        const int cell = indices[position];
        if (Card* card = s_cardManager->getCardAt(Source::Board, cell)) {
            if (!members.empty() && rowOf(members.back().cell) != rowOf(cell)) {
                ++rowChanges;
            }
            members.push_back({card, cell, position, rowChanges});
        }
    }
    return members;
}

// The first card goes to the last listed cell, which closes the cycle. The list must not be empty.
int shiftTarget(const std::vector<int>& indices, std::size_t position) {
    return position == 0 ? indices.back() : indices[position - 1];
}

CardIconMode iconModeFor(Type type, Behavior behavior) {
    if (type == Type::Transform) {
        return behavior == Behavior::Down ? CardIconMode::Minus : CardIconMode::Plus;
    }
    return type == Type::Shift ? CardIconMode::Arrow : CardIconMode::None;
}

/// The arrow's picture points down, and row 0 is at the top.
CardIconData arrowFor(int cell, int target) {
    // From 17 to 18 the column grows, so the arrow is flipped and points right.
    if (rowOf(cell) == rowOf(target)) {
        return {.rotation = QUARTER_TURN, .flipY = columnOf(target) >= columnOf(cell)};
    }
    // From 11 to 16 the row grows, so the arrow stays as drawn, pointing down; from 13 to 8 it is
    // flipped.
    if (columnOf(cell) == columnOf(target)) {
        return {.flipY = rowOf(cell) >= rowOf(target)};
    }
    // Here the arrow points away from the target's column. For the wrap from 18 to 6 that is to
    // the right, the way in which wrapPath sets out.
    return {.rotation = QUARTER_TURN, .flipY = columnOf(cell) >= columnOf(target)};
}

void complete(CallFunc* done) {
    if (done) {
        done->execute();
    }
}

Sprite* addClearSprite(Card* card, const char* frame, const Vec2& position, int zOrder = 0) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(position);
    sprite->setOpacity(0);
    card->addChild(sprite, zOrder);
    return sprite;
}

/// Gives the icon's group, at rest and at this opacity.
Node* setIcon(Card* card, CardIconMode mode, const CardIconData& icon, std::uint8_t opacity) {
    card->setIconMode(mode, icon.rotation, icon.flipX, icon.flipY);
    Node* group = card->getIconGroup();
    // An unfinished hideIcon would otherwise reach its last step and clear the icon that was just
    // set.
    group->stopAllActions();
    group->setOpacity(opacity);
    group->setVisible(!card->getFacedDown());
    return group;
}

void showIcon(Card* card, CardIconMode mode, const CardIconData& icon) {
    const Node* shown = card->getIconGroup();
    // The present opacity is carried over, so an icon that is already visible does not blink when
    // it is set again.
    Node* group = setIcon(card, mode, icon, shown ? shown->getOpacity() : 0);
    group->runAction(ZVActions::generateProportionalFadeVisibilityAction(
        group, ZVActions::FadeActionType::FadeIn, ICON_RESYNC_SECONDS, 0, OPAQUE, ICON_FADE_IN_TAG));
}

void hideIcon(Card* card, float seconds) {
    Node* group = card ? card->getIconGroup() : nullptr;
    // A fade-out in progress is left to finish; restarting it on each call would put off the
    // moment when the icon is cleared.
    if (!group || group->getActionByTag(ICON_FADE_OUT_TAG)) {
        return;
    }
    group->stopAllActions();
    FiniteTimeAction* fade = ZVActions::generateProportionalFadeVisibilityAction(
        group, ZVActions::FadeActionType::FadeOut, seconds, 0, OPAQUE);
    CallFunc* clear = CallFunc::create([card] { card->setIconMode(CardIconMode::None); });
    group->runAction(tagged(Sequence::create(fade, clear), ICON_FADE_OUT_TAG));
}

// The glow's sequence carries the callback, which therefore runs 0.35 seconds after the delay,
// when the flash is over.
void announce(Card* card, CardIconMode mode, const CardIconData& icon, float delay, CallFunc* done) {
    Sprite* glow = addClearSprite(card, "cardglow.png", GLOW_OFFSET + card->getContentSize() / 2, Z_BEHIND_CARD);
    card->setGlow(glow);
    glow->runAction(Sequence::create(DelayTime::create(delay), FadeIn::create(FLASH_IN_SECONDS),
                                     DelayTime::create(FLASH_HOLD_SECONDS), FadeOut::create(FLASH_OUT_SECONDS), done,
                                     RemoveSelf::create()));
    setIcon(card, mode, icon, 0)
        ->runAction(Sequence::create(DelayTime::create(delay + ICON_LAG), FadeIn::create(FLASH_IN_SECONDS)));
}

void transformCard(Card* card, Behavior behavior, float delay, CallFunc* done) {
    FiniteTimeAction* change = nullptr;
    if (!isExemptFromTransform(card, behavior)) {
        const auto value = static_cast<CardValue>(getTransformValue(card, behavior));
        change = CardMutateInstant::create(card->getPokerCard().suit, value);
    }
    // The value changes after the veil's fade-in of 0.25 seconds, so the new face appears under
    // the full overlay. A joker has no change to make but still gets its sequence, since it may be
    // the card that carries `done`.
    card->runAction(Sequence::create(DelayTime::create(delay + VEIL_IN_SECONDS), change, done));

    const Size size = card->getContentSize();
    addClearSprite(card, "card_overlay.png", size / 2)
        ->runAction(Sequence::create(DelayTime::create(delay), FadeIn::create(VEIL_IN_SECONDS),
                                     DelayTime::create(VEIL_HOLD_SECONDS), FadeOut::create(VEIL_OUT_SECONDS),
                                     RemoveSelf::create()));

    const bool up = behavior == Behavior::Up;
    // Created at zero because its resting place depends on its own height, known only once the
    // sprite exists.
    Sprite* arrow = addClearSprite(card, "card_ani_arrow.png", Vec2::ZERO);
    const Vec2 bottom(size.width / 2, arrow->getContentSize().height * ARROW_INSET);
    const Vec2 top(bottom.x, size.height - bottom.y);
    arrow->setFlippedY(!up);
    arrow->setPosition(up ? bottom : top);
    // The parts run side by side: the arrow is opaque after 0.25 seconds, starts to fade at 0.35
    // and is gone at 0.5, when the sprite removes itself.
    Spawn* sweep =
        Spawn::create(FadeIn::create(VEIL_IN_SECONDS), MoveTo::create(ARROW_MOVE_SECONDS, up ? top : bottom),
                      Sequence::create(DelayTime::create(ARROW_STAY_SECONDS), FadeOut::create(VEIL_OUT_SECONDS)));
    arrow->runAction(Sequence::create(DelayTime::create(delay), sweep, RemoveSelf::create()));
}

/// Out to the nearer side, and round the ring to the other end of the snake.
CardManager::Path wrapPath(int cell, int target) {
    const int size = s_cardManager->getBoardSize();
    // From 18 to 6 on a board of 5, column 3 is beyond the middle and gives edge column 4, while
    // target row 1 gives edge row 0. The card passes (3,4), (0,4) and (0,1) before it reaches
    // (1,1).
    const int edgeColumn = columnOf(cell) <= size / 2 ? 0 : size - 1;
    const int edgeRow = rowOf(target) <= size / 2 ? 0 : size - 1;
    return {s_cardManager->getBoardPositionAt(rowOf(cell), edgeColumn),
            s_cardManager->getBoardPositionAt(edgeRow, edgeColumn),
            s_cardManager->getBoardPositionAt(edgeRow, columnOf(target)), s_cardManager->getBoardPositionAt(target)};
}

void shiftCards(const std::vector<Member>& members, const std::vector<int>& indices, float rowDelay, CallFunc* done) {
    for (const Member& member : members) {
        // All cards leave the map before any is put back. Each target is another member's old
        // cell, so taking them out one at a time would remove cards that had just arrived.
        s_cardManager->disown(Source::Board, member.cell);
    }
    // The first card of a row still leaves with the row before, which it joins.
    float delay = 0;
    for (const Member& member : members) {
        const int target = shiftTarget(indices, member.position);
        CallFunc* completion = &member == &members.back() ? done : nullptr;
        // Tests the place in the list, not the first member: when the first listed cell is empty,
        // no card takes the long way round.
        if (member.position == 0) {
            s_cardManager->executeCardMovementTimed(member.card, wrapPath(member.cell, target), nullptr, WRAP_SECONDS,
                                                    delay, completion);
        } else {
            s_cardManager->executeCardMovementTimed(member.card, s_cardManager->getBoardPositionAt(target), nullptr,
                                                    SHIFT_SECONDS, delay, completion);
        }
        // The map is updated here without waiting for the movement's completion callback.
        s_cardManager->mapCardTo(Source::Board, target, member.card);
        // Set after the move, so it applies to the next card. With a row delay of 0.2, the cards
        // from 18, 17, 16 and 11 leave at 0, those from 12, 13 and 8 at 0.2, and those from 7 and
        // 6 at 0.4.
        delay = static_cast<float>(member.rowChanges) * rowDelay;
    }
}

} // namespace

void registerCardManager(CardManager* table) {
    // The new table is retained before the earlier one is released, so registering the same table
    // twice cannot destroy it in between.
    if (table) {
        table->retain();
    }
    if (CardManager* earlier = std::exchange(s_cardManager, table)) {
        earlier->release();
    }
}

void unregisterCardManager(CardManager* table) {
    // A table that has already been replaced must not clear its successor's registration.
    if (table == s_cardManager) {
        registerCardManager(nullptr);
    }
}

std::vector<int> generateIndices(Type type, Behavior behavior, int limit) {
    if (type != Type::Shift && type != Type::Transform) {
        return {};
    }
    // Both lists need the same length, as the conditional expression requires a single array type.
    const auto& cells = type == Type::Shift ? SNAKE : CENTER_BLOCK;
    std::vector<int> indices(cells.begin(), cells.end());
    if (behavior == Behavior::Up) {
        std::ranges::reverse(indices);
    }
    // Random cells are dropped until the limit is met, and the others keep their order. A limit of
    // 0 or less keeps all nine.
    while (limit > 0 && std::ssize(indices) > limit) {
        indices.erase(indices.begin() + Utils::randomInt(0, static_cast<int>(indices.size()) - 1));
    }
    return indices;
}

std::vector<CardIconData> generateCardIconData(Type type, Behavior, const std::vector<int>& indices) {
    if (!s_cardManager || type == Type::None) {
        return {};
    }
    // One entry for each listed cell, empty cells included, so that positions match. Transform
    // leaves them at their defaults, as its plus and minus signs need no direction.
    std::vector<CardIconData> icons(indices.size());
    if (type != Type::Transform) {
        for (const Member& member : membersOf(indices)) {
            icons[member.position] = arrowFor(member.cell, shiftTarget(indices, member.position));
        }
    }
    return icons;
}

// For a shift, the icons must come from the same list, because a shorter one makes at() throw.
// With no type or no cards `done` runs at once; without a table it does not run.
void showManipulationTrail(Type type, Behavior behavior, const std::vector<int>& indices,
                           const std::vector<CardIconData>& icons, CallFunc* done) {
    if (!s_cardManager) {
        return;
    }
    const std::vector<Member> members = membersOf(indices);
    if (type == Type::None || members.empty()) {
        complete(done);
        return;
    }
    const CardIconMode mode = iconModeFor(type, behavior);
    for (const Member& member : members) {
        if (type == Type::Shift) {
            // The trail runs backwards through the list, against the order in which the cards will
            // leave. With nine cards the last starts at 0 and the first at 8 * 0.25 = 2 seconds,
            // so the first carries the callback.
            const auto cardsAfter = static_cast<float>(&members.back() - &member);
            announce(member.card, mode, icons.at(member.position), cardsAfter * TRAIL_STAGGER,
                     &member == &members.front() ? done : nullptr);
        } else {
            // A transform lights up whole rows together, in list order, so here the last member
            // belongs to the latest group.
            announce(member.card, mode, {}, static_cast<float>(member.rowChanges) * TRAIL_STAGGER,
                     &member == &members.back() ? done : nullptr);
        }
    }
}

void resyncEffectIcons(Type type, Behavior behavior, const std::vector<int>& indices,
                       const std::vector<CardIconData>& icons, bool show) {
    if (!s_cardManager || type == Type::None) {
        return;
    }
    for (Source side : {Source::Player1, Source::Player2}) {
        for (Card* card : s_cardManager->getContentsOf(side)) {
            hideIcon(card, ICON_RESYNC_SECONDS);
        }
    }
    // Starts as the whole board; cards that get an icon are taken out, and what remains is
    // cleared. Empty places are harmless, since hideIcon accepts null.
    CardManager::Cards withoutIcon = s_cardManager->getBoardContents();
    if (show) {
        for (const Member& member : membersOf(indices)) {
            showIcon(CardManager::disown(withoutIcon, member.cell), iconModeFor(type, behavior),
                     icons.at(member.position));
        }
    }
    for (Card* card : withoutIcon) {
        hideIcon(card, ICON_RESYNC_SECONDS);
    }
}

void manipulateBoard(Type type, Behavior behavior, const std::vector<int>& indices, CallFunc* done) {
    // Only this overload refreshes the behaviour; the one with a step uses it as given.
    manipulateBoard(type, Mechanics::refreshBehavior(behavior), MANIPULATION_STEP, indices, done);
}

void manipulateBoard(Type type, Behavior behavior, float step, const std::vector<int>& indices, CallFunc* done) {
    if (!s_cardManager) {
        return;
    }
    if (type == Type::None) {
        complete(done);
        return;
    }
    for (Card* card : s_cardManager->getAllCards()) {
        hideIcon(card, ICON_CLEAR_SECONDS);
    }

    const std::vector<Member> members = membersOf(indices);
    // Each row change costs half a step, so the default of 0.4 starts the rows 0.2 seconds apart.
    const float rowDelay = step / 2;
    if (members.empty()) {
        complete(done);
    } else if (type == Type::Shift) {
        shiftCards(members, indices, rowDelay, done);
    } else {
        for (const Member& member : members) {
            transformCard(member.card, behavior, static_cast<float>(member.rowChanges) * rowDelay,
                          &member == &members.back() ? done : nullptr);
        }
    }
}

int getTransformValue(const Card* card, Behavior behavior) {
    const int value = static_cast<int>(card->getPokerCard().value);
    if (card->getPokerCard().isJoker()) {
        return value;
    }
    if (behavior == Behavior::Up) {
        // Wraps at the top: with thirteen cards in a suit, 12 becomes 13 and 13 becomes 13 % 13 +
        // 1 = 1, the ace. The other way, the ace goes to 13.
        return value % PokerCard::CARDS_PER_SUIT + 1;
    }
    return card->getPokerCard().value == CardValue::Ace ? PokerCard::CARDS_PER_SUIT : value - 1;
}

bool isExemptFromTransform(const Card* card, Behavior) {
    // Asked before getTransformValue, which reads the card without a null test.
    return !card || card->getPokerCard().isJoker();
}

} // namespace BoardEffects
