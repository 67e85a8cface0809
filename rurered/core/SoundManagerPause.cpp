/*
 * Pauses and unpauses sounds, singly or by label, category or master, and silences the ports for a
 * suspend. The pause calls end in pausePort, which goes by whether the sound still waits to start
 * and by the device layer's status of its voice. A pause with a fade leaves the voice playing in
 * state Pausing and hands the real pause to the fade's end action. savedVolume carries the level
 * from a pause or suspend to the return, and resumePending tells resume which ports to wake.
 */
#include "rurered/core/SoundManager.h"

#include <algorithm>

namespace rurered_private {

using namespace rurered;
using rurered_sdlib::PlayerPaused;
using rurered_sdlib::PlayerPlaying;

namespace {

constexpr int SuspendFadeTime = 50;
constexpr int ResumeFadeTime = 500;

/// Only a playing port is at, or on its way to, a volume worth coming back to.
void saveVolume(SoundPort& port) {
    // A fade-in caught at 0.3 on its way to 0.8 saves 0.8, so the sound does not come back at the
    // halfway level.
    if (port.state == SoundPort::State::Playing)
        port.savedVolume = port.volumeFade.active ? port.volumeFade.target : port.instanceVolume;
}

} // namespace

int SoundManager::pause(InstanceId id, bool pause, const Params& params) {
    return withInstance(id, [&](SoundPort& port) { return pausePort(port, pause, params); });
}

int SoundManager::pauseLabel(int label, bool pause, const Params& params) {
    const int error = checkIndex(m_labels, label);
    return error ? error : pausePorts(portsOfLabel(label), pause, params);
}

int SoundManager::pauseCategory(int category, bool pause, const Params& params) {
    const int error = checkIndex(m_categories, category);
    return error ? error : pausePorts(portsOfCategory(category), pause, params);
}

int SoundManager::pauseMaster(int master, bool pause, const Params& params) {
    const int error = checkIndex(m_masters, master);
    return error ? error : pausePorts(portsOfMaster(master), pause, params);
}

int SoundManager::pauseAll(bool pause, const Params& params) {
    return m_running ? pausePorts(anyPort, pause, params) : WrongState;
}

int SoundManager::pausePorts(const PortTest& which, bool pause, const Params& params) {
    forEachPort(which, [&](SoundPort& port) { pausePort(port, pause, params); });
    return Ok;
}

int SoundManager::pausePort(SoundPort& port, bool pause, const Params& params) {
    if (port.isWaiting()) {
        pauseWaitingStart(port, pause);
        return Ok;
    }
    // A sound that is on its way out goes on stopping; an unpause would otherwise bring it back.
    if (!port.isOccupied())
        return WrongState;
    const int status = m_bridge.getStatus(port.voice);
    if (pause)
        return status == PlayerPlaying ? pauseVoice(port, params) : WrongState;
    // During a pause fade the voice still plays, so the port's state has to tell it from a sound
    // that is simply playing.
    const bool isPausedOrPausing = status == PlayerPaused || (status == PlayerPlaying && port.state != State::Playing);
    return isPausedOrPausing ? unpauseVoice(port, params) : WrongState;
}

void SoundManager::pauseWaitingStart(SoundPort& port, bool pause) {
    port.held = pause;
    port.state = pause ? State::Paused : State::Playing;
    // startNow is set only when a reservation is pending and the fade no longer carries
    // StartReserved, so that no fade end is left to start the sound.
    port.startNow = !pause && port.reservePending && port.volumeFade.endAction != FadeEnd::StartReserved;
}

int SoundManager::pauseVoice(SoundPort& port, const Params& params) {
    // Must come before the state changes, as saveVolume acts only on a Playing port. A second
    // pause during the fade therefore keeps the first saved level.
    saveVolume(port);
    const int fadeTime = params.useVolume ? params.fadeOutTime : m_labels[port.label].pauseFadeTime;
    port.volumeFade.startIfTimed(port.instanceVolume, 0.0f, fadeTime, FadeEnd::Pause);
    startPanAndPitchFades(port, params, FadeEnd::Pause);
    port.state = port.isFading() ? State::Pausing : State::Paused;
    return port.isFading() ? Ok : m_bridge.onPause(port.voice);
}

int SoundManager::unpauseVoice(SoundPort& port, const Params& params) {
    const int fadeTime = params.useVolume ? params.fadeInTime : m_labels[port.label].unpauseFadeTime;
    const float volume = params.useVolume && isValidVolume(params.volume) ? params.volume : port.savedVolume;
    const float from = port.state == State::Pausing ? port.volumeFade.current : 0.0f;
    _FadeInfo_& fade = port.volumeFade;
    // The step is worked out from 0, then current goes back to where the pause fade had got. For a
    // volume of 0.8 in 1000 ms the step is 0.0008, so a sound caught at 0.4 arrives after 500 ms.
    fade.startIfTimed(0.0f, volume, fadeTime);
    fade.current = from;
    port.instanceVolume = fade.active ? from : port.savedVolume;

    // Has to be in place before startPanAndPitchFades, which fades from port.pan. It is skipped
    // when no pan fade will follow.
    if (params.usePan && params.panFadeTime >= 1 && isValidPan(params.panStart))
        port.pan = params.panStart;
    if (params.usePitch && params.pitchFadeTime >= 1 && isValidPitch(params.pitchStart))
        port.pitch = params.pitchStart;
    startPanAndPitchFades(port, params, FadeEnd::Nothing);

    sendVolume(port);
    port.state = State::Playing;
    return m_bridge.offPause(port.voice);
}

void SoundManager::startPanAndPitchFades(SoundPort& port, const Params& params, FadeEnd endAction) {
    const float pan = params.usePan ? validPan(port, params.panTarget) : params.panTarget;
    const int pitch = params.usePitch ? validPitch(port, params.pitchTarget) : params.pitchTarget;
    port.panFade.startIfTimed(port.pan, pan, params.panFadeTime, endAction);
    port.pitchFade.startIfTimed(static_cast<float>(port.pitch), static_cast<float>(pitch), params.pitchFadeTime,
                                endAction);
}

void SoundManager::suspend() {
    if (!m_running)
        return;
    for (SoundPort* port : m_usedPorts)
        suspendPort(*port);
    m_running = false;
    m_suspended = true;
}

void SoundManager::suspendPort(SoundPort& port) {
    _FadeInfo_& fade = port.volumeFade;
    if (port.isWaiting()) {
        // held is read before pauseWaitingStart sets it, so a start that the caller had paused
        // stays paused after resume.
        port.resumePending = !port.held;
        pauseWaitingStart(port, true);
        // Falling steps are negative, so min picks the faster one. From 0.8 the suspend step is
        // -0.016 per millisecond, while a fade already falling by 0.02 keeps its pace.
        fade.step = std::min(fade.step, -fade.current / SuspendFadeTime);
    } else if (m_bridge.isPlaying(port.voice)) {
        port.resumePending = port.state == State::Playing;
        saveVolume(port);
        fade.start(port.instanceVolume, 0.0f, SuspendFadeTime, fade.active ? fade.endAction : FadeEnd::Pause);
        port.state = State::Pausing;
    }
}

void SoundManager::resume() {
    if (m_running)
        return;
    m_running = true;
    m_suspended = false;
    for (SoundPort* port : m_usedPorts) {
        if (port->resumePending)
            resumePort(*port);
    }
    // Starts the clock afresh, so that the time spent suspended does not count as elapsed.
    m_lastUpdateTime = rurered_sdlib::AudioClockMilliseconds();
}

void SoundManager::resumePort(SoundPort& port) {
    port.resumePending = false;
    if (port.isWaiting()) {
        pauseWaitingStart(port, false);
        return;
    }
    // The voice may have ended meanwhile. Such a port is left as it is, for controllStopInstance
    // to free.
    const int status = m_bridge.getStatus(port.voice);
    if (status != PlayerPlaying && status != PlayerPaused)
        return;
    port.instanceVolume = 0.0f;
    port.volumeFade.start(0.0f, port.savedVolume, ResumeFadeTime);
    sendVolume(port);
    m_bridge.offPause(port.voice);
    port.state = State::Playing;
}

} // namespace rurered_private
