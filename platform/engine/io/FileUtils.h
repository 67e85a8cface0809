#pragma once

#include "engine/io/Value.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds, reads and writes files. Safe from any thread.
///
/// A relative name is tried under each search path in order and then under the asset root; a relative search path
/// is itself under the asset root. Nothing is cached, so a file that appears later is found.
class FileUtils {
public:
    static FileUtils* getInstance();

    /// The folder of the packaged content. Set by the host; ends with a slash.
    void setAssetRoot(const std::string& folder);
    std::string getAssetRoot() const;
    /// The folder of the player's files. Set by the host; ends with a slash.
    void setWritablePath(const std::string& folder);
    std::string getWritablePath() const;

    /// Search paths are kept as given, apart from gaining a last slash.
    std::vector<std::string> getSearchPaths() const;
    void setSearchPaths(const std::vector<std::string>& folders);
    void addSearchPath(const std::string& folder, bool atFront = false);

    /// Empty when nothing of that name is found.
    std::string fullPathForFilename(const std::string& name) const;
    /// The path of a file that `neighbour` names relative to its own folder.
    static std::string fullPathFromRelativeFile(const std::string& name, const std::string& neighbour);
    static bool isAbsolutePath(std::string_view path) { return path.starts_with('/'); }
    /// True for a folder too.
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& name) const;

    /// The file's bytes; nothing for a missing or unreadable file, a folder or an empty name.
    std::optional<std::string> readFile(const std::string& name) const;
    /// As readFile, with empty text for nothing.
    std::string getStringFromFile(const std::string& name) const;
    /// As readFile, for content that ought to exist: a miss is reported.
    std::optional<std::string> readContent(const std::string& name) const;
    /// Empty for a missing file, and, with a warning, for a malformed one.
    ValueMap getValueMapFromFile(const std::string& name) const;

    /// These replace the file as a whole or not at all. An empty path fails quietly.
    bool writeStringToFile(std::string_view bytes, const std::string& fullPath) const;
    bool writeToFile(const ValueMap& map, const std::string& fullPath) const;
    /// Creates missing parents too; true when the folder exists afterwards.
    bool createDirectory(const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;

private:
    mutable std::mutex m_mutex;
    std::string m_assetRoot;
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
};

} // namespace engine
