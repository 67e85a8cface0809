/*
 * Starts sounds on ports and stops them. play gets a port from portControll and then goes one of
 * three ways: a reservation behind a sound that fades out in the same port, the ducking path, or
 * an immediate start. On the last, createInstanceId must run before startVoice, which finds its
 * label through the port. The stop calls end in stopPort, which keeps the position for labels that
 * resume and then fades or stops the voice.
 */
#include "rurered/core/SoundManager.h"

namespace rurered_private {

using namespace rurered;

InstanceId SoundManager::play(int label, const Params& params) {
    if (checkIndex(m_labels, label) != Ok)
        return 0;
    bool reuse = false;
    SoundPort* const port = portControll(label, reuse);
    if (!port)
        return 0;
    // Comes after portControll, which may stop an older instance of the same label and so store a
    // fresh position.
    if (params.resetPosition)
        m_labels[label].rememberedPosition = 0;

    if (reuse)
        return playReserve(label, *port, params);
    if (m_labels[label].duckingCategoryIndex != NoIndex)
        return playDucking(label, *port, params);
    const InstanceId id = createInstanceId(label, *port);
    return startVoice(*port, params) ? id : 0;
}

InstanceId SoundManager::playReserve(int label, SoundPort& port, const Params& params) {
    if (port.volumeFade.endAction != FadeEnd::StartReserved) {
        rememberPosition(port);
        cancelWaitingStart(port);
        // Uses start, not startIfTimed: with a fadeOutTime of 0 the latter would cancel the fade
        // and lose StartReserved. A further reservation finds that end action set, lets the fade
        // run on and only replaces what is to follow it.
        port.volumeFade.start(port.instanceVolume, 0.0f, m_labels[port.label].fadeOutTime, FadeEnd::StartReserved);
    }
    // Compares with the previous reservation, so it must come before reservedLabel changes. The
    // same label again keeps its pause; another one starts unpaused.
    if (label != port.reservedLabel)
        port.held = false;
    port.reservedLabel = label;
    port.reservedParams = params;
    port.reservePending = true;
    port.state = port.held ? State::Paused : State::Playing;
    // The new id makes the old sound's id read as stopped, though its voice may still be fading.
    // It comes last because port.label is needed above for the old sound's position and fade time.
    return createInstanceId(label, port);
}

bool SoundManager::startVoice(SoundPort& port, const Params& params) {
    const Label& label = m_labels[port.label];
    port.labelVolume = label.volume;
    // stepNextLoop raises this before use, so the first step takes loops[0].
    port.loopStep = -1;
    port.resumePending = false;
    const rurered_sdlib::_AudioParams_ values{setPlayVolume(port, params), setPlayPan(port, params),
                                              setPlayPitch(port, params)};
    // The voice gets its opening volume, pan and pitch before playStart. If it comes back as 0,
    // the port is marked stopped and play returns 0.
    port.voice = m_bridge.prepare(label.audioId, values, label.rememberedPosition);
    port.started = port.voice != 0;
    port.state = port.started ? State::Playing : State::Stopped;
    if (port.started)
        m_bridge.playStart(port.voice);
    return port.started;
}

float SoundManager::setPlayVolume(SoundPort& port, const Params& params) {
    const Label& label = m_labels[port.label];
    const int ownFadeTime = label.resume && label.rememberedPosition != 0 ? label.resumeFadeInTime : label.fadeInTime;
    const float volume = params.useVolume ? params.volume : 1.0f;
    // With a fade the sound climbs from 0: to 0.8 in 400 ms is a step of 0.002. With useVolume,
    // the time in params replaces the label's own even when it is 0, and the sound then starts at
    // its volume at once.
    port.volumeFade.startIfTimed(0.0f, volume, params.useVolume ? params.fadeInTime : ownFadeTime);
    port.instanceVolume = port.volumeFade.active ? 0.0f : volume;
    return volumeOf(port);
}

float SoundManager::setPlayPan(SoundPort& port, const Params& params) {
    port.pan = params.usePan ? params.panStart : m_labels[port.label].pan;
    // The fade depends on panFadeTime and not on usePan, so it can also run from the label's own
    // pan.
    port.panFade.startIfTimed(port.pan, params.panTarget, params.panFadeTime);
    return port.pan;
}

int SoundManager::setPlayPitch(SoundPort& port, const Params& params) {
    port.pitch = params.usePitch ? params.pitchStart : m_labels[port.label].pitch;
    port.pitchFade.startIfTimed(static_cast<float>(port.pitch), static_cast<float>(params.pitchTarget),
                                params.pitchFadeTime);
    return port.pitch;
}

int SoundManager::stop(InstanceId id, const Params& params) {
    return withInstance(id, [&](SoundPort& port) { return stopPort(port, params); });
}

int SoundManager::stopPort(SoundPort& port, const Params& params) {
    // Read before cancelWaitingStart clears the flag. A delayed start has no voice yet, so there
    // is nothing to fade or stop.
    const bool delayed = port.delayedStart;
    rememberPosition(port);
    cancelWaitingStart(port);
    port.resumePending = false;
    if (delayed) {
        port.state = State::Stopped;
        return Ok;
    }

    const int fadeTime = params.useVolume ? params.fadeOutTime : m_labels[port.label].fadeOutTime;
    port.volumeFade.startIfTimed(port.instanceVolume, 0.0f, fadeTime, FadeEnd::Stop);
    startPanAndPitchFades(port, params, FadeEnd::Stop);
    port.state = port.isFading() ? State::Stopping : State::Stopped;
    return port.isFading() ? Ok : m_bridge.stop(port.voice);
}

void SoundManager::cancelWaitingStart(SoundPort& port) {
    if (port.delayedStart)
        markDuckingToRelease(port);
    port.delayedStart = port.reservePending = port.startNow = false;
}

/// A port that is already stopping has left its mark, and a waiting one has no voice of its label yet.
void SoundManager::rememberPosition(const SoundPort& port) {
    Label& label = m_labels[port.label];
    if (label.resume && port.isOccupied() && !port.isWaiting())
        label.rememberedPosition = m_bridge.getCurrentPosition(port.voice);
}

int SoundManager::stopPorts(const PortTest& which, const Params& params) {
    forEachPort(which, [&](SoundPort& port) { stopPort(port, params); });
    return Ok;
}

int SoundManager::stopLabel(int label, const Params& params) {
    if (const int error = checkIndex(m_labels, label))
        return error;
    // Unlike portsOfLabel, this passes over ports that are pausing or stopping as well as paused
    // ones. unloadLabel uses portsOfLabel and so reaches them all.
    return stopPorts([label](const SoundPort& port) { return port.label == label && port.state == State::Playing; },
                     params);
}

int SoundManager::stopCategory(int category, const Params& params) {
    const int error = checkIndex(m_categories, category);
    return error ? error : stopPorts(portsOfCategory(category), params);
}

int SoundManager::stopMaster(int master, const Params& params) {
    const int error = checkIndex(m_masters, master);
    return error ? error : stopPorts(portsOfMaster(master), params);
}

int SoundManager::stopAll(const Params& params) {
    return m_running ? stopPorts(anyPort, params) : WrongState;
}

int SoundManager::resetPosition(int label) {
    if (const int error = checkIndex(m_labels, label))
        return error;
    m_labels[label].rememberedPosition = 0;
    return Ok;
}

int SoundManager::resetPositionAll() {
    if (!m_running)
        return WrongState;
    for (Label& label : m_labels)
        label.rememberedPosition = 0;
    return Ok;
}

int SoundManager::stepNextLoop(InstanceId id) {
    return withInstance(id, [this](SoundPort& port) {
        const auto& loops = m_labels[port.label].loops;
        // With two loops, the first call sends loops[0], the second loops[1], and a third sends
        // nothing but still returns Ok.
        if (isIndexOf(loops, ++port.loopStep))
            m_bridge.stepNextLoop(port.voice, loops[port.loopStep].start, loops[port.loopStep].end);
        return Ok;
    });
}

} // namespace rurered_private
