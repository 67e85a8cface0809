#pragma once

#include "battle/ai/AIResult.h"
#include "battle/spells/SpellMode.h"
#include "drive/Session.h"

#include <functional>
#include <optional>
#include <random>

class BattleLayer;
class BattleManager;
class BattlePlayer;
class CardManager;
class Spell;

namespace drive {

/// How a bot conducts its battles.
struct Tactics {
    bool castsSpells = true;
    /// How often it pays for a revive before it accepts defeat.
    int revives = 0;
    /// It forfeits a battle that has lasted this many of its turns.
    int patience = 150;
    /// The chance, at each move, of doing something careless instead: an idle spell, a pass, a card taken back,
    /// a touch while the game is busy.
    double whim = 0;
    /// Runs on every frame in which the bot waits for the game.
    std::function<void()> watcher;
};

/// Plays the battle on screen through real touches, and takes it up in whatever state it finds it.
/// It throws Failure when the battle stalls, when a card is lost or doubled, or when health or shield leave their
/// range.
class BattleBot {
public:
    enum class Outcome { Won, Lost, Forfeited };

    /// Waits for a battle to be on screen.
    explicit BattleBot(Session& game, Tactics tactics = {});

    /// Plays to the end, answers the result panels, and returns when the battle screen has gone.
    Outcome fight();

    bool isMyTurn() const;
    /// False when the battle is over instead.
    bool awaitTurn();
    /// Makes one move: a spell, the wild card, two cards or a pass.
    void move();
    /// Plays the two cards that deal the most. False when no two make a hand.
    bool playBestHand();
    /// By taps or by a drag, as chance has it.
    void place(Source side, int slot, int cell);
    void drag(Source side, int slot, int cell);
    void cast(SpellMode slot);
    void useWildCard();
    void takeBonusCard();
    void pass();
    /// Goes through the status book as far as the question whether to leave.
    void askToForfeit();
    void checkTable() const;

    /// How many turns the player has had in fight().
    int turns() const { return m_turns; }
    BattleManager& battle() const { return *m_battle; }
    CardManager& table() const;
    BattlePlayer& self() const;
    BattlePlayer& opponent() const;

private:
    bool chance(double probability);
    int anyBelow(int count);
    bool isOnScreen() const;
    void awaitTable();
    void idle();
    void dismissBubble();
    void tapButton(engine::Node* button);
    void carry(engine::Vec2 from, engine::Vec2 to);
    std::string describeBattle() const;

    AIScenario readTable() const;
    std::optional<AIResult> bestPlayOn(const AIScenario& scenario) const;
    std::optional<AIResult> anyPlayOn(const AIScenario& scenario) const;
    bool isWorthCasting(const Spell& spell, const std::optional<AIResult>& play) const;
    bool castUsefulSpell();
    bool canCast(SpellMode slot) const;
    bool canUseWildCard() const;
    void swapBestCard();
    void tidyUp();
    void blunder();
    std::optional<Outcome> answerResult();

    Session& m_game;
    Tactics m_tactics;
    std::mt19937 m_random;
    engine::WeakHandle<BattleLayer> m_layer;
    engine::WeakHandle<BattleManager> m_battle;
    int m_turns = 0;
};

} // namespace drive
