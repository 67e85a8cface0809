#pragma once

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

/// The one way to write a file that the player owns. Safe from any thread.
class Files {
public:
    enum class Step { Create, Write, Sync, Rename, Keep };
    /// Answers true to make that step of writing that path fail.
    using Fault = std::function<bool(Step step, const std::string& path)>;

    /// Replaces the file whole or not at all, readable by its owner only. Its folder must exist.
    [[nodiscard]] static bool write(const std::string& path, std::string_view bytes);
    /// As write(), and the file that was there, if any, goes on under the name `previous`. At every moment each of the
    /// two names holds a whole file: a kill leaves the old generation, the new one, or both.
    [[nodiscard]] static bool write(const std::string& path, std::string_view bytes, const std::string& previous);
    /// Why the last failed write on this thread failed: an errno value.
    static int lastError();
    /// Nothing for a missing or unreadable file, or a folder.
    static std::optional<std::string> read(const std::string& path);
    /// Creates the folder and its missing parents, for their owner only. True when it exists afterwards.
    static bool createFolders(const std::string& path);

    /// For tests. An empty function ends the faults. A failed step reports `error`.
    static void setFault(Fault fault, int error = EIO);
    /// Waiting for the disk can be switched off where the files need not outlast a power cut.
    static void setDurable(bool durable);
    static bool isDurable();
};

} // namespace sys
