#pragma once

#include "engine/core/Stage.h"

#include <atomic>
#include <memory>

namespace engine {

/// Base of every counted object. It starts with one reference, which its `create` hands to the autorelease pool,
/// so it lives to the end of the frame unless a `Handle` or a parent holds it.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() const { m_references.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    /// Gives up one reference at the end of the frame. Engine thread only.
    void autorelease() const;
    int getReferenceCount() const { return m_references.load(std::memory_order_relaxed); }

    /// Expires just before the object is destroyed.
    std::weak_ptr<const void> lifeToken() const;
    /// The stage on which this object's timers advance now; `Stage::None` holds them.
    virtual Stage activeStage() const { return Stage::Game; }

private:
    mutable std::atomic<int> m_references{1};
    mutable std::shared_ptr<const void> m_life;
};

/// Releases everything autoreleased so far. The director does it at the end of each step.
void drainAutoreleasePool();

} // namespace engine
