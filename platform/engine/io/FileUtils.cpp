/*
 * Turns names into paths and reads and writes whole files. Reading goes through
 * fullPathForFilename, whose empty result for a miss becomes no value, empty text, a report or an
 * empty map in the methods built on readFile. Writing takes its path as given and searches
 * nowhere. One mutex guards the root, the writable path and the search paths; it is not recursive,
 * so code that holds it must not call another method that locks.
 */
#include "engine/io/FileUtils.h"

#include "engine/io/PropertyList.h"
#include "system/Files.h"
#include "system/Report.h"

#include <filesystem>
#include <unistd.h>

namespace engine {
namespace {

// Paths are joined by plain concatenation, so stored folders need the last slash: "fonts" becomes
// "fonts/". Empty text stays empty, since a slash would turn it into the file system's root.
std::string asFolder(const std::string& path) {
    return path.empty() || path.ends_with('/') ? path : path + '/';
}

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

} // namespace

FileUtils* FileUtils::getInstance() {
    // Never destroyed: detached threads may still use it while the process exits.
    static auto* const instance = new FileUtils;
    return instance;
}

void FileUtils::setAssetRoot(const std::string& folder) {
    std::error_code error;
    const std::lock_guard lock(m_mutex);
    // Absolute, so that a resolved path resolves to itself.
    m_assetRoot = asFolder(std::filesystem::absolute(folder, error));
}

std::string FileUtils::getAssetRoot() const {
    const std::lock_guard lock(m_mutex);
    return m_assetRoot;
}

void FileUtils::setWritablePath(const std::string& folder) {
    // With this argument absolute() does not throw; on failure it gives an empty path, and the
    // stored folder is then empty.
    std::error_code error;
    const std::lock_guard lock(m_mutex);
    m_writablePath = asFolder(std::filesystem::absolute(folder, error));
}

std::string FileUtils::getWritablePath() const {
    const std::lock_guard lock(m_mutex);
    return m_writablePath;
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    const std::lock_guard lock(m_mutex);
    return m_searchPaths;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders) {
    const std::lock_guard lock(m_mutex);
    m_searchPaths.clear();
    for (const std::string& folder : folders) {
        m_searchPaths.push_back(asFolder(folder));
    }
}

void FileUtils::addSearchPath(const std::string& folder, bool atFront) {
    const std::lock_guard lock(m_mutex);
    m_searchPaths.insert(atFront ? m_searchPaths.begin() : m_searchPaths.end(), asFolder(folder));
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    // An empty name has to end here: joined to a folder below, it would give the folder itself,
    // which exists.
    if (name.empty() || isAbsolutePath(name)) {
        return exists(name) ? name : "";
    }
    const std::lock_guard lock(m_mutex);
    for (const std::string& folder : m_searchPaths) {
        // With the root "/a/", the search path "x/" and the name "b.png", this tries "/a/x/b.png",
        // and the last line of the method tries "/a/b.png".
        std::string path = (isAbsolutePath(folder) ? folder : m_assetRoot + folder) + name;
        if (exists(path)) {
            return path;
        }
    }
    return exists(m_assetRoot + name) ? m_assetRoot + name : "";
}

std::string FileUtils::fullPathFromRelativeFile(const std::string& name, const std::string& neighbour) {
    // Works on the text alone, without looking at the disk: "../img/a.png" beside "ui/menu.plist"
    // gives "img/a.png". An absolute name replaces the folder altogether.
    return (std::filesystem::path(neighbour).parent_path() / name).lexically_normal();
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

bool FileUtils::isDirectoryExist(const std::string& name) const {
    std::error_code error;
    return std::filesystem::is_directory(fullPathForFilename(name), error);
}

std::optional<std::string> FileUtils::readFile(const std::string& name) const {
    return sys::Files::read(fullPathForFilename(name));
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    return readFile(name).value_or("");
}

std::optional<std::string> FileUtils::readContent(const std::string& name) const {
    auto bytes = readFile(name);
    if (!bytes) {
        sys::Report::missing(sys::Report::Missing::File, name);
    }
    return bytes;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    const auto text = readFile(name);
    if (!text) {
        return {};
    }
    Value root = PropertyList::parse(*text);
    // A missing file has already returned in silence; the warning is for text that was read but
    // has no map at its root.
    if (!root.isMap()) {
        sys::Report::warning(name + ": not a readable property list");
    }
    return std::move(root.editValueMap());
}

bool FileUtils::writeStringToFile(std::string_view bytes, const std::string& fullPath) const {
    return !fullPath.empty() && sys::Files::write(fullPath, bytes);
}

bool FileUtils::writeToFile(const ValueMap& map, const std::string& fullPath) const {
    return writeStringToFile(PropertyList::write(map), fullPath);
}

bool FileUtils::createDirectory(const std::string& fullPath) const {
    return sys::Files::createFolders(fullPath);
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    // unlink does not remove folders, so those give false, as does a file that is not there.
    return ::unlink(fullPath.c_str()) == 0;
}

} // namespace engine
