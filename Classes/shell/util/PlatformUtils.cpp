/*
 * Reads modification times, for a path as given or for a name first resolved through the search
 * paths.
 */
#include "shell/util/PlatformUtils.h"

#include "engine/io/FileUtils.h"

#include <sys/stat.h>

long lastModifiedTimeForFile(const std::string& path) {
    struct stat status = {};
    // An empty path gives -1 without calling stat().
    if (path.empty() || stat(path.c_str(), &status) != 0) {
        return -1;
    }
    return status.st_mtime;
}

long PlatformUtils::getLastModifiedTimeForFile(const std::string& path) {
    return lastModifiedTimeForFile(engine::FileUtils::getInstance()->fullPathForFilename(path));
}
