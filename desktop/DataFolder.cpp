/*
 * Settles the path of the data folder, creates it, and holds an exclusive lock on a file inside it
 * until destruction.
 */
#include "desktop/DataFolder.h"

#include "desktop/StartError.h"
#include "system/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace desktop {

DataFolder::DataFolder(const std::string& path) {
    if (path.empty())
        throw StartError("there is no home folder for the player's files: give one with --data-dir");
    std::error_code ignored;
    // Joining an empty name adds the final slash, and normalising drops the dots: "/home/./saves"
    // becomes "/home/saves/".
    m_path = (std::filesystem::absolute(path, ignored) / "").lexically_normal().string();
    if (!sys::Files::createFolders(m_path))
        throw StartError("cannot create the data folder " + m_path);

    // The lock file may be writable in a folder that is not.
    if (access(m_path.c_str(), W_OK | X_OK) != 0)
        throw StartError("cannot write to the data folder " + m_path + ": " + std::strerror(errno));
    // Close-on-exec keeps programs that the game starts from inheriting the descriptor, and the
    // lock with it.
    m_lock = open((m_path + "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_lock < 0)
        throw StartError("cannot write to the data folder " + m_path + ": " + std::strerror(errno));
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed by
        // hand.
        close(m_lock);
        throw StartError("another copy of the game is using " + m_path);
    }
}

DataFolder::~DataFolder() {
    close(m_lock);
}

} // namespace desktop
