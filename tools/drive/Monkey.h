#pragma once

#include "drive/Session.h"
#include "shell/ZVLayerType.h"

#include <deque>
#include <map>
#include <random>

namespace drive {

/// Plays a booted game at random. Now and then it runs an errand: it mostly does the sensible thing until it is some
/// screens further on. It throws Failure when the game no longer answers to anything, or an errand finds no way on.
class Monkey {
public:
    Monkey(Session& game, std::uint64_t seed) : m_game(game), m_random(seed) {}

    void step();
    /// The latest moves, oldest first, as script lines.
    std::string recentMoves() const;
    /// How often it came to each screen.
    std::string travels() const;

private:
    void makeMove();
    void pressButton();
    void pressRareButton();
    void answerDialog();
    void holdThrough(const std::string& line);
    engine::Vec2 anyButton();
    void typeSomething();
    void play(const std::string& line);
    void watchForLife();
    bool noticeChange();
    bool tryEverything();
    void remember(const std::string& line);

    void followErrand();
    void goOn();
    void goOnInBattle();
    void goOnInWorld();
    void goOnInTower();

    int below(int limit) { return static_cast<int>(m_random() % static_cast<unsigned>(limit)); }
    engine::Vec2 anywhere();

    Session& m_game;
    std::mt19937_64 m_random;
    std::deque<std::string> m_moves;
    int m_stepsUntilOnline = 0;
    /// By the names of the button and of its parent.
    std::map<std::string, int> m_presses;
    /// What the screen offered when it last changed, and how long it has been played since.
    std::string m_lastLook;
    double m_unchangedSeconds = 0;

    /// The screen and the tutorial's sequence.
    std::pair<ZVLayerType, int> m_place{};
    std::map<ZVLayerType, int> m_visits;
    /// Places that the errand has yet to leave, and the steps it has spent in this one.
    int m_errandPlaces = 0;
    int m_errandSteps = 0;
};

} // namespace drive
