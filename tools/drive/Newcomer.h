#pragma once

#include "data/TutorialSequence.h"
#include "drive/Session.h"

#include <functional>
#include <optional>
#include <random>

class TutorialText;

namespace drive {

/// Plays the first-play tutorial through real touches, from wherever it stands. It presses a bubble's button, else
/// touches what an arrow or the spotlight points at, and only where nothing points does it take the obvious way on.
/// It throws Failure when the tutorial stalls, or when a bubble or an arrow leaves the screen.
class Newcomer {
public:
    struct Habits {
        /// Before it obeys, it touches the screen here and there outside the spotlight.
        bool strays = false;
        /// It first answers each piece of guidance with the back key, and declines to leave the game.
        bool backKey = false;
        /// Runs whenever a new piece of guidance has come to rest, before it is obeyed.
        std::function<void()> watcher;
    };

    explicit Newcomer(Session& game) : Newcomer(game, Habits()) {}
    Newcomer(Session& game, Habits habits);

    void playUntil(ZVTutorial::Sequence sequence = ZVTutorial::Sequence::Finished);
    /// `what` finishes the sentence "the tutorial never came to ...".
    void playUntil(const std::function<bool()>& condition, const std::string& what);
    /// Looks once, and does what is called for. After the tutorial that is the way on through the campaign.
    void act();

private:
    /// What the overlay shows.
    struct Guidance {
        std::vector<TutorialText*> bubbles;
        std::vector<engine::Rect> arrows;
        /// The middle of a bubble's button, and the point just beyond an arrow's tip.
        std::optional<engine::Vec2> button;
        std::optional<engine::Vec2> target;
        std::optional<engine::Rect> spotlight;
        bool fading = false;
        bool blocking = false;
    };

    static Guidance readGuidance();
    static void checkPlacement(const Guidance& guidance);
    bool obey(const Guidance& guidance);
    void stray(const Guidance& guidance);
    void touch(engine::Vec2 target);
    void goOn();
    void playBattle();
    void crossZone();
    void enterNextZone();

    Session& m_game;
    Habits m_habits;
    std::mt19937 m_random;
    /// In the current sequence.
    int m_timesObeyed = 0;
    bool m_triedBackKey = false;
    /// Whether a dialog of the host's stood over the game when the back key was last pressed.
    bool m_dialogBeforeBackKey = true;
};

} // namespace drive
