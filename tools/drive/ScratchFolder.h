#pragma once

#include <string>

namespace drive {

/// A new folder that goes away with all that is in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// Ends with a slash.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace drive
