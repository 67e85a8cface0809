#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

namespace rurered {

/// Reads the little-endian fields of a sound table. A number that is cut short reads as -1 and is not consumed;
/// asking for any field when nothing at all is left marks the reader as run out.
class TableReader {
public:
    static constexpr int MaxStringLength = 512;

    explicit TableReader(std::span<const std::byte> data) : m_rest(data) {}

    int getInt();
    float getFloat();
    /// None when the length is not 1 to 512 or reaches past the end; only the length is consumed then.
    std::optional<std::string> getString();
    /// The next four bytes, or as many as are left.
    std::string getChunk();

    bool isAtEnd() const { return m_rest.empty(); }
    bool hasRunOut() const { return m_ranOut; }

    /// The same fields from an open file.
    static int getInt(std::FILE* file);
    static float getFloat(std::FILE* file);
    static std::optional<std::string> getString(std::FILE* file);

private:
    std::optional<std::uint32_t> getWord();
    std::string take(std::size_t length);

    std::span<const std::byte> m_rest;
    bool m_ranOut = false;
};

} // namespace rurered
