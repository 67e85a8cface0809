#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace engine {

/// An open file of the packaged content, for streaming. Readers share nothing, so any thread may use its own.
class AssetReader {
public:
    /// Null when there is no such file under the asset root.
    static std::unique_ptr<AssetReader> open(const std::string& path);

    /// The number of bytes read; 0 at the end.
    std::size_t read(void* buffer, std::size_t size);
    /// `whence` is SEEK_SET, SEEK_CUR or SEEK_END. The new position, or -1.
    std::int64_t seek(std::int64_t offset, int whence);
    std::int64_t getLength() const { return m_length; }
    std::int64_t getRemainingLength() const;

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<std::FILE, Closer> m_file;
    std::int64_t m_length = 0;
};

} // namespace engine
