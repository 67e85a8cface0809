/*
 * Decodes Ogg Vorbis through the Tremor library, with the file access supplied as callbacks.
 * open() gets a handle from the callbacks and gives it to the library, which from then on reads,
 * seeks and closes through them. read() and seek() do nothing without an open file, while the
 * three queries go straight to the library and need one.
 */
#include "rurered/device/VorbisDecoder.h"

#include <algorithm>
#include <cstdio>
#include <tremor/ivorbisfile.h>

namespace rurered_sdlib {
namespace {

constexpr int CurrentStream = -1;
constexpr int WholeFile = -1;
constexpr std::size_t MostBytesPerRead = 8192;

std::FILE* asFile(void* handle) {
    return static_cast<std::FILE*>(handle);
}

} // namespace

const _AudioFileCallbacks_ StandardFiles{
    .open = [](const char* path, const char* mode) -> void* { return std::fopen(path, mode); },
    .read = [](void* buffer, std::size_t size, std::size_t count,
               void* handle) { return std::fread(buffer, size, count, asFile(handle)); },
    .seek = [](void* handle, std::int64_t offset, int whence) { return std::fseek(asFile(handle), offset, whence); },
    .close = [](void* handle) { return std::fclose(asFile(handle)); },
    .tell = [](void* handle) { return std::ftell(asFile(handle)); },
};

VorbisDecoder::VorbisDecoder() = default;

VorbisDecoder::~VorbisDecoder() {
    close();
}

int VorbisDecoder::open(const std::string& path, const _AudioFileCallbacks_& callbacks) {
    close();
    void* const handle = callbacks.open(path.c_str(), "rb");
    if (!handle)
        return CannotOpen;

    auto file = std::make_unique<OggVorbis_File>();
    const ov_callbacks io{callbacks.read, callbacks.seek, callbacks.close, callbacks.tell};
    // When the open fails, the library leaves the handle with the caller, so it is closed here.
    // After a success, ov_clear() in close() closes it through the same callback.
    if (ov_open_callbacks(handle, file.get(), nullptr, 0, io) != 0) {
        callbacks.close(handle);
        return NotVorbis;
    }
    // Stored only after a successful open, so close() does not clear a file that the library never
    // set up.
    m_file = std::move(file);
    return DeviceOk;
}

void VorbisDecoder::close() {
    if (m_file)
        ov_clear(m_file.get());
    m_file.reset();
}

std::int64_t VorbisDecoder::getTotalFrames() const {
    return ov_pcm_total(m_file.get(), WholeFile);
}

int VorbisDecoder::getSampleRate() const {
    return static_cast<int>(ov_info(m_file.get(), CurrentStream)->rate);
}

int VorbisDecoder::getChannels() const {
    return ov_info(m_file.get(), CurrentStream)->channels;
}

std::size_t VorbisDecoder::read(std::span<std::byte> buffer) {
    std::size_t filled = 0;
    // One ov_read() may give far fewer bytes than were asked for, so the loop goes on until the
    // buffer is full. Zero, the end of the file, or a negative error code ends it early, and the
    // bytes decoded so far still count.
    while (m_file && filled < buffer.size()) {
        const auto wanted = static_cast<int>(std::min(buffer.size() - filled, MostBytesPerRead));
        int stream = 0;
        const long count = ov_read(m_file.get(), reinterpret_cast<char*>(buffer.data() + filled), wanted, &stream);
        if (count <= 0)
            break;
        filled += count;
    }
    return filled;
}

void VorbisDecoder::seek(int frame) {
    if (m_file)
        ov_pcm_seek(m_file.get(), frame);
}

} // namespace rurered_sdlib
