#pragma once

#include "rurered/Types.h"
#include "rurered/device/VorbisDecoder.h"

#include <atomic>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace rurered_sdlib {

/// Turns a sound file into 16-bit PCM. A source reader loads its file once, on a thread of its own; each voice plays
/// through a copy, which shares the decoded data but has its own position, loop region and stream decoder.
class AudioFileReader {
public:
    enum LoadStatus : int { NotLoaded = 0, Queued = 1, Opening = 2, Finished = 3 };

    /// The silence that follows a one-shot memory sound.
    static constexpr int SilentTailBytes = 26460;

    AudioFileReader();
    /// Waits for a load that is under way.
    ~AudioFileReader();

    int setCallbacks(const _AudioFileCallbacks_* callbacks);
    int setFile(const char* path, int audioId, int loopStart, int loopEnd, int loadType, LoadFinishCallback finished);
    /// The load itself. The reader may be destroyed as soon as the status is Finished.
    void initFileExec();
    /// True when the reader is now empty, false while other labels or voices still hold it.
    bool removeFile();
    void addReference() { ++m_extraReferences; }

    int copyFile(AudioFileReader& source);
    /// Reopens a stream's file.
    int prepare();
    int clear();

    int setPosition(int frame);
    int getCurrentPosition() const;
    /// An end of 0 plays to the file's end and stops; a negative one loops there.
    void setLoop(int start, int end);
    /// Answers the number of bytes delivered: fewer than asked for when the sound has ended.
    int fillBuffer(void* buffer, int length);

    int getLoadStatus() const { return m_loadStatus; }
    bool isLoaded() const { return m_loaded; }
    int getDataSize() const { return m_loaded ? m_sound.dataSize : 0; }

    int getLoadType() const { return m_sound.loadType; }
    bool isStream() const { return m_sound.loadType == rurered::LoadStream; }
    bool isInMemory() const;
    int getSampleRate() const { return m_sound.sampleRate; }
    int getChannels() const { return m_sound.channels; }
    int getFrameBytes() const;
    bool isLooping() const { return m_sound.looping; }
    int getLoopStartOffset() const { return m_sound.loopStartOffset; }
    int getEndOffset() const { return m_sound.endOffset; }
    /// A memory sound's PCM, with its silent tail.
    std::span<const std::byte> getData() const;

private:
    /// What a copy takes from its source.
    struct Sound {
        _AudioFileCallbacks_ callbacks;
        std::string path;
        int loadType = rurered::LoadStream;
        int totalFrames = 0;
        int sampleRate = 0;
        int channels = 1;
        int loopStart = 0;
        int loopEnd = 0;
        int loopStartOffset = 0;
        int endOffset = 0;
        bool looping = false;
        int dataSize = 0;
        std::shared_ptr<const std::vector<std::byte>> data;
    };

    int load();
    void decodeWhole();
    void waitForLoad() const;
    int readAtPosition(std::span<std::byte> buffer);

    Sound m_sound;
    VorbisDecoder m_decoder;
    std::atomic<int> m_position = 0;

    AudioFileReader* m_source = nullptr;
    int m_copyCount = 0;
    int m_extraReferences = 0;

    int m_audioId = 0;
    LoadFinishCallback m_finished = nullptr;
    std::atomic<bool> m_busy = false;
    std::atomic<bool> m_loaded = false;
    std::atomic<int> m_loadStatus = NotLoaded;
};

} // namespace rurered_sdlib
