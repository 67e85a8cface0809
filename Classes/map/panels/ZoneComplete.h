#pragma once

#include "engine/scene/Node.h"
#include "engine/scenefile/AnimationManager.h"

#include <functional>

class LayerBlocker;
class PostZonePrize;
class ZoneGems;
class ZoneGoals;
class ZoneTotals;
class ZoneUnlocks;

/// Shows a completed zone's results, panel after panel. It records the completion but pays nothing out.
class ZoneComplete : public engine::Node, public engine::AnimationManagerDelegate {
public:
    static ZoneComplete* create();
    bool init() override;

    void start();
    /// Runs one step. A step that waits is continued by exactly one event.
    void next();
    void completedTransitionSequence() { next(); }
    void completedAnimationSequenceNamed(const std::string& /*name*/) override { next(); }
    void blockerTouchCallback();
    void shopTouchCallback();
    void done();

    /// Gets whether the player asked for the shop.
    std::function<void(const bool&)> completionCallback;

private:
    enum Step {
        ShowGems,
        OpenGoals,
        AwaitGoals,
        CloseGoals,
        OpenTotals,
        Tally,
        CloseTotals,
        DealPrizes,
        AwaitPrize,
        FinishPrize,
        OpenUnlocks,
        AwaitUnlocks,
        CloseUnlocks,
        End,
    };

    void addPanel(engine::Node* panel, float scale);
    std::function<void()> continuation();
    void skipTo(Step step);
    static void recordFirstCompletion();

    void showGems();
    void openGoals();
    void openTotals();
    void tally();
    void closeTotals();
    void dealPrizes();
    void openUnlocks();
    void awaitUnlocks();
    void end();

    engine::Handle<ZoneGems> m_gems;
    engine::Handle<ZoneGoals> m_goals;
    engine::Handle<ZoneTotals> m_totals;
    engine::Handle<PostZonePrize> m_prize;
    engine::Handle<ZoneUnlocks> m_unlocks;
    /// Lies under the panels; a touch on it skips the tally.
    engine::Handle<LayerBlocker> m_skipBlocker;
    /// The step that `next` will run.
    int m_step = ShowGems;
    bool m_shopChosen = false;
};
