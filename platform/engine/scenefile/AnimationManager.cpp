/*
 * Plays one named timeline at a time by showing its tracks at the time reached. Starting a
 * timeline puts a timer on the root, which calls advance until the duration is over; finish then
 * starts the follower, if one is named, and tells the delegate. The reader must add a timeline
 * before its tracks, since addTimeline replaces the whole entry, tracks included.
 */
#include "engine/scenefile/AnimationManager.h"

#include "system/Report.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* TIMER = "scene timeline";

} // namespace

void AnimationManager::addTimeline(const std::string& name, float duration, const std::string& next) {
    m_timelines[name] = {std::max(duration, 0.0f), next, {}};
}

void AnimationManager::addTrack(const std::string& timeline, Track track) {
    m_timelines[timeline].tracks.push_back(std::move(track));
}

float AnimationManager::getSequenceDuration(const std::string& name) const {
    return hasSequence(name) ? m_timelines.at(name).duration : 0;
}

AnimationManagerDelegate* AnimationManager::getDelegate() const {
    // A counted delegate that has died yields null; one that is not counted is returned as it was
    // set, so it must outlive its use here.
    return m_countedDelegate && !m_countedDelegate->get() ? nullptr : m_delegate;
}

void AnimationManager::setDelegate(AnimationManagerDelegate* delegate) {
    m_delegate = delegate;
    m_countedDelegate.reset();
    if (auto* counted = dynamic_cast<Ref*>(delegate)) {
        m_countedDelegate = counted;
    }
}

void AnimationManager::runAnimationsForSequenceNamed(const std::string& name) {
    start(name, true);
}

void AnimationManager::start(std::string name, bool reported) {
    if (!m_root) {
        return;
    }
    if (!hasSequence(name)) {
        // It still ends, at once, so that whoever waits for it goes on.
        sys::Report::missing(sys::Report::Missing::SceneMember, "the timeline " + name);
    }
    // The tracks of all timelines are restored, not just those of the one cut short, so that
    // nothing an earlier timeline changed shows through in the new one.
    for (const auto& [otherName, other] : m_timelines) {
        std::ranges::for_each(other.tracks, &Track::restore);
    }
    m_running = std::move(name);
    m_reported = reported;
    m_time = 0;
    showPresent();
    m_root->schedule(TIMER, guarded(this, &AnimationManager::advance));
}

void AnimationManager::showPresent() const {
    if (const auto timeline = m_timelines.find(m_running); timeline != m_timelines.end()) {
        for (const Track& track : timeline->second.tracks) {
            // A long frame may overshoot: at 1.05 seconds into a 1 second timeline the tracks
            // still show second 1.
            track.show(std::min(m_time, timeline->second.duration));
        }
    }
}

void AnimationManager::advance(float seconds) {
    m_time += seconds;
    showPresent();
    // An unknown timeline has duration 0 and so finishes at the first advance.
    if (m_time >= getSequenceDuration(m_running)) {
        finish();
    }
}

void AnimationManager::finish() {
    // Name and flag are copied first, because starting the follower overwrites both members.
    const std::string name = std::exchange(m_running, {});
    const bool reported = m_reported;
    m_root->unschedule(TIMER);
    // The follower starts first, so that a timeline which the delegate starts takes its place.
    if (hasSequence(name) && !m_timelines.at(name).next.empty()) {
        // The follower inherits the flag, so a chain begun by autoplay stays unreported
        // throughout.
        start(m_timelines.at(name).next, reported);
    }
    if (AnimationManagerDelegate* delegate = reported ? getDelegate() : nullptr) {
        // Holds a counted delegate until its callback returns, even if the callback drops the last
        // other reference.
        const Handle<Ref> alive = dynamic_cast<Ref*>(delegate);
        delegate->completedAnimationSequenceNamed(name);
    }
}

} // namespace engine
