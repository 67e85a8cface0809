/*
 * Lists the entries of a zip file once and then unpacks them into memory by index. open() records
 * each entry's name and offset at the same index in two vectors, and read() jumps to that offset.
 * Both move the single cursor inside the minizip handle, so reads of one archive must not overlap.
 */
#include "engine/io/ZipArchive.h"

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <minizip/unzip.h>

namespace engine {
namespace {

// 256 MiB, counted in unpacked bytes.
constexpr std::size_t maxEntrySize = std::size_t{256} << 20;

} // namespace

void ZipArchive::Closer::operator()(void* file) const {
    unzClose(file);
}

std::unique_ptr<ZipArchive> ZipArchive::open(const std::string& fullPath) {
    auto archive = std::make_unique<ZipArchive>();
    archive->m_file.reset(unzOpen(fullPath.c_str()));
    const unzFile file = archive->m_file.get();
    unz_global_info summary{};
    if (!file || unzGetGlobalInfo(file, &summary) != UNZ_OK) {
        return nullptr;
    }
    for (uLong index = 0; index < summary.number_entry; ++index) {
        // Zeroed and offered one byte short, so that a name filling the buffer still ends in a
        // zero.
        std::array<char, PATH_MAX> name{};
        unz_file_info entry{};
        const int moved = index == 0 ? unzGoToFirstFile(file) : unzGoToNextFile(file);
        if (moved != UNZ_OK ||
            unzGetCurrentFileInfo(file, &entry, name.data(), name.size() - 1, nullptr, 0, nullptr, 0) != UNZ_OK) {
            return nullptr;
        }
        archive->m_names.emplace_back(name.data());
        archive->m_offsets.push_back(unzGetOffset(file));
    }
    return archive;
}

std::optional<std::string> ZipArchive::read(std::size_t entryIndex) {
    const unzFile file = m_file.get();
    if (entryIndex >= m_offsets.size() || unzSetOffset(file, m_offsets[entryIndex]) != UNZ_OK ||
        unzOpenCurrentFile(file) != UNZ_OK) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 16384> buffer{};
    int count = 0;
    // The next chunk is read before the size is tested, so an entry ending exactly at the limit
    // still leaves with count 0. One that goes on leaves with a positive count and is refused.
    while ((count = unzReadCurrentFile(file, buffer.data(), buffer.size())) > 0 && bytes.size() < maxEntrySize) {
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    const bool whole = count == 0 && unzeof(file) == 1;
    // Closing comes first in the test, so it happens for incomplete entries too; it also reports a
    // wrong checksum.
    if (unzCloseCurrentFile(file) != UNZ_OK || !whole) {
        return std::nullopt;
    }
    return bytes;
}

bool ZipArchive::isSafeEntryName(const std::string& name) {
    const std::filesystem::path path(name);
    // Whole components are compared: "a..b" passes, while "a/../b" is refused although it stays
    // inside.
    return !name.empty() && path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

} // namespace engine
