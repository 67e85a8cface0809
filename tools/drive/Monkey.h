#pragma once

#include "drive/Session.h"

#include <deque>
#include <random>

namespace drive {

/// Plays a booted game at random, and throws Failure when it no longer answers to anything.
class Monkey {
public:
    explicit Monkey(Session& game) : m_game(game), m_random(game.options().seed) {}

    void step();
    /// The latest moves, oldest first, as script lines.
    std::string recentMoves() const;

private:
    void makeMove();
    void pressButton();
    void typeSomething();
    void play(const std::string& line);
    void watchForLife();
    bool noticeChange();
    bool tryEverything();

    int below(int limit) { return static_cast<int>(m_random() % static_cast<unsigned>(limit)); }
    engine::Vec2 anywhere();

    Session& m_game;
    std::mt19937_64 m_random;
    std::deque<std::string> m_moves;
    int m_stepsUntilOnline = 0;
    /// What the screen offered when it last changed, and how long it has been played since.
    std::string m_lastLook;
    double m_unchangedSeconds = 0;
};

} // namespace drive
