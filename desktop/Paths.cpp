/*
 * Derives folders from the running program's path and from the environment, without checking that
 * they exist.
 */
#include "desktop/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace desktop::paths {

std::string shareFolder() {
    std::error_code ignored;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    // The first parent drops the program's name and the second its folder: /opt/z/bin/game gives
    // /opt/z/share/zavrelik/.
    return (program.parent_path().parent_path() / "share/zavrelik/").string();
}

std::string assetFolder() {
    return shareFolder() + "assets/";
}

std::string defaultDataFolder() {
    // The base directory rules say to ignore a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/zavrelik/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/zavrelik/";
    return {};
}

} // namespace desktop::paths
