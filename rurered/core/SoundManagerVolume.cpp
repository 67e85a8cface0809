/*
 * Sets and reads volume, pan and pitch of instances, labels, categories and masters. What a voice
 * gets is a product of factors, so a setter stores its own factor and has the whole product sent
 * again to the ports concerned. Masters and categories have two factors each: a table volume,
 * changed at once, and a fade volume, which can move over time. Timed changes only start a fade
 * here; update steps it and comes back through the methods ending in Update. Muting works through
 * the fade volumes of the masters.
 */
#include "rurered/core/SoundManager.h"

namespace rurered_private {

using namespace rurered;

namespace {

constexpr float FullVolume = 1.0f;
// In milliseconds, the unit in which update moves the fades: half a second.
constexpr int UnmuteFadeTime = 500;

// A volume out of range is replaced, not clamped to the nearest limit.
float validVolume(float volume, float otherwise = FullVolume) {
    return isValidVolume(volume) ? volume : otherwise;
}

} // namespace

// With category factors 0.8, 0.5 and 1.0 and both master factors 1.0, the result is 0.4. The
// indices are not checked here.
float SoundManager::getVolumeFactor(int categoryIndex, int masterIndex) const {
    const _SoundCategory_& category = m_categories[categoryIndex];
    const _SoundMaster_& master = m_masters[masterIndex];
    return category.volume * category.fadeVolume * category.duckingLevel * master.volume * master.fadeVolume;
}

float SoundManager::volumeOf(const SoundPort& port) const {
    return getVolumeFactor(port.category, port.master) * port.labelVolume * port.instanceVolume;
}

void SoundManager::sendVolume(const SoundPort& port) {
    m_bridge.setVolume(port.voice, volumeOf(port));
}

void SoundManager::sendVolumes(const PortTest& which) {
    forEachPort(which, [this](const SoundPort& port) { sendVolume(port); });
}

void SoundManager::setCategoryVolumeUpdate(int category, float volume) {
    m_categories[category].fadeVolume = validVolume(volume);
    // While muted the value is only stored. It reaches the voices when the unmute fade sends their
    // volumes again.
    if (!m_muted)
        sendVolumes(portsOfCategory(category));
}

void SoundManager::setMasterVolumeUpdate(int master, float volume) {
    m_masters[master].fadeVolume = validVolume(volume);
    // The steps of an unmute fade pass through here, and with them go the category, label and
    // instance volumes stored during the mute.
    sendVolumes(portsOfMaster(master));
}

void SoundManager::setInstanceVolumeUpdate(SoundPort& port, float volume) {
    // Without a sounding voice the new volume is dropped, not kept for later.
    if (!m_bridge.isPlaying(port.voice))
        return;
    port.instanceVolume = validVolume(volume);
    if (!m_muted)
        sendVolume(port);
}

void SoundManager::setInstancePanUpdate(SoundPort& port, float pan) {
    if (!m_bridge.isPlaying(port.voice))
        return;
    // The value is stored as corrected, so getInstancePan reports what the voice was given.
    port.pan = validPan(port, pan);
    m_bridge.setPan(port.voice, port.pan);
}

void SoundManager::setInstancePitchUpdate(SoundPort& port, int cents) {
    port.pitch = validPitch(port, cents);
    m_bridge.setPitch(port.voice, port.pitch);
}

float SoundManager::validPan(const SoundPort& port, float pan) const {
    // Falls back to the label's own pan, so port.label has to be a valid index.
    return isValidPan(pan) ? pan : m_labels[port.label].pan;
}

int SoundManager::validPitch(const SoundPort& port, int cents) const {
    return isValidPitch(cents) ? cents : m_labels[port.label].pitch;
}

int SoundManager::setInstanceVolume(InstanceId id, float volume, int fadeTime) {
    return withInstance(id, [&](SoundPort& port) { return setPortVolume(port, volume, fadeTime); });
}

int SoundManager::setPortVolume(SoundPort& port, float volume, int fadeTime) {
    // A fade that is to stop or pause the voice must reach its end.
    if (!m_bridge.isPlaying(port.voice) || port.volumeFade.endAction != FadeEnd::Nothing)
        return WrongState;
    // A time below 1, negative ones too, means at once.
    if (fadeTime < 1)
        setInstanceVolumeUpdate(port, volume);
    else
        port.volumeFade.start(port.instanceVolume, validVolume(volume), fadeTime);
    return Ok;
}

int SoundManager::setLabelVolume(int label, float volume, int fadeTime) {
    if (const int error = checkIndex(m_labels, label))
        return error;
    // Refusals by single ports are ignored: the result is Ok even if no instance of the label is
    // sounding.
    forEachPort(portsOfLabel(label), [&](SoundPort& port) { setPortVolume(port, volume, fadeTime); });
    return Ok;
}

int SoundManager::setCategoryVolume(int category, float volume, int fadeTime) {
    if (const int error = checkIndex(m_categories, category))
        return error;
    m_categoryFades[category].startIfTimed(m_categories[category].fadeVolume, validVolume(volume), fadeTime);
    // An active fade will apply the volume step by step in update; otherwise it has to be set now.
    if (!m_categoryFades[category].active)
        setCategoryVolumeUpdate(category, volume);
    return Ok;
}

int SoundManager::setMasterVolume(int master, float volume, int fadeTime) {
    if (const int error = checkIndex(m_masters, master))
        return error;
    m_masterFades[master].startIfTimed(m_masters[master].fadeVolume, validVolume(volume), fadeTime);
    if (!m_masterFades[master].active)
        setMasterVolumeUpdate(master, volume);
    return Ok;
}

int SoundManager::setLabelTableVolume(int label, float volume) {
    if (const int error = checkIndex(m_labels, label))
        return error;
    // An invalid volume brings back the value from the table, not full volume.
    m_labels[label].volume = validVolume(volume, m_labels[label].tableVolume);
    forEachPort(portsOfLabel(label), [this](SoundPort& port) {
        if (!m_bridge.isPlaying(port.voice))
            return;
        // Ports keep their own copy of the label volume, so a new one must be written to each
        // sounding port before it is sent.
        port.labelVolume = m_labels[port.label].volume;
        if (!m_muted)
            sendVolume(port);
    });
    return Ok;
}

int SoundManager::setCategoryTableVolume(int category, float volume) {
    if (const int error = checkIndex(m_categories, category))
        return error;
    m_categories[category].volume = validVolume(volume, m_categories[category].tableVolume);
    // No copy to renew in the ports: getVolumeFactor reads the category's volume afresh on every
    // send.
    if (!m_muted)
        sendVolumes(portsOfCategory(category));
    return Ok;
}

int SoundManager::setMasterTableVolume(int master, float volume) {
    if (const int error = checkIndex(m_masters, master))
        return error;
    m_masters[master].volume = validVolume(volume, m_masters[master].tableVolume);
    sendVolumes(portsOfMaster(master));
    return Ok;
}

int SoundManager::setInstancePan(InstanceId id, float pan, int fadeTime) {
    return withInstance(id, [&](SoundPort& port) {
        if (!m_bridge.isPlaying(port.voice))
            return WrongState;
        if (fadeTime < 1)
            setInstancePanUpdate(port, pan);
        else
            port.panFade.start(m_bridge.getPan(port.voice), validPan(port, pan), fadeTime);
        return Ok;
    });
}

int SoundManager::setInstancePitch(InstanceId id, int cents, int fadeTime) {
    return withInstance(id, [&](SoundPort& port) {
        if (!m_bridge.isPlaying(port.voice))
            return WrongState;
        if (fadeTime < 1)
            setInstancePitchUpdate(port, cents);
        else
            port.pitchFade.start(static_cast<float>(m_bridge.getPitch(port.voice)),
                                 static_cast<float>(validPitch(port, cents)), fadeTime);
        return Ok;
    });
}

int SoundManager::setMute(bool mute) {
    if (!m_running)
        return WrongState;
    // Muting takes effect at once, while unmuting fades each master up to full volume.
    for (int master = 0; master < getMasterNum(); ++master)
        setMasterVolume(master, mute ? 0.0f : FullVolume, mute ? 0 : UnmuteFadeTime);
    // The fades begun above take their first step in a later update, when m_muted is already
    // false.
    m_muted = mute;
    return Ok;
}

float SoundManager::getInstanceVolume(InstanceId id) const {
    // Outside running the answer is full volume, whereas an unknown instance while running gives
    // 0.
    if (!m_running)
        return FullVolume;
    return portOf(id) ? portOf(id)->instanceVolume : 0.0f;
}

float SoundManager::getInstanceTableVolume(InstanceId id) const {
    // The label sits in the upper bits of the id, so this needs no port and also answers for an
    // instance that has ended.
    return getLabelTableVolume(static_cast<int>(id >> LabelShift));
}

float SoundManager::getInstanceDefaultVolume(InstanceId id) const {
    const auto label = static_cast<int>(id >> LabelShift);
    // checkIndex gives an error code, so the first branch is the one for a bad label. Changes by
    // setLabelTableVolume do not show here, because tableVolume is the value they fall back to.
    return checkIndex(m_labels, label) ? FullVolume : m_labels[label].tableVolume;
}

float SoundManager::getLabelVolume(int label) const {
    // Instances of one label can differ in volume; the oldest one still playing speaks for the
    // label.
    const SoundPort* const sounding =
        findOldestPort([&](const SoundPort& port) { return port.label == label && m_bridge.isPlaying(port.voice); });
    return sounding ? sounding->instanceVolume : FullVolume;
}

float SoundManager::getCategoryVolume(int category) const {
    // During a fade this is the level reached so far, not the target.
    return checkIndex(m_categories, category) ? FullVolume : m_categories[category].fadeVolume;
}

float SoundManager::getMasterVolume(int master) const {
    return checkIndex(m_masters, master) ? FullVolume : m_masters[master].fadeVolume;
}

float SoundManager::getLabelTableVolume(int label) const {
    return checkIndex(m_labels, label) ? FullVolume : m_labels[label].volume;
}

float SoundManager::getCategoryTableVolume(int category) const {
    return checkIndex(m_categories, category) ? FullVolume : m_categories[category].volume;
}

float SoundManager::getMasterTableVolume(int master) const {
    return checkIndex(m_masters, master) ? FullVolume : m_masters[master].volume;
}

float SoundManager::getInstancePan(InstanceId id) const {
    // An unknown id also gives 0, so the result alone does not tell it from an instance with pan
    // 0.
    return m_running && portOf(id) ? portOf(id)->pan : 0.0f;
}

int SoundManager::getInstancePitch(InstanceId id) const {
    return portOf(id) ? portOf(id)->pitch : 0;
}

} // namespace rurered_private
