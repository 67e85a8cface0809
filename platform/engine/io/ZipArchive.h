#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A zip file opened for reading, by one thread at a time.
class ZipArchive {
public:
    /// Null when the file is missing, is no archive or has a damaged index.
    static std::unique_ptr<ZipArchive> open(const std::string& fullPath);

    /// In archive order; a folder's name ends with a slash. Names are untrusted: see isSafeEntryName.
    const std::vector<std::string>& getEntryNames() const { return m_names; }
    /// Nothing when the entry is damaged, fails its checksum or is absurdly large.
    std::optional<std::string> read(std::size_t entryIndex);

    /// False for a name that would lead out of the folder it is unpacked into.
    static bool isSafeEntryName(const std::string& name);

private:
    struct Closer {
        void operator()(void* file) const;
    };

    std::unique_ptr<void, Closer> m_file;
    std::vector<std::string> m_names;
    std::vector<unsigned long> m_offsets;
};

} // namespace engine
