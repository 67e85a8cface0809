/*
 * Loads Vorbis files in the background and hands out their PCM in pieces. setFile starts a
 * detached thread that runs initFileExec, which reads the format, fixes the loop region and, for
 * the two memory load types, decodes the whole file. copyFile then gives a voice the result, and
 * fillBuffer reads on from that copy's position, wrapping at the loop end. m_busy, m_loaded and
 * m_loadStatus carry the state between the load thread and the callers, so the order in which they
 * are written matters.
 */
#include "rurered/device/AudioFileReader.h"

#include "rurered/Threads.h"

#include <algorithm>

namespace rurered_sdlib {
namespace {

/// An hour and a half of stereo. A file that claims more is taken to be damaged.
constexpr std::int64_t MostPcmBytes = 1 << 30;

void* runLoad(void* reader) {
    AudioThreadDetach();
    static_cast<AudioFileReader*>(reader)->initFileExec();
    return nullptr;
}

} // namespace

AudioFileReader::AudioFileReader() {
    setCallbacks(nullptr);
}

AudioFileReader::~AudioFileReader() {
    waitForLoad();
}

int AudioFileReader::setCallbacks(const _AudioFileCallbacks_* callbacks) {
    const _AudioFileCallbacks_& given = callbacks ? *callbacks : StandardFiles;
    m_sound.callbacks = {
        .open = given.open ? given.open : StandardFiles.open,
        .read = given.read ? given.read : StandardFiles.read,
        .seek = given.seek ? given.seek : StandardFiles.seek,
        .close = given.close ? given.close : StandardFiles.close,
        .tell = given.tell ? given.tell : StandardFiles.tell,
    };
    return DeviceOk;
}

int AudioFileReader::setFile(const char* path, int audioId, int loopStart, int loopEnd, int loadType,
                             LoadFinishCallback finished) {
    if (m_busy)
        return NotReady;
    if (!path)
        return BadArgument;
    // m_busy clears just before the status becomes Finished, so the old load thread may still have
    // that last write to make.
    waitForLoad();
    m_sound = {m_sound.callbacks, path, loadType};
    m_sound.loopStart = loopStart;
    m_sound.loopEnd = loopEnd;
    m_audioId = audioId;
    m_finished = finished;
    m_position = 0;
    m_loaded = false;
    m_busy = true;
    m_loadStatus = Queued;

    AudioThread thread;
    if (AudioThreadCreate(&thread, runLoad, this))
        return DeviceOk;
    m_busy = false;
    m_loadStatus = NotLoaded;
    return DeviceFailed;
}

void AudioFileReader::initFileExec() {
    m_loadStatus = Opening;
    const int error = load();
    m_decoder.close();

    const LoadFinishCallback finished = m_finished;
    const int audioId = m_audioId;
    // Written before m_busy clears, so copyFile, which tests m_busy first, can't find the load
    // over but its result missing.
    m_loaded = error == DeviceOk;
    m_busy = false;
    // Lets a waiting destructor go on, so from here the code may use the local copies but no
    // member.
    m_loadStatus = Finished;
    if (finished)
        finished(audioId, error);
}

int AudioFileReader::load() {
    if (const int error = m_decoder.open(m_sound.path, m_sound.callbacks))
        return error;
    m_sound.sampleRate = m_decoder.getSampleRate();
    m_sound.channels = m_decoder.getChannels();
    const std::int64_t totalFrames = m_decoder.getTotalFrames();
    // Keeps later byte counts within an int: with 4-byte stereo frames the limit is 268,435,456
    // frames.
    if (totalFrames < 0 || totalFrames > MostPcmBytes / getFrameBytes())
        return NotVorbis;
    m_sound.totalFrames = static_cast<int>(totalFrames);
    setLoop(m_sound.loopStart, m_sound.loopEnd);
    if (isInMemory())
        decodeWhole();
    return DeviceOk;
}

void AudioFileReader::decodeWhole() {
    m_sound.dataSize = m_sound.totalFrames * getFrameBytes();
    // The vector starts zeroed, which makes the tail silent, as well as any part the decoder
    // leaves unfilled.
    auto data = std::make_shared<std::vector<std::byte>>(m_sound.dataSize + (m_sound.looping ? 0 : SilentTailBytes));
    m_decoder.read(std::span(*data).first(m_sound.dataSize));
    m_sound.data = std::move(data);
}

void AudioFileReader::waitForLoad() const {
    for (int status = m_loadStatus; status == Queued || status == Opening; status = m_loadStatus)
        AudioThreadSleep(1);
}

bool AudioFileReader::removeFile() {
    if (m_source) {
        --m_source->m_copyCount;
        m_source = nullptr;
    } else {
        // With two added references, the first call lowers the count to 1 and answers false; the
        // second reaches 0 and goes on to the voices' count.
        if (m_extraReferences > 0 && --m_extraReferences > 0)
            return false;
        if (m_copyCount > 0)
            return false;
        waitForLoad();
    }
    m_decoder.close();
    m_sound.data.reset();
    m_sound.path.clear();
    m_loaded = false;
    m_loadStatus = NotLoaded;
    return true;
}

int AudioFileReader::copyFile(AudioFileReader& source) {
    if (source.m_busy || !source.m_loaded)
        return NotReady;
    // Gives up an earlier source first, so that its copy count stays right.
    removeFile();
    m_source = &source;
    ++source.m_copyCount;
    m_sound = source.m_sound;
    m_position = 0;
    m_loaded = true;
    return DeviceOk;
}

int AudioFileReader::prepare() {
    if (m_busy)
        return NotReady;
    return isStream() ? m_decoder.open(m_sound.path, m_sound.callbacks) : DeviceOk;
}

int AudioFileReader::clear() {
    if (m_busy)
        return NotReady;
    if (isStream())
        m_decoder.close();
    else
        m_position = 0;
    return DeviceOk;
}

int AudioFileReader::setPosition(int frame) {
    if (m_busy)
        return NotReady;
    if (frame < 0 || frame > m_sound.totalFrames)
        return BadArgument;
    m_decoder.seek(frame);
    // Counted in bytes: frame 1000 in stereo is 4000.
    m_position = frame * getFrameBytes();
    return DeviceOk;
}

int AudioFileReader::getCurrentPosition() const {
    return m_position / getFrameBytes();
}

// With 1000 stereo frames, a start of 200 and an end of -1 loop from byte 800 to byte 4000; an end
// of 5000 is cut to the same 4000.
void AudioFileReader::setLoop(int start, int end) {
    m_sound.looping = end != 0;
    m_sound.loopStart = std::clamp(start, 0, m_sound.totalFrames);
    m_sound.loopEnd = end > 0 ? std::min(end, m_sound.totalFrames) : m_sound.totalFrames;
    m_sound.loopStartOffset = m_sound.loopStart * getFrameBytes();
    m_sound.endOffset = m_sound.loopEnd * getFrameBytes();
}

int AudioFileReader::fillBuffer(void* buffer, int length) {
    if (m_busy || !m_loaded)
        return 0;
    int filled = 0;
    while (filled < length) {
        // The lower bound matters when setLoop has moved the end to before the current position.
        const int wanted = std::clamp(m_sound.endOffset - m_position, 0, length - filled);
        const int delivered = readAtPosition({static_cast<std::byte*>(buffer) + filled, static_cast<size_t>(wanted)});
        filled += delivered;
        m_position += delivered;
        if (delivered < wanted)
            break;
        if (m_position >= m_sound.endOffset) {
            // An empty loop region would otherwise keep the loop going without delivering a byte.
            if (!m_sound.looping || m_sound.loopStartOffset >= m_sound.endOffset)
                break;
            // In a loop from byte 800 to 4000, a request for 1000 bytes at 3600 takes 400, jumps
            // back to 800 and takes the other 600.
            setPosition(m_sound.loopStart);
        }
    }
    return filled;
}

int AudioFileReader::readAtPosition(std::span<std::byte> buffer) {
    if (!isInMemory())
        return static_cast<int>(m_decoder.read(buffer));
    std::copy_n(getData().begin() + m_position.load(), buffer.size(), buffer.begin());
    return static_cast<int>(buffer.size());
}

bool AudioFileReader::isInMemory() const {
    return m_sound.loadType == rurered::LoadStaticMemory || m_sound.loadType == rurered::LoadCacheMemory;
}

int AudioFileReader::getFrameBytes() const {
    return m_sound.channels * static_cast<int>(sizeof(std::int16_t));
}

std::span<const std::byte> AudioFileReader::getData() const {
    return m_sound.data ? std::span(*m_sound.data) : std::span<const std::byte>();
}

} // namespace rurered_sdlib
