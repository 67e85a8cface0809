#pragma once

#include "rurered/Types.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace rurered_sdlib {

/// Reads plain files.
extern const _AudioFileCallbacks_ StandardFiles;

/// One Ogg Vorbis file, opened for decoding to 16-bit PCM.
class VorbisDecoder {
public:
    VorbisDecoder();
    ~VorbisDecoder();

    /// 0, CannotOpen or NotVorbis. None of the callbacks may be null.
    int open(const std::string& path, const _AudioFileCallbacks_& callbacks);
    void close();

    /// These three need an open file.
    std::int64_t getTotalFrames() const;
    int getSampleRate() const;
    int getChannels() const;

    /// Fills the buffer, or as much of it as the file still gives, and answers the number of bytes.
    std::size_t read(std::span<std::byte> buffer);
    void seek(int frame);

private:
    std::unique_ptr<OggVorbis_File> m_file;
};

} // namespace rurered_sdlib
