/*
 * Passes requests from the playback core to the one AudioManager it owns. Sounds are named by
 * audio id and voices by the handle that prepare gives back, so the usual path is start, setAudio,
 * prepare and then playStart on that handle. The manager has no lock, and the bridge declares
 * none, so callers must keep their calls from overlapping.
 */
#pragma once

#include "rurered/device/AudioManager.h"

#include <memory>

namespace rurered_sdlib {

/// The playback core's way to the device layer. It forwards to an AudioManager, and is safe to call without one.
class AudioBridge {
public:
    int start(int voiceCount, int audioIdCount);
    int terminate();

    // In AudioManager, update does nothing but call orderPlayer, so either call brings ended
    // voices back to the pool.
    void update();
    void orderPlayer();

    void addAudio(int count);
    void resetAudio(int count);
    int setAudio(const char* path, const _AudioFileCallbacks_* callbacks, int loopStart, int loopEnd, int loadType,
                 int audioId, LoadFinishCallback finished);
    int removeAudio(int audioId);
    void removeAudioAll();
    void addReferenceAudio(int audioId);
    bool findAudioTag(int audioId) const;
    int getAudioLoadingStatus(int audioId) const;
    int getDataSize(int audioId) const;
    bool isExistAudioFile(int audioId) const;

    // AudioManager gives 0 here while the sound is still loading.
    VoiceHandle prepare(int audioId, const _AudioParams_& params, int startFrame);
    int playStart(VoiceHandle handle);
    int stop(VoiceHandle handle);
    int onPause(VoiceHandle handle);
    int offPause(VoiceHandle handle);
    int setVolume(VoiceHandle handle, float volume);
    int setPan(VoiceHandle handle, float pan);
    int setPitch(VoiceHandle handle, int cents);
    int stepNextLoop(VoiceHandle handle, int start, int end);

    float getVolume(VoiceHandle handle) const;
    float getPan(VoiceHandle handle) const;
    int getPitch(VoiceHandle handle) const;
    int getStatus(VoiceHandle handle) const;
    bool isPlaying(VoiceHandle handle) const;
    int getCurrentPosition(VoiceHandle handle) const;

    void beginInterruption();
    void endInterruption();
    void suspend();
    void resume();
    bool isOtherAudioPlaying() const;

private:
    std::unique_ptr<AudioManager> m_manager;
};

} // namespace rurered_sdlib
