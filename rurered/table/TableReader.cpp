/*
 * Decodes numbers and short strings from a span of bytes or from an open file. Numbers go through
 * getWord, which assembles four bytes and moves m_rest past them; strings go through take. The
 * file versions borrow the same decoding for numbers: readNumber fills a four-byte buffer and runs
 * a temporary reader over it.
 */
#include "rurered/table/TableReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>

namespace rurered {
namespace {

constexpr std::size_t WordSize = 4;
constexpr int MissingInt = -1;
constexpr float MissingFloat = -1.0f;

bool isStringLength(int length) {
    return length >= 1 && length <= TableReader::MaxStringLength;
}

template <typename Number>
Number readNumber(std::FILE* file, Number (TableReader::*get)()) {
    std::array<std::byte, WordSize> bytes{};
    // The span covers just the bytes fread delivered, so a file that ends after two of them gives
    // the missing value of -1.
    TableReader reader({bytes.data(), std::fread(bytes.data(), 1, bytes.size(), file)});
    return (reader.*get)();
}

} // namespace

int TableReader::getInt() {
    const auto word = getWord();
    return word ? static_cast<int>(*word) : MissingInt;
}

float TableReader::getFloat() {
    const auto word = getWord();
    return word ? std::bit_cast<float>(*word) : MissingFloat;
}

std::optional<std::string> TableReader::getString() {
    const int length = getInt();
    // A missing length arrives as -1 and fails the range check, so it needs no test of its own.
    if (!isStringLength(length) || static_cast<std::size_t>(length) > m_rest.size())
        return std::nullopt;
    return take(length);
}

std::string TableReader::getChunk() {
    return take(std::min(WordSize, m_rest.size()));
}

int TableReader::getInt(std::FILE* file) {
    return readNumber<int>(file, &TableReader::getInt);
}

float TableReader::getFloat(std::FILE* file) {
    return readNumber<float>(file, &TableReader::getFloat);
}

std::optional<std::string> TableReader::getString(std::FILE* file) {
    const int length = getInt(file);
    if (!isStringLength(length))
        return std::nullopt;
    std::string text(length, '\0');
    if (std::fread(text.data(), 1, text.size(), file) != text.size())
        return std::nullopt;
    return text;
}

std::optional<std::uint32_t> TableReader::getWord() {
    // Tested before the size check, so one to three leftover bytes fail the read without setting
    // the flag.
    m_ranOut = m_ranOut || isAtEnd();
    if (m_rest.size() < WordSize)
        return std::nullopt;
    std::uint32_t word = 0;
    // Bytes 01 02 00 00 give 1 + 2 * 256 = 513.
    for (std::size_t i = 0; i < WordSize; ++i)
        word |= std::to_integer<std::uint32_t>(m_rest[i]) << (i * CHAR_BIT);
    m_rest = m_rest.subspan(WordSize);
    return word;
}

std::string TableReader::take(std::size_t length) {
    std::string text(reinterpret_cast<const char*>(m_rest.data()), length);
    m_rest = m_rest.subspan(length);
    return text;
}

} // namespace rurered
