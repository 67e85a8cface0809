#pragma once

#include "rurered/Handles.h"
#include "rurered/device/AudioEngine.h"
#include "rurered/device/AudioFileReader.h"
#include "rurered/device/AudioPlayer.h"

#include <list>
#include <memory>
#include <vector>

namespace rurered_sdlib {

/// 0 means no voice.
using VoiceHandle = std::uint64_t;

/// The values that a voice starts with.
struct _AudioParams_ {
    float volume = 1.0f;
    float pan = 0.0f;
    int pitch = 0;
};

/// The device layer: a source reader for each audio id, and a fixed pool of voices that play them.
/// It has no lock of its own.
class AudioManager {
public:
    ~AudioManager();

    int start(int voiceCount, int audioIdCount);
    void terminate();
    void update() { orderPlayer(); }
    /// Frees the voices whose sounds have ended.
    void orderPlayer();

    void addAudio(int count);
    void resetAudio(int count);
    int setAudio(const char* path, const _AudioFileCallbacks_* callbacks, int loopStart, int loopEnd, int loadType,
                 int audioId, LoadFinishCallback finished);
    int removeAudio(int audioId);
    void removeAudioAll();
    void addReferenceAudio(int audioId);
    /// True once the load has ended, well or badly.
    bool findAudioTag(int audioId) const;
    int getAudioLoadingStatus(int audioId) const;
    int getDataSize(int audioId) const;
    bool isExistAudioFile(int audioId) const;

    /// Takes a voice, the oldest one in use if need be, and readies it to play.
    VoiceHandle prepare(int audioId, const _AudioParams_& params, int startFrame);
    int playStart(VoiceHandle handle);
    int stop(VoiceHandle handle);
    int onPause(VoiceHandle handle);
    int offPause(VoiceHandle handle);
    int setVolume(VoiceHandle handle, float volume);
    int setPan(VoiceHandle handle, float pan);
    int setPitch(VoiceHandle handle, int cents);
    int stepNextLoop(VoiceHandle handle, int start, int end);

    float getVolume(VoiceHandle handle) const { return getParams(handle).volume; }
    float getPan(VoiceHandle handle) const { return getParams(handle).pan; }
    int getPitch(VoiceHandle handle) const { return getParams(handle).pitch; }
    int getStatus(VoiceHandle handle) const;
    bool isPlaying(VoiceHandle handle) const { return getStatus(handle) == PlayerPlaying; }
    int getCurrentPosition(VoiceHandle handle) const;

    /// The output is shared with other programs and never interrupted, so these have nothing to do.
    void beginInterruption() {}
    void endInterruption() {}
    void suspend() {}
    void resume() {}
    bool isOtherAudioPlaying() const { return false; }

private:
    struct Voice {
        int index = 0;
        AudioFileReader reader;
        std::unique_ptr<AudioPlayer> player;
        _AudioParams_ params;
        VoiceHandle handle = 0;
    };

    AudioFileReader* sourceOf(int audioId) const;
    void freeVoice(Voice& voice);
    /// 0 when the handle names a voice that has a player.
    int check(VoiceHandle handle) const;
    Voice& voiceOf(VoiceHandle handle) const;
    _AudioParams_ getParams(VoiceHandle handle) const;

    AudioEngine m_engine;
    std::vector<std::unique_ptr<AudioFileReader>> m_sources;
    std::vector<std::unique_ptr<Voice>> m_voices;
    /// Oldest first.
    std::list<Voice*> m_used;
    std::list<Voice*> m_free;
    rurered::HandleSerial m_serial;
};

} // namespace rurered_sdlib
