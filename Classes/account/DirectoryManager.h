#pragma once

#include <string>

class IDirectoryManager {
public:
    virtual ~IDirectoryManager() = default;
    virtual bool createAtPath(std::string name, std::string basePath) = 0;
    virtual bool removeAtPath(std::string name, std::string basePath) = 0;
};

/// The folder operations behind AccountSystem.
class DirectoryManager : public IDirectoryManager {
public:
    /// False when the folder is already there.
    bool createAtPath(std::string name, std::string basePath) override;
    /// Account folders are never deleted: this leaves the folder and answers true.
    bool removeAtPath(std::string name, std::string basePath) override;
};
