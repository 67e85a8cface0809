/*
 * Keeps the loaded sounds and a pool of voices, and turns each handle into the voice it names.
 * setAudio fills a source slot; prepare takes a voice from m_free, copies the source into its
 * reader, builds a player on it and moves the voice to the end of m_used. Every voice is in one of
 * the two lists, and orderPlayer brings those that have ended back to m_free. Calls that take a
 * handle go through check first, which turns down one whose voice has since been freed or reused.
 */
#include "rurered/device/AudioManager.h"

namespace rurered_sdlib {
namespace {

using rurered::HandleSerial;
using rurered::isIndexOf;

int volumeStepOf(float volume) {
    return rurered::isValidVolume(volume) ? static_cast<int>(volume * AudioPlayer::FullVolumeStep)
                                          : AudioPlayer::FullVolumeStep;
}

} // namespace

AudioManager::~AudioManager() {
    terminate();
}

int AudioManager::start(int voiceCount, int audioIdCount) {
    if (const int error = m_engine.start())
        return error;
    addAudio(audioIdCount);
    for (int i = 0; i < voiceCount; ++i) {
        m_voices.push_back(std::make_unique<Voice>());
        m_voices.back()->index = i;
        m_free.push_front(m_voices.back().get());
    }
    return DeviceOk;
}

void AudioManager::terminate() {
    resetAudio(0);
    // The lists hold bare pointers, so they are emptied before the voices are destroyed, and the
    // engine goes last, once no player is left.
    m_free.clear();
    m_voices.clear();
    m_engine.terminate();
}

void AudioManager::orderPlayer() {
    for (auto next = m_used.begin(); next != m_used.end();) {
        // Steps on before freeVoice, which takes the current node out of the list.
        Voice& voice = **next++;
        const int status = voice.player->getStatus();
        if (status == PlayerStopped || status == PlayerFailed)
            freeVoice(voice);
    }
}

void AudioManager::freeVoice(Voice& voice) {
    // The player goes first: its stream thread and device callbacks read through the reader
    // emptied next.
    voice.player.reset();
    voice.reader.removeFile();
    voice.handle = 0;
    m_used.remove(&voice);
    m_free.push_front(&voice);
}

void AudioManager::addAudio(int count) {
    // Growing the vector moves the pointers but not the readers, so voices and load threads keep
    // valid addresses.
    m_sources.resize(m_sources.size() + count);
}

void AudioManager::resetAudio(int count) {
    // A voice refers to its source, so none may outlast it.
    while (!m_used.empty())
        freeVoice(*m_used.front());
    m_sources.clear();
    addAudio(count);
}

int AudioManager::setAudio(const char* path, const _AudioFileCallbacks_* callbacks, int loopStart, int loopEnd,
                           int loadType, int audioId, LoadFinishCallback finished) {
    if (!isIndexOf(m_sources, audioId))
        return BadArgument;
    // A failed load also ends as Finished, so its id has to be removed before it can be set again.
    if (getAudioLoadingStatus(audioId) != AudioFileReader::NotLoaded)
        return AlreadyLoaded;
    auto reader = std::make_unique<AudioFileReader>();
    reader->setCallbacks(callbacks);
    if (const int error = reader->setFile(path, audioId, loopStart, loopEnd, loadType, finished))
        return error;
    m_sources[audioId] = std::move(reader);
    return DeviceOk;
}

int AudioManager::removeAudio(int audioId) {
    AudioFileReader* const source = sourceOf(audioId);
    if (!source || !source->removeFile())
        return NotRemoved;
    m_sources[audioId].reset();
    return DeviceOk;
}

void AudioManager::removeAudioAll() {
    for (int audioId = 0; isIndexOf(m_sources, audioId); ++audioId)
        removeAudio(audioId);
}

void AudioManager::addReferenceAudio(int audioId) {
    if (AudioFileReader* const source = sourceOf(audioId))
        source->addReference();
}

bool AudioManager::findAudioTag(int audioId) const {
    return getAudioLoadingStatus(audioId) == AudioFileReader::Finished;
}

int AudioManager::getAudioLoadingStatus(int audioId) const {
    const AudioFileReader* const source = sourceOf(audioId);
    return source ? source->getLoadStatus() : AudioFileReader::NotLoaded;
}

int AudioManager::getDataSize(int audioId) const {
    const AudioFileReader* const source = sourceOf(audioId);
    return source ? source->getDataSize() : 0;
}

bool AudioManager::isExistAudioFile(int audioId) const {
    const AudioFileReader* const source = sourceOf(audioId);
    return source && source->isLoaded();
}

AudioFileReader* AudioManager::sourceOf(int audioId) const {
    return isIndexOf(m_sources, audioId) ? m_sources[audioId].get() : nullptr;
}

VoiceHandle AudioManager::prepare(int audioId, const _AudioParams_& params, int startFrame) {
    AudioFileReader* const source = sourceOf(audioId);
    if (!source || m_voices.empty())
        return 0;
    // Ended voices are collected first, so a sound still playing is cut short just when every
    // voice is busy. With two voices both playing, a third prepare frees the one prepared first.
    if (m_free.empty())
        orderPlayer();
    if (m_free.empty())
        freeVoice(*m_used.front());

    // Stays in m_free until all the steps have worked, so a failure leaves the lists as they are
    // here.
    Voice& voice = *m_free.front();
    if (voice.reader.copyFile(*source) != DeviceOk)
        return 0;
    voice.player = m_engine.prepare(voice.reader, startFrame);
    if (!voice.player) {
        voice.reader.removeFile();
        return 0;
    }
    voice.player->setVolume(volumeStepOf(params.volume));
    voice.player->setPan(params.pan);
    voice.player->setPitch(params.pitch);
    voice.params = params;
    // A new handle for each use lets check tell this sound from earlier ones on the same voice.
    voice.handle = m_serial.nextHandle(voice.index);
    m_used.splice(m_used.end(), m_free, m_free.begin());
    return voice.handle;
}

int AudioManager::playStart(VoiceHandle handle) {
    const int error = check(handle);
    return error ? error : voiceOf(handle).player->play();
}

int AudioManager::stop(VoiceHandle handle) {
    if (const int error = check(handle))
        return error;
    const int result = voiceOf(handle).player->stop();
    // Releases the source at once, so removeAudio need not wait for orderPlayer. The player is
    // stopped before this, as it reads through the reader.
    voiceOf(handle).reader.removeFile();
    return result;
}

int AudioManager::onPause(VoiceHandle handle) {
    const int error = check(handle);
    return error ? error : voiceOf(handle).player->onPause();
}

int AudioManager::offPause(VoiceHandle handle) {
    const int error = check(handle);
    return error ? error : voiceOf(handle).player->offPause();
}

int AudioManager::setVolume(VoiceHandle handle, float volume) {
    // The value is tested first, so a bad volume answers BadArgument even for a stale handle.
    if (const int error = rurered::isValidVolume(volume) ? check(handle) : BadArgument)
        return error;
    voiceOf(handle).params.volume = volume;
    return voiceOf(handle).player->setVolume(volumeStepOf(volume));
}

int AudioManager::setPan(VoiceHandle handle, float pan) {
    if (const int error = rurered::isValidPan(pan) ? check(handle) : BadArgument)
        return error;
    voiceOf(handle).params.pan = pan;
    return voiceOf(handle).player->setPan(pan);
}

int AudioManager::setPitch(VoiceHandle handle, int cents) {
    if (const int error = rurered::isValidPitch(cents) ? check(handle) : BadArgument)
        return error;
    voiceOf(handle).params.pitch = cents;
    return voiceOf(handle).player->setPitch(cents);
}

int AudioManager::stepNextLoop(VoiceHandle handle, int start, int end) {
    const int error = check(handle);
    return error ? error : voiceOf(handle).player->stepNextLoop(start, end);
}

// A handle whose voice has been reused reports PlayerStopped; a nonzero one with an index outside
// the pool reports BadArgument.
int AudioManager::getStatus(VoiceHandle handle) const {
    const int error = check(handle);
    if (handle != 0 && error == BadArgument)
        return BadArgument;
    return error ? PlayerStopped : voiceOf(handle).player->getStatus();
}

int AudioManager::getCurrentPosition(VoiceHandle handle) const {
    return check(handle) ? 0 : voiceOf(handle).player->getCurrentPosition();
}

_AudioParams_ AudioManager::getParams(VoiceHandle handle) const {
    const int error = check(handle);
    // The error code goes into all three fields, while a stale handle gets the defaults: volume 1,
    // pan 0 and pitch 0.
    if (error == BadArgument)
        return {static_cast<float>(error), static_cast<float>(error), error};
    return error ? _AudioParams_{} : voiceOf(handle).params;
}

int AudioManager::check(VoiceHandle handle) const {
    if (!isIndexOf(m_voices, HandleSerial::indexOf(handle)))
        return BadArgument;
    if (voiceOf(handle).handle != handle)
        return NotReady;
    return voiceOf(handle).player ? DeviceOk : NoPlayer;
}

// Tests nothing itself, so the index must have been tested first.
AudioManager::Voice& AudioManager::voiceOf(VoiceHandle handle) const {
    return *m_voices[HandleSerial::indexOf(handle)];
}

} // namespace rurered_sdlib
