#pragma once

#include <array>
#include <cstddef>

namespace audio {
class Player;
}

namespace rurered_sdlib {

class AudioFileReader;

/// The buffers that carry a stream from its decoder to the device. Its owner does the locking.
class StreamRing {
public:
    static constexpr int BufferCount = 10;
    static constexpr int BufferBytes = 8192;

    /// Decodes into the next buffer, if one is free and the sound goes on.
    void write(AudioFileReader& reader);
    /// Hands the next written buffer, if any, to the device; false when the device refuses it.
    bool enqueue(audio::Player& device);
    /// The device has finished with the oldest buffer.
    void bufferDone();

    bool hasReadLastBuffer() const { return m_lastBuffer != None; }
    bool isPlayedOut() const { return m_atEnd && m_queued == 0; }

private:
    static constexpr int None = -1;

    struct Buffer {
        std::array<std::byte, BufferBytes> bytes{};
        /// None while the buffer is empty or already queued.
        int count = None;
    };

    std::array<Buffer, BufferCount> m_buffers;
    int m_lastBuffer = None;
    int m_writeIndex = 0;
    int m_queueIndex = 0;
    int m_queued = 0;
    int m_free = BufferCount;
    bool m_atEnd = false;
};

} // namespace rurered_sdlib
