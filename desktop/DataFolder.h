#pragma once

#include <string>

namespace desktop {

/// The folder of the player's files, created for its owner only and locked against a second copy of the game for as
/// long as this lives. The lock ends with the process, however that ends.
class DataFolder {
public:
    /// Throws StartError.
    explicit DataFolder(const std::string& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Absolute, and ends with a slash.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    int m_lock = -1;
};

} // namespace desktop
