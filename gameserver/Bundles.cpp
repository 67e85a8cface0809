/*
 * Serves folders of downloadable files, singly or as zip archives. The constructor scans each
 * subfolder once into a map that no method changes afterwards, so lookups need no lock. Listings
 * and archives read the contents from disk when asked, but only for paths found by that scan.
 * Packing does change state, the set of packed keys, and a mutex guards it.
 */
#include "gameserver/Bundles.h"

#include "gameserver/Json.h"
#include "gameserver/Secrets.h"

#include <minizip/zip.h>
#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

namespace gameserver {

namespace {

namespace fs = std::filesystem;

// Gives 0 when the file cannot be examined, which never wins the maximum taken in scan.
std::int64_t modificationTime(const fs::path& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_mtime : 0;
}

bool addToArchive(zipFile archive, const std::string& name, const std::string& bytes) {
    return zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                               Z_BEST_SPEED) == ZIP_OK &&
           zipWriteInFileInZip(archive, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK &&
           zipCloseFileInZip(archive) == ZIP_OK;
}

} // namespace

Bundles::Bundles(fs::path folder, fs::path archiveFolder)
    : m_folder(std::move(folder)), m_archiveFolder(std::move(archiveFolder)) {
    // A missing folder simply means that there are no bundles.
    if (!fs::is_directory(m_folder)) {
        return;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder)) {
        if (entry.is_directory()) {
            m_bundles.emplace(entry.path().filename().string(), scan(entry.path()));
        }
    }
}

Bundles::Bundle Bundles::scan(const fs::path& folder) {
    Bundle bundle;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // Paths are kept relative to the bundle, with subfolders, as in "a/b.png". The same
            // text is what file() must be given.
            bundle.files.insert(entry.path().lexically_relative(folder).string());
            bundle.timestamp = std::max(bundle.timestamp, modificationTime(entry.path()));
        }
    }
    return bundle;
}

std::vector<std::string> Bundles::keys() const {
    std::vector<std::string> result;
    for (const auto& [key, bundle] : m_bundles) {
        result.push_back(key);
    }
    return result;
}

std::int64_t Bundles::timestamp(const std::string& key) const {
    // Throws std::out_of_range for an unknown key, unlike the lookups that return an optional, so
    // pass one that keys() gave.
    return m_bundles.at(key).timestamp;
}

std::optional<Json::Value> Bundles::listing(const std::string& key) const {
    const auto found = m_bundles.find(key);
    if (found == m_bundles.end()) {
        return std::nullopt;
    }
    Json::Value files(Json::arrayValue);
    for (const std::string& path : found->second.files) {
        const std::string bytes = readFile(m_folder / key / path);
        files.append(object({{"path", path}, {"size", Json::UInt64{bytes.size()}}, {"sha256", sha256Hex(bytes)}}));
    }
    return object({{"timestamp", found->second.timestamp}, {"files", files}});
}

std::optional<fs::path> Bundles::file(const std::string& key, const std::string& path) const {
    const auto found = m_bundles.find(key);
    // The path must equal a scanned one exactly. A spelling such as "a/../b.png" is not found even
    // if it would lead to a real file.
    if (found == m_bundles.end() || !found->second.files.contains(path)) {
        return std::nullopt;
    }
    return m_folder / key / path;
}

std::optional<fs::path> Bundles::archive(const std::string& key) {
    if (!m_bundles.contains(key)) {
        return std::nullopt;
    }
    const fs::path target = m_archiveFolder / (key + ".zip");
    // Held while packing, so a second caller waits for the finished file instead of reading half
    // of one. Packing one bundle also holds up requests for the others.
    const std::lock_guard lock(m_archiveMutex);
    if (!m_packed.contains(key)) {
        pack(key, target);
        // Marked only after pack returns; if it throws, the next request tries again. The set
        // starts empty, so an archive left by an earlier run is packed anew.
        m_packed.insert(key);
    }
    return target;
}

void Bundles::pack(const std::string& key, const fs::path& target) const {
    // Holds the contents of the whole bundle in memory until the archive is written.
    std::map<std::string, std::string> entries;
    for (const std::string& path : m_bundles.at(key).files) {
        entries.emplace(key + ".bundle/Contents/Resources/" + path, readFile(m_folder / key / path));
    }
    fs::create_directories(m_archiveFolder);
    zipFile archive = zipOpen(target.c_str(), APPEND_STATUS_CREATE);
    const bool written = archive && std::ranges::all_of(entries, [archive](const auto& entry) {
                             return addToArchive(archive, entry.first, entry.second);
                         });
    // Closes the archive even after a failed entry, since zipClose also frees the handle. Its
    // result counts too, because the zip directory is written here.
    const bool closed = archive && zipClose(archive, nullptr) == ZIP_OK;
    if (!written || !closed) {
        throw std::runtime_error("cannot write " + target.string());
    }
}

} // namespace gameserver
