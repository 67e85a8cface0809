/*
 * Replaces files by filling a temporary one beside the target, syncing it and renaming it over the
 * target, so that a reader finds the old bytes or the new, not a mixture. replace() runs the
 * steps, which a fault set for tests can fail through allowed(). A failing step leaves its reason
 * in errno, and write() stores that for lastError() on the same thread.
 */
#include "system/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {
namespace {

std::mutex g_faultMutex;
Files::Fault g_fault;
int g_faultError = EIO;
std::atomic<bool> g_durable{true};
thread_local int t_lastError = 0;

// The fault runs with the mutex held, so it must not call setFault() or write() itself: both would
// lock it again.
bool allowed(Files::Step step, const std::string& path) {
    const std::lock_guard lock(g_faultMutex);
    if (g_fault && g_fault(step, path)) {
        errno = g_faultError;
        return false;
    }
    return true;
}

/// Notes why a step failed, for lastError(), and answers false.
bool failed(int error) {
    t_lastError = error;
    return false;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // Writing 0 bytes sets no errno, so an old value would be taken for the reason.
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool fill(int file, const std::string& path, std::string_view bytes) {
    // The bytes are synced before the rename, so that the name does not reach the disk ahead of
    // them. The Sync step can be made to fail even when waiting for the disk is switched off.
    return allowed(Files::Step::Write, path) && writeAll(file, bytes) && allowed(Files::Step::Sync, path) &&
           (!g_durable || ::fsync(file) == 0);
}

// A rename survives a power cut only once its folder has been synced.
void syncFolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const int folder = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

// A second name for the file at `path`, so that it is never missing while it moves on. Nothing to keep is no fault.
bool keep(const std::string& path, const std::string& previous) {
    if (!allowed(Files::Step::Keep, path))
        return false;
    // link() refuses a name that exists, so the link is made under a spare name and then renamed
    // over `previous`, which is thus not missing meanwhile. A spare left by a killed run is
    // removed first.
    const std::string linked = previous + ".new";
    ::unlink(linked.c_str());
    if (::link(path.c_str(), linked.c_str()) != 0) {
        if (errno == ENOENT)
            return true;
        // A file system without hard links gets a copy.
        const std::optional<std::string> bytes = Files::read(path);
        return bytes && Files::write(previous, *bytes);
    }
    if (::rename(linked.c_str(), previous.c_str()) != 0) {
        const int error = errno;
        ::unlink(linked.c_str());
        errno = error;
        return false;
    }
    return true;
}

bool replace(const std::string& path, std::string_view bytes, const std::string* previous) {
    if (path.empty()) {
        errno = EINVAL;
        return false;
    }
    if (!allowed(Files::Step::Create, path))
        return false;
    // The temporary file lies in the target's folder because a rename cannot cross file systems.
    std::string temporary = path + ".XXXXXX";
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0)
        return false;

    bool done = fill(file, path, bytes);
    // Saved at once, as close() and unlink() may change errno; the first failure is the one
    // reported.
    int error = errno;
    if (::close(file) != 0 && done) {
        done = false;
        error = errno;
    }
    // Must precede the rename, after which `path` names the new file and the old one could no
    // longer be linked.
    if (done && previous && !keep(path, *previous)) {
        done = false;
        error = errno;
    }
    if (done && (!allowed(Files::Step::Rename, path) || ::rename(temporary.c_str(), path.c_str()) != 0)) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        errno = error;
        return false;
    }
    if (g_durable)
        syncFolderOf(path);
    return true;
}

} // namespace

bool Files::write(const std::string& path, std::string_view bytes) {
    return replace(path, bytes, nullptr) || failed(errno);
}

bool Files::write(const std::string& path, std::string_view bytes, const std::string& previous) {
    return replace(path, bytes, &previous) || failed(errno);
}

int Files::lastError() {
    return t_lastError;
}

std::optional<std::string> Files::read(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken fails here.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool Files::createFolders(const std::string& path) {
    std::filesystem::path folder;
    for (const auto& part : std::filesystem::path(path)) {
        // For "a/b" this tries a, then a/b. mkdir() fails for those that exist, so only the check
        // at the end counts.
        folder /= part;
        ::mkdir(folder.c_str(), S_IRWXU);
    }
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

void Files::setFault(Fault fault, int error) {
    const std::lock_guard lock(g_faultMutex);
    g_fault = std::move(fault);
    g_faultError = error;
}

void Files::setDurable(bool durable) {
    g_durable = durable;
}

bool Files::isDurable() {
    return g_durable;
}

} // namespace sys
