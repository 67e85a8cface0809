/*
 * Streams one file through stdio, with its length taken once, at opening.
 */
#include "engine/io/AssetReader.h"

#include "engine/io/FileUtils.h"

#include <algorithm>
#include <filesystem>

namespace engine {

std::unique_ptr<AssetReader> AssetReader::open(const std::string& path) {
    const auto fullPath = std::filesystem::path(FileUtils::getInstance()->getAssetRoot()) / path;
    std::error_code error;
    // Uses the overload that fills error instead of throwing, so a missing file becomes a null
    // reader.
    const auto length = std::filesystem::file_size(fullPath, error);
    if (error) {
        return nullptr;
    }
    auto reader = std::make_unique<AssetReader>();
    reader->m_file.reset(std::fopen(fullPath.c_str(), "rbe"));
    reader->m_length = static_cast<std::int64_t>(length);
    return reader->m_file ? std::move(reader) : nullptr;
}

std::size_t AssetReader::read(void* buffer, std::size_t size) {
    return std::fread(buffer, 1, size, m_file.get());
}

std::int64_t AssetReader::seek(std::int64_t offset, int whence) {
    return std::fseek(m_file.get(), offset, whence) == 0 ? std::ftell(m_file.get()) : -1;
}

std::int64_t AssetReader::getRemainingLength() const {
    // A seek may go past the end: at position 120 of 100 bytes this gives 0, not -20.
    return std::max<std::int64_t>(m_length - std::ftell(m_file.get()), 0);
}

} // namespace engine
