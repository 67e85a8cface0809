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
std::atomic<bool> g_durable{true};

bool allowed(Files::Step step, const std::string& path) {
    const std::lock_guard lock(g_faultMutex);
    return !g_fault || !g_fault(step, path);
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool fill(int file, const std::string& path, std::string_view bytes) {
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

} // namespace

bool Files::write(const std::string& path, std::string_view bytes) {
    if (path.empty() || !allowed(Step::Create, path))
        return false;
    std::string temporary = path + ".XXXXXX";
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0)
        return false;

    const bool filled = fill(file, path, bytes);
    const bool closed = ::close(file) == 0;
    if (!filled || !closed || !allowed(Step::Rename, path) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (g_durable)
        syncFolderOf(path);
    return true;
}

std::optional<std::string> Files::read(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool Files::createFolders(const std::string& path) {
    std::filesystem::path folder;
    for (const auto& part : std::filesystem::path(path)) {
        folder /= part;
        ::mkdir(folder.c_str(), S_IRWXU);
    }
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

void Files::setFault(Fault fault) {
    const std::lock_guard lock(g_faultMutex);
    g_fault = std::move(fault);
}

void Files::setDurable(bool durable) {
    g_durable = durable;
}

bool Files::isDurable() {
    return g_durable;
}

} // namespace sys
