/*
 * Stands between the sound core and the AudioManager, which it creates in start and destroys in
 * terminate. In between, calls are passed on unchanged. Without a manager, commands do nothing or
 * answer NotReady, and queries give a neutral value, so the core can call in any state without
 * checking first.
 */
#include "rurered/device/AudioBridge.h"

namespace rurered_sdlib {

// The manager is kept even if its start fails, so the caller has to call terminate afterwards, as
// SoundManager::start does through end(). A second start replaces the manager and destroys the old
// one.
int AudioBridge::start(int voiceCount, int audioIdCount) {
    m_manager = std::make_unique<AudioManager>();
    return m_manager->start(voiceCount, audioIdCount);
}

// A second call finds no manager and gives NotReady, which SoundManager::end ignores.
int AudioBridge::terminate() {
    if (!m_manager)
        return NotReady;
    m_manager.reset();
    return DeviceOk;
}

void AudioBridge::update() {
    if (m_manager)
        m_manager->update();
}

void AudioBridge::orderPlayer() {
    if (m_manager)
        m_manager->orderPlayer();
}

// The count is the number of ids to add, not the new total.
void AudioBridge::addAudio(int count) {
    if (m_manager)
        m_manager->addAudio(count);
}

// Here the count is the new total, unlike in addAudio.
void AudioBridge::resetAudio(int count) {
    if (m_manager)
        m_manager->resetAudio(count);
}

int AudioBridge::setAudio(const char* path, const _AudioFileCallbacks_* callbacks, int loopStart, int loopEnd,
                          int loadType, int audioId, LoadFinishCallback finished) {
    return m_manager ? m_manager->setAudio(path, callbacks, loopStart, loopEnd, loadType, audioId, finished) : NotReady;
}

int AudioBridge::removeAudio(int audioId) {
    return m_manager ? m_manager->removeAudio(audioId) : NotReady;
}

void AudioBridge::removeAudioAll() {
    if (m_manager)
        m_manager->removeAudioAll();
}

void AudioBridge::addReferenceAudio(int audioId) {
    if (m_manager)
        m_manager->addReferenceAudio(audioId);
}

bool AudioBridge::findAudioTag(int audioId) const {
    return m_manager && m_manager->findAudioTag(audioId);
}

int AudioBridge::getAudioLoadingStatus(int audioId) const {
    // Without a manager a file counts as not loaded, which is no error code.
    return m_manager ? m_manager->getAudioLoadingStatus(audioId) : AudioFileReader::NotLoaded;
}

int AudioBridge::getDataSize(int audioId) const {
    return m_manager ? m_manager->getDataSize(audioId) : 0;
}

bool AudioBridge::isExistAudioFile(int audioId) const {
    return m_manager && m_manager->isExistAudioFile(audioId);
}

// Gives 0 for a handle when there is no manager. Preparing and starting are separate steps: the
// handle goes to playStart to be heard.
VoiceHandle AudioBridge::prepare(int audioId, const _AudioParams_& params, int startFrame) {
    return m_manager ? m_manager->prepare(audioId, params, startFrame) : 0;
}

int AudioBridge::playStart(VoiceHandle handle) {
    return m_manager ? m_manager->playStart(handle) : NotReady;
}

int AudioBridge::stop(VoiceHandle handle) {
    return m_manager ? m_manager->stop(handle) : NotReady;
}

int AudioBridge::onPause(VoiceHandle handle) {
    return m_manager ? m_manager->onPause(handle) : NotReady;
}

int AudioBridge::offPause(VoiceHandle handle) {
    return m_manager ? m_manager->offPause(handle) : NotReady;
}

int AudioBridge::setVolume(VoiceHandle handle, float volume) {
    // SoundManager::sendVolume ignores the result, so a volume sent without a manager is simply
    // lost.
    return m_manager ? m_manager->setVolume(handle, volume) : NotReady;
}

int AudioBridge::setPan(VoiceHandle handle, float pan) {
    return m_manager ? m_manager->setPan(handle, pan) : NotReady;
}

int AudioBridge::setPitch(VoiceHandle handle, int cents) {
    return m_manager ? m_manager->setPitch(handle, cents) : NotReady;
}

int AudioBridge::stepNextLoop(VoiceHandle handle, int start, int end) {
    return m_manager ? m_manager->stepNextLoop(handle, start, end) : NotReady;
}

float AudioBridge::getVolume(VoiceHandle handle) const {
    // These getters have no error value: 0 without a manager looks the same as a real 0.
    return m_manager ? m_manager->getVolume(handle) : 0.0f;
}

float AudioBridge::getPan(VoiceHandle handle) const {
    return m_manager ? m_manager->getPan(handle) : 0.0f;
}

int AudioBridge::getPitch(VoiceHandle handle) const {
    return m_manager ? m_manager->getPitch(handle) : 0;
}

int AudioBridge::getStatus(VoiceHandle handle) const {
    // Failed and not stopped, so that a missing manager is not taken for a voice that has come to
    // its end, at which SoundManager::update would release ducking.
    return m_manager ? m_manager->getStatus(handle) : PlayerFailed;
}

bool AudioBridge::isPlaying(VoiceHandle handle) const {
    // False without a manager, which makes the volume, pan and pitch setters of SoundManager
    // answer WrongState and start no fade.
    return m_manager && m_manager->isPlaying(handle);
}

int AudioBridge::getCurrentPosition(VoiceHandle handle) const {
    return m_manager ? m_manager->getCurrentPosition(handle) : 0;
}

void AudioBridge::beginInterruption() {
    if (m_manager)
        m_manager->beginInterruption();
}

void AudioBridge::endInterruption() {
    if (m_manager)
        m_manager->endInterruption();
}

void AudioBridge::suspend() {
    if (m_manager)
        m_manager->suspend();
}

void AudioBridge::resume() {
    if (m_manager)
        m_manager->resume();
}

bool AudioBridge::isOtherAudioPlaying() const {
    return m_manager && m_manager->isOtherAudioPlaying();
}

} // namespace rurered_sdlib
