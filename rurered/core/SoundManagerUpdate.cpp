/*
 * Moves the sound core on by the time since the last call: fades, ducking and starts that wait for
 * a delay or for an old sound to fade out. Group fades go first, so that port volumes sent
 * afterwards already contain the new category and master levels. Each used port then steps its own
 * fades, gives up its ducking share if its voice has stopped, and may start its reserved label.
 * Ducking lowers a category while labels sound; the counter in its fade tells how many of them
 * still need it.
 */
#include "rurered/core/SoundManager.h"

#include <algorithm>
#include <utility>

namespace rurered_private {

using namespace rurered;

void SoundManager::update() {
    m_bridge.update();
    const double now = rurered_sdlib::AudioClockMilliseconds();
    // If the clock steps back, the elapsed time is zero, so fades and delays stand still and do
    // not run backwards.
    const double elapsed = std::max(now - m_lastUpdateTime, 0.0);
    updateGroupFades(elapsed);
    for (SoundPort* port : m_usedPorts) {
        updatePortFades(*port, elapsed);
        // This may be true in many updates in a row, but setDuckingEnd clears the port's mark, so
        // the share is given up once. It comes before the waiting start, so the old voice's end
        // cannot release the ducking of the label started next.
        if (m_bridge.getStatus(port->voice) == rurered_sdlib::PlayerStopped)
            setDuckingEnd(*port);
        updateWaitingStart(*port, elapsed);
    }
    m_lastUpdateTime = now;
}

void SoundManager::updateGroupFades(double elapsed) {
    for (int category = 0; category < getCategoryNum(); ++category) {
        if (_FadeInfo_& fade = m_duckingFades[category]; fade.active) {
            fade.advance(elapsed);
            m_categories[category].duckingLevel = fade.current;
            // The fade volume is handed back unchanged; the call is there to send the volumes
            // again with the new ducking level.
            setCategoryVolumeUpdate(category, m_categories[category].fadeVolume);
        }
    }
    for (int master = 0; master < getMasterNum(); ++master) {
        if (_FadeInfo_& fade = m_masterFades[master]; fade.active) {
            fade.advance(elapsed);
            setMasterVolumeUpdate(master, fade.current);
        }
    }
    for (int category = 0; category < getCategoryNum(); ++category) {
        if (_FadeInfo_& fade = m_categoryFades[category]; fade.active) {
            fade.advance(elapsed);
            setCategoryVolumeUpdate(category, fade.current);
        }
    }
}

void SoundManager::updatePortFades(SoundPort& port, double elapsed) {
    const auto run = [&](_FadeInfo_& fade, auto apply) {
        if (!fade.active)
            return;
        fade.advance(elapsed);
        // The last value is applied before the end action, so a fade to silence is heard to its
        // end before the voice stops.
        apply(fade.current);
        if (!fade.active)
            endFade(port, fade);
    };
    run(port.volumeFade, [&](float volume) { setInstanceVolumeUpdate(port, volume); });
    run(port.panFade, [&](float pan) { setInstancePanUpdate(port, pan); });
    // The cast cuts towards zero: 49.9 cents become 49.
    run(port.pitchFade, [&](float cents) { setInstancePitchUpdate(port, static_cast<int>(cents)); });
}

void SoundManager::endFade(SoundPort& port, _FadeInfo_& fade) {
    switch (fade.endAction) {
    case FadeEnd::Stop:
        m_bridge.stop(port.voice);
        break;
    case FadeEnd::Pause:
        m_bridge.onPause(port.voice);
        break;
    case FadeEnd::StartReserved:
        m_bridge.stop(port.voice);
        // updateWaitingStart runs later in the same update and sees this flag, so the reserved
        // label follows without a gap of one update. A held port stays waiting.
        port.startNow = !port.held;
        break;
    case FadeEnd::Nothing:
        break;
    }
    // setPortVolume refuses changes while an end action is set, so it has to be cleared here.
    fade.endAction = FadeEnd::Nothing;
}

void SoundManager::updateWaitingStart(SoundPort& port, double elapsed) {
    if (port.delayedStart) {
        port.delayLeft -= elapsed;
        // The delay has to fall below zero. With 100 ms and updates 50 ms apart it goes 50, 0,
        // -50, and the label starts on the third.
        if (port.delayLeft < 0.0 && !port.held) {
            port.startNow = true;
            markDuckingToRelease(port);
        }
    }
    if (port.startNow) {
        // Cleared before the start, so the port no longer counts as waiting and the reservation is
        // used once.
        port.startNow = port.reservePending = port.delayedStart = false;
        startVoice(port, port.reservedParams);
    }
}

/// The ducked category starts to fade now; the label itself starts after its ducking delay.
InstanceId SoundManager::playDucking(int labelIndex, SoundPort& port, const Params& params) {
    // The ducking category is used unchecked below, so this is only for labels that have one.
    const Label& label = m_labels[labelIndex];
    port.delayedStart = true;
    port.delayLeft = label.duckingDelay;
    port.reservedLabel = labelIndex;
    port.reservedParams = params;
    // No voice sounds yet, but the port already has to count against the limits of its label,
    // group and category.
    port.state = State::Playing;

    _FadeInfo_& fade = m_duckingFades[label.duckingCategoryIndex];
    const bool isDucked = fade.duckingCount >= 1 || fade.held;
    const float from = isDucked ? fade.current : m_categories[label.duckingCategoryIndex].volume;
    fade.start(from, label.duckedLevel, label.duckingFadeTime);
    // A held ducking takes no share in the count, so its voice's end releases nothing; duckingEnd
    // can lift it.
    if (params.holdDucking)
        fade.held = true;
    else
        ++fade.duckingCount;
    return createInstanceId(labelIndex, port);
}

void SoundManager::markDuckingToRelease(SoundPort& port) {
    if (!port.reservedParams.holdDucking)
        port.duckingToRelease = port.reservedLabel;
}

/// Gives up the port's share, if it has one, in the ducking of a category.
void SoundManager::setDuckingEnd(SoundPort& port) {
    // Taking the label out of the port makes a second call do nothing.
    const int labelIndex = std::exchange(port.duckingToRelease, NoIndex);
    if (!isIndexOf(m_labels, labelIndex))
        return;
    const Label& label = m_labels[labelIndex];
    // With two labels ducking the same category, the first end brings the count from 2 to 1 and
    // the category stays low; the second brings it to 0 and releases it.
    if (label.duckingCategoryIndex != NoIndex && --m_duckingFades[label.duckingCategoryIndex].duckingCount < 1)
        releaseDucking(label.duckingCategoryIndex, label.duckingReleaseTime);
}

// Lifts the ducking whatever the count says, even while suspended. A negative releaseTime means
// the label's own.
int SoundManager::duckingEnd(int labelIndex, int releaseTime) {
    if (!m_running && !m_suspended)
        return WrongState;
    if (!isIndexOf(m_labels, labelIndex))
        return NotFound;
    const Label& label = m_labels[labelIndex];
    if (label.duckingCategoryIndex != NoIndex)
        releaseDucking(label.duckingCategoryIndex, releaseTime < 0 ? label.duckingReleaseTime : releaseTime);
    return Ok;
}

void SoundManager::releaseDucking(int category, int releaseTime) {
    _FadeInfo_& fade = m_duckingFades[category];
    // Starts from the level reached so far, so a release in the middle of the ducking fade makes
    // no jump. 1.0 leaves the volume product unchanged.
    fade.start(m_categories[category].duckingLevel, 1.0f, releaseTime);
    fade.duckingCount = 0;
    fade.held = false;
}

} // namespace rurered_private
