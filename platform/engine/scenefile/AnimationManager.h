#pragma once

#include "engine/scene/Node.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/scenefile/Track.h"

#include <map>
#include <optional>

namespace engine {

/// Plays the named timelines of one loaded scene, one at a time. They advance while the scene's root is running,
/// visible or not.
class AnimationManager : public Ref {
public:
    explicit AnimationManager(Node* root) : m_root(root) {}

    /// Shows the timeline's first moment at once. The delegate is told in a later frame, once, when it has played to
    /// its end; a timeline that this one cuts short is not reported. An unknown name is reported as missing.
    void runAnimationsForSequenceNamed(const std::string& name);
    /// Empty while none runs.
    const std::string& getRunningSequenceName() const { return m_running; }
    bool hasSequence(const std::string& name) const { return m_timelines.contains(name); }
    float getSequenceDuration(const std::string& name) const;

    AnimationManagerDelegate* getDelegate() const;
    /// Not kept alive; a delegate that is a counted object may die first.
    void setDelegate(AnimationManagerDelegate* delegate);

    // For the reader.

    void addTimeline(const std::string& name, float duration, const std::string& next);
    void addTrack(const std::string& timeline, Track track);
    /// Plays without telling the delegate.
    void autoplay(const std::string& name) { start(name, false); }

private:
    struct Timeline {
        float duration = 0;
        std::string next;
        std::vector<Track> tracks;
    };

    void start(std::string name, bool reported);
    void showPresent() const;
    void advance(float seconds);
    void finish();

    WeakHandle<Node> m_root;
    std::map<std::string, Timeline> m_timelines;
    std::string m_running;
    float m_time = 0;
    bool m_reported = false;
    AnimationManagerDelegate* m_delegate = nullptr;
    std::optional<WeakHandle<Ref>> m_countedDelegate;
};

} // namespace engine
