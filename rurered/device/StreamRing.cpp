/*
 * Carries a stream through a fixed ring of buffers: write() decodes into a free one, enqueue()
 * passes written ones to the device in the same order, and bufferDone() makes room for the next
 * decode. A buffer that the reader fills only partly marks the end of the sound.
 */
#include "rurered/device/StreamRing.h"

#include "audio/Player.h"
#include "rurered/device/AudioFileReader.h"

#include <algorithm>

namespace rurered_sdlib {

void StreamRing::write(AudioFileReader& reader) {
    if (hasReadLastBuffer() || m_free == 0)
        return;
    Buffer& buffer = m_buffers[m_writeIndex];
    buffer.count = reader.fillBuffer(buffer.bytes.data(), BufferBytes);
    if (buffer.count < BufferBytes)
        m_lastBuffer = m_writeIndex;
    m_writeIndex = (m_writeIndex + 1) % BufferCount;
    --m_free;
}

bool StreamRing::enqueue(audio::Player& device) {
    Buffer& buffer = m_buffers[m_queueIndex];
    if (m_atEnd || buffer.count == None || m_queued == BufferCount)
        return true;
    // A sound that ends exactly on a buffer boundary has an empty last buffer, which is not queued
    // but still sets m_atEnd.
    if (buffer.count > 0) {
        // A refusal leaves the indexes and counts as they were, so the next call offers this
        // buffer again.
        if (!device.enqueue(std::span(buffer.bytes).first(buffer.count)))
            return false;
        ++m_queued;
    }
    buffer.count = None;
    m_atEnd = m_queueIndex == m_lastBuffer;
    m_queueIndex = (m_queueIndex + 1) % BufferCount;
    return true;
}

void StreamRing::bufferDone() {
    m_queued = std::max(m_queued - 1, 0);
    if (!m_atEnd)
        m_free = std::min(m_free + 1, BufferCount);
}

} // namespace rurered_sdlib
