/*
 * Joins basePath and name as they are, so basePath has to end with a slash, and creates only the
 * last folder of the path.
 */
#include "account/DirectoryManager.h"

#include <cerrno>
#include <sys/stat.h>

bool DirectoryManager::createAtPath(std::string name, std::string basePath) {
    const std::string path = basePath + name;
    struct stat status {};
    const bool found = stat(path.c_str(), &status) == 0;
    // A plain file at the path gets past this test, but mkdir then fails on it, so the answer is
    // still false.
    if (found ? S_ISDIR(status.st_mode) : errno != ENOENT)
        return false;
    return mkdir(path.c_str(), S_IRWXU | S_IRWXG) == 0;
}

bool DirectoryManager::removeAtPath(std::string, std::string) {
    return true;
}
