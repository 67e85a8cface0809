#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// An empty folder that goes away with all that a test put in it.
class TemporaryFolder {
public:
    TemporaryFolder() : m_path((std::filesystem::temp_directory_path() / "zavrelik-test-XXXXXX").string()) {
        if (!mkdtemp(m_path.data()))
            throw std::runtime_error("cannot create " + m_path);
        m_path += '/';
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Ends with a slash.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
