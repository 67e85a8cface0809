/*
 * Builds actions out of other actions: one after another, side by side, or repeated. Sequence,
 * spawn and repeat drive their members through `update` with fractions worked out from their own,
 * so a member's own clock plays no part; the endless repeat has no end to measure against and
 * steps its inner action instead. Each composite starts and stops its members itself and notes
 * which are running. Any member call may run a callback that stops or restarts the composite, so
 * its run serial is compared before its state is touched again.
 */
#include "engine/actions/CompositeActions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A member that another composite shares may have been stopped there.
void updateMember(FiniteTimeAction& member, float t) {
    if (member.getTarget()) {
        member.update(t);
    }
}

void stopMember(Action& member) {
    if (member.getTarget()) {
        member.stop();
    }
}

/// Gives the member its last update and stops it. False when a callback has stopped or restarted the owner meanwhile,
/// which must then leave its own state alone.
bool finishMember(const Action& owner, FiniteTimeAction& member) {
    const unsigned serial = owner.getRunSerial();
    updateMember(member, 1);
    if (owner.getRunSerial() != serial) {
        return false;
    }
    stopMember(member);
    return true;
}

} // namespace

Sequence::Sequence(const ActionVector& members) {
    // Null members are skipped, which also lets `reverse` leave out members that have no opposite.
    for (FiniteTimeAction* member : members) {
        if (member) {
            m_members.emplace_back(member);
            m_duration += member->getDuration();
        }
    }
}

Sequence* Sequence::clone() const {
    ActionVector copies;
    for (const auto& member : m_members) {
        copies.push_back(member->clone());
    }
    return withSameTag(create(copies));
}

Sequence* Sequence::reverse() const {
    ActionVector opposites;
    for (auto member = m_members.rbegin(); member != m_members.rend(); ++member) {
        opposites.push_back((*member)->reverse());
    }
    return create(opposites);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStart = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    // The flag is cleared before the call, so a callback that stops the sequence again does not
    // stop the member twice.
    if (std::exchange(m_currentStarted, false)) {
        stopMember(*m_members[m_current]);
    }
    ActionInterval::stop();
}

// One call can finish several members. With members of 1 s and 2 s, t = 0.5 is 1.5 s: the first
// gets its final 1 and is stopped, then the second starts and gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(float t) {
    const float time = t * m_duration;
    while (m_current < m_members.size()) {
        FiniteTimeAction& member = *m_members[m_current];
        const float length = member.getDuration();
        if (!std::exchange(m_currentStarted, true)) {
            member.startWithTarget(m_target);
        }
        // The last member stays open until exactly 1, so that it follows an overshooting ease.
        const bool isLast = m_current + 1 == m_members.size();
        // A length of 0 counts as over, which also keeps it out of the division below.
        const bool isOver = t == 1 || length == 0 || (!isLast && time + TIME_TOLERANCE >= m_currentStart + length);
        if (!isOver) {
            const float fraction = (time - m_currentStart) / length;
            // The tolerance can end a member slightly early, which puts the time just before the
            // next one's start. The first member keeps negative fractions, so that it follows an
            // undershooting ease.
            updateMember(member, m_currentStart > 0 ? std::max(fraction, 0.f) : fraction);
            return;
        }
        // On false the position already belongs to another run, or to none, and must not advance.
        if (!finishMember(*this, member)) {
            return;
        }
        m_currentStarted = false;
        m_currentStart += length;
        ++m_current;
    }
}

Spawn::Spawn(const ActionVector& members) {
    for (FiniteTimeAction* member : members) {
        if (member) {
            m_members.push_back({member});
            m_duration = std::max(m_duration, member->getDuration());
        }
    }
}

Spawn* Spawn::clone() const {
    ActionVector copies;
    for (const Member& member : m_members) {
        copies.push_back(member.action->clone());
    }
    return withSameTag(create(copies));
}

// Members that started together must end together when reversed, so each waits for the time it had
// left over. Of members of 1 s and 3 s, the shorter one's opposite begins after 2 s.
Spawn* Spawn::reverse() const {
    ActionVector opposites;
    for (const Member& member : m_members) {
        opposites.push_back(
            Sequence::create(DelayTime::create(m_duration - member.action->getDuration()), member.action->reverse()));
    }
    return create(opposites);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (Member& member : m_members) {
        member.running = true;
        member.action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (Member& member : m_members) {
        if (std::exchange(member.running, false)) {
            stopMember(*member.action);
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const unsigned serial = getRunSerial();
    const float time = t * m_duration;
    for (Member& member : m_members) {
        // Once a callback has stopped or restarted the spawn, the remaining members are skipped
        // for this call.
        if (!member.running || getRunSerial() != serial) {
            continue;
        }
        const float length = member.action->getDuration();
        // Members shorter than the spawn end on time; those as long as it stay open until exactly
        // 1, to follow an overshooting ease. With lengths of 1 s and 2 s, t = 0.75 is 1.5 s: the
        // first is finished, the second gets 0.75.
        const bool isOver = t == 1 || length == 0 || (length < m_duration && time + TIME_TOLERANCE >= length);
        if (!isOver) {
            updateMember(*member.action, time / length);
        } else if (finishMember(*this, *member.action)) {
            member.running = false;
        }
    }
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return action ? autoreleased<Repeat>(action, times) : nullptr;
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), m_inner(action), m_times(times) {}

Repeat* Repeat::clone() const {
    return withSameTag(create(m_inner->clone(), m_times));
}

Repeat* Repeat::reverse() const {
    return create(m_inner->reverse(), m_times);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_innerStarted = false;
}

void Repeat::stop() {
    if (std::exchange(m_innerStarted, false)) {
        stopMember(*m_inner);
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    // The whole part counts finished rounds and the rest is the fraction of the current one: with
    // 3 rounds, t = 0.5 gives 1.5, so the first round is finished and the second gets 0.5. An ease
    // beyond 0 to 1 is cut off here.
    const double rounds = std::clamp<double>(t, 0, 1) * m_times;
    while (m_completed < m_times) {
        if (!std::exchange(m_innerStarted, true)) {
            m_inner->startWithTarget(m_target);
        }
        if (rounds < m_completed + 1.0) {
            // An ease that runs backwards past the start of this round holds it at 0, as finished
            // rounds are not reopened.
            updateMember(*m_inner, static_cast<float>(std::max(rounds - m_completed, 0.0)));
            return;
        }
        if (!finishMember(*this, *m_inner)) {
            return;
        }
        m_innerStarted = false;
        ++m_completed;
    }
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return action ? autoreleased<RepeatForever>(action) : nullptr;
}

RepeatForever* RepeatForever::clone() const {
    return withSameTag(create(m_inner->clone()));
}

RepeatForever* RepeatForever::reverse() const {
    return create(m_inner->reverse());
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    stopMember(*m_inner);
    Action::stop();
}

void RepeatForever::step(float seconds) {
    // Another composite that shares the inner action may have stopped it since the last frame.
    if (!m_inner->getTarget()) {
        m_inner->startWithTarget(m_target);
    }
    const unsigned serial = getRunSerial();
    m_inner->step(seconds);
    if (getRunSerial() != serial || !m_inner->isDone()) {
        return;
    }
    const float length = m_inner->getDuration();
    // Read before the restart below, which sets the elapsed time back to 0.
    const float overrun = m_inner->getElapsed() - length;
    stopMember(*m_inner);
    m_inner->startWithTarget(m_target);
    // The next round begins where this frame ends. One without a length runs once a frame.
    if (length > TIME_TOLERANCE && overrun > TIME_TOLERANCE && m_target->isRunning()) {
        // With a length of 1 s and 1.25 s elapsed, the new round starts 0.25 s in. After a long
        // frame the remainder drops whole rounds: 2.5 s elapsed leaves 0.5 s.
        m_inner->step(std::fmod(overrun, length));
    }
}

} // namespace engine
