/*
 * Creates a folder under the system's temporary directory; mkdtemp fills in the X letters in place
 * to make its name unique.
 */
#include "drive/ScratchFolder.h"

#include "drive/Failure.h"

#include <cstdlib>
#include <filesystem>

namespace drive {

ScratchFolder::ScratchFolder() : m_path((std::filesystem::temp_directory_path() / "zavrelik-drive-XXXXXX").string()) {
    if (!mkdtemp(m_path.data()))
        throw Failure("cannot create " + m_path);
    m_path += '/';
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // With an error_code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace drive
