/*
 * Plays a battle through the screen by taps and drags, and throws a Failure when it stalls or its
 * state breaks a rule. fight() has awaitTurn() step the game until the player may act, checks the
 * table and takes one action. When no turn comes, answerResult() presses the result's buttons
 * until the layer is gone or a revive puts the battle back in play. The random choices share one
 * generator seeded from the session's options, so an added or dropped draw changes the later ones.
 */
#include "drive/BattleBot.h"

#include "battle/BattleManager.h"
#include "battle/combatant/CharacterData.h"
#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "battleui/BattleLayer.h"
#include "battleui/SpellTray.h"
#include "battleui/result/BattleResult.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "drive/Command.h"
#include "drive/Finding.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialText.h"

#include <set>
#include <sstream>

using namespace engine;

namespace drive {
namespace {

constexpr std::size_t DECK_SIZE = 54;
/// No animation takes nearly this long, nor a turn this many moves.
constexpr int STALL_FRAMES = 60 * Session::FRAMES_PER_SECOND;
constexpr int MOVES_IN_A_STALLED_TURN = 40;
constexpr int FRAMES_BETWEEN_LOOKS = 10;
constexpr double DRAG_SECONDS = 0.3;
/// The table carries a card this far above the finger.
const Vec2 CARRY_OFFSET(0, 78);

void checkRanges(const BattlePlayer& side) {
    const CharacterData& character = *side.getCharacterData();
    if (character.getHealth() < 0 || side.getHealth() > side.getMaxHealth())
        throw Failure(character.getName() + " has a health of " + std::to_string(character.getHealth()));
    if (character.getDefense() < 0 || side.getDefense() > side.getMaxDefense())
        throw Failure(character.getName() + " has a shield of " + std::to_string(character.getDefense()));
}

// The outcome is dropped, so a lost or forfeited battle ends the command just as a won one does.
const Registered<Command> fight({"fight", "", [](Session& game, const Arguments&) { BattleBot(game).fight(); }});

} // namespace

BattleBot::BattleBot(Session& game, Tactics tactics)
    : m_game(game), m_tactics(std::move(tactics)), m_random(game.options().seed) {
    game.until(
        [this] {
            // Looked up again on each try, since the layer may be there before its battle manager
            // is.
            m_layer = ZVApp::layerManager()->activeLayer<BattleLayer*>();
            return m_layer && m_layer->getBattleManager();
        },
        "a battle");
    m_battle = m_layer->getBattleManager();
}

CardManager& BattleBot::table() const {
    return *m_layer->getCardManager();
}

BattlePlayer& BattleBot::self() const {
    return *m_battle->getPlayer(Source::Player1);
}

BattlePlayer& BattleBot::opponent() const {
    return *m_battle->getPlayer(Source::Player2);
}

bool BattleBot::chance(double probability) {
    return std::bernoulli_distribution(probability)(m_random);
}

// The count must be at least 1, as the range includes both ends: 5 gives 0 to 4.
int BattleBot::anyBelow(int count) {
    return std::uniform_int_distribution(0, count - 1)(m_random);
}

bool BattleBot::isOnScreen() const {
    return m_layer && ZVApp::layerManager()->peekTopLayer() == m_layer.get();
}

bool BattleBot::isMyTurn() const {
    return m_battle->getBattleState() == BattleManager::BattleState::WaitingForInput &&
           table().getCurrentMode() == Source::Player1 && !table().isBusy() &&
           !ZVApp::layerManager()->getNotificationTarget();
}

BattleBot::Outcome BattleBot::fight() {
    std::pair<int, int> turn;
    int moves = 0;
    while (true) {
        if (!awaitTurn()) {
            if (const std::optional<Outcome> outcome = answerResult())
                return *outcome;
            continue;
        }
        // The exchange stores the new pair and hands back the old one, so this holds once per
        // change of round or turn. The moves start again from 0, while m_turns keeps growing, also
        // across revives.
        if (const std::pair now(m_battle->getRound(), m_battle->getTurn()); std::exchange(turn, now) != now) {
            ++m_turns;
            moves = 0;
        }
        // The 40th move of a turn still passes; the 41st throws.
        if (++moves > MOVES_IN_A_STALLED_TURN)
            throw Failure("the turn does not end: " + describeBattle());
        checkTable();
        // With a patience of 30, the bot first forfeits on the 31st turn it counts.
        if (m_turns > m_tactics.patience)
            askToForfeit();
        else if (chance(m_tactics.whim))
            blunder();
        else
            move();
    }
}

// False means that the battle is over or its layer is not on top. Running out of time throws
// instead, and the time starts afresh whenever the round or turn changes.
bool BattleBot::awaitTurn() {
    std::tuple<int, int> turn;
    for (int frames = 0; frames < STALL_FRAMES; ++frames) {
        if (!isOnScreen() || m_battle->isBattleOver())
            return false;
        if (frames % FRAMES_BETWEEN_LOOKS == 0)
            dismissBubble();
        if (isMyTurn())
            return true;
        // A paralysed or sleeping player may sit out many turns.
        if (const std::tuple now(m_battle->getRound(), m_battle->getTurn()); std::exchange(turn, now) != now)
            frames = 0;
        idle();
    }
    throw Failure("the battle has stalled: " + describeBattle());
}

void BattleBot::idle() {
    if (m_tactics.watcher)
        m_tactics.watcher();
    // A whim of 0.5 gives each call a chance of 0.05 for a stray touch. Once the battle is over,
    // the step is all that is left.
    if (!chance(m_tactics.whim / FRAMES_BETWEEN_LOOKS) || m_battle->isBattleOver())
        return m_game.step();

    const Vec2 card = table().getCardPositionAt(Source::Player1, anyBelow(CardManager::HAND_SIZE));
    // Of the stray touches 30% go to the pass button; the other 70% are split evenly, 35% tapping
    // a hand card and 35% dragging one to a random cell.
    if (chance(0.3))
        tapButton(self().getSidebarUI()->getPassButton());
    else if (chance(0.5))
        m_game.tap(card);
    else
        carry(card, table().getBoardPositionAt(anyBelow(CardManager::CELL_COUNT)));
}

void BattleBot::dismissBubble() {
    const TutorialLayer* overlay = ZVApp::layerManager()->getTutorialLayer();
    for (Node* child : overlay ? overlay->getChildren() : std::vector<Node*>()) {
        const auto* bubble = dynamic_cast<TutorialText*>(child);
        // A bubble that is still fading in is left for a later look. Returning after the one tap
        // also avoids walking on through children that the tap may have changed.
        if (bubble && bubble->getButton() && bubble->getDisplayedOpacity() == OPAQUE)
            return tapButton(bubble->getButton());
    }
}

/// Nothing when the battle goes on.
std::optional<BattleBot::Outcome> BattleBot::answerResult() {
    Outcome outcome = Outcome::Lost;
    bool reviving = false;
    for (int frames = 0; frames < STALL_FRAMES; frames += FRAMES_BETWEEN_LOOKS) {
        if (!isOnScreen())
            return outcome;
        if (!m_battle->isBattleOver())
            return std::nullopt;
        // Worked out anew on each pass, so that the last value is at hand once the layer has gone.
        // A forfeit counts before a defeated opponent.
        outcome = self().getForfeited() ? Outcome::Forfeited : opponent().defeated() ? Outcome::Won : Outcome::Lost;

        dismissBubble();
        Node* giveUp = findLiveButton(m_battle, "m_forfeitButton");
        // A revive that the tactics do not want is still pressed when there is no button to give
        // up, or when half the stall limit has passed without an end.
        Node* revive = findLiveButton(m_battle, "m_reviveButton");
        // The first, free revive cannot be refused.
        if (revive && (reviving || m_tactics.revives > 0 || !giveUp || frames > STALL_FRAMES / 2)) {
            // One revive may take several presses, but only the first is charged: with 1 left it
            // drops to 0, and reviving keeps the later presses allowed. An unwanted revive may
            // take the number below zero, which still reads as none left.
            m_tactics.revives -= std::exchange(reviving, true) ? 0 : 1;
            tapButton(revive);
        } else {
            for (const char* member : {"m_button", "m_exitButton", "m_forfeitButton"}) {
                if (Node* button = findLiveButton(m_battle, member)) {
                    tapButton(button);
                    break;
                }
            }
        }
        // After the battle's end idle() makes no stray touch; it is called here so that the
        // watcher still runs on each frame.
        for (int frame = 0; frame < FRAMES_BETWEEN_LOOKS && isOnScreen(); ++frame)
            m_battle->isBattleOver() ? idle() : m_game.step();
    }
    throw Failure("the battle does not end: " + describeBattle());
}

// Steps 10 + 5 = 15 frames, so that the table can take in one touch before the next.
void BattleBot::awaitTable() {
    m_game.step(FRAMES_BETWEEN_LOOKS + FRAMES_BETWEEN_LOOKS / 2);
}

void BattleBot::tapButton(Node* button) {
    m_game.tap(middleOf(button));
}

void BattleBot::carry(Vec2 from, Vec2 to) {
    // The finger stops short of the target by the carry offset: to bring a card to a height of 500
    // it goes to 422.
    m_game.drag(from, to - CARRY_OFFSET, DRAG_SECONDS);
}

void BattleBot::place(Source side, int slot, int cell) {
    const Vec2 card = table().getCardPositionAt(side, slot);
    const Vec2 target = table().getBoardPositionAt(cell);
    // The random draw is made only while tap placement is enabled. The first tap raises the card,
    // and the wait lets the table be ready for the second, which places it.
    if (table().getTapPlacementEnabled() && chance(0.5)) {
        m_game.tap(card);
        awaitTable();
        m_game.tap(target);
    } else {
        carry(card, target);
    }
    awaitTable();
}

// Unlike place(), this never chooses taps, so a caller can count on the drag.
void BattleBot::drag(Source side, int slot, int cell) {
    carry(table().getCardPositionAt(side, slot), table().getBoardPositionAt(cell));
    awaitTable();
}

void BattleBot::cast(SpellMode slot) {
    tapButton(self().getTray()->getSpellTray()->getButtonForMode(slot));
}

void BattleBot::useWildCard() {
    tapButton(self().getSidebarUI()->getWildCardButton());
}

void BattleBot::takeBonusCard() {
    tapButton(self().getTrayUI()->getBonusCardButtonData());
    awaitTable();
}

void BattleBot::pass() {
    tapButton(self().getSidebarUI()->getPassButton());
}

void BattleBot::askToForfeit() {
    m_game.tap("launchButton");
    m_game.tap("m_forfeitButton");
    // Waits only for the battle to be over; the result's buttons are left to answerResult().
    m_game.until([this] { return m_battle->isBattleOver(); }, "the question whether to forfeit");
}

void BattleBot::checkTable() const {
    std::vector<Card*> cards = table().getDeck();
    for (const Source place : {Source::Board, Source::Player1, Source::Player2})
        std::ranges::copy(table().getContentsOf(place, true), std::back_inserter(cards));
    // Empty places come as null and must not count as cards.
    std::erase(cards, nullptr);
    // Both counts are needed: with one card lost and another in two places there are still 54
    // pointers, but only 53 different ones.
    if (cards.size() != DECK_SIZE || std::set(cards.begin(), cards.end()).size() != DECK_SIZE)
        throw Failure("a card is lost or lies in two places: " + describeBattle());
    checkRanges(self());
    checkRanges(opponent());
}

std::string BattleBot::describeBattle() const {
    std::ostringstream text;
    text << "round " << m_battle->getRound() << ", turn " << m_battle->getTurn() << ", sequence "
         << static_cast<int>(m_battle->getCurrentSequence()) << ", state "
         << static_cast<int>(m_battle->getBattleState()) << ", table open to " << table().getCurrentMode() << " with "
         << table().getCardsPlaced() << " placed";
    return text.str();
}

} // namespace drive
