#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace gameserver {

/// What the operator does to the database of a data folder, with the server running or not. Each returns the exit
/// status of the command and writes what it did, or why it could not, to `out`.
int backupsCommand(const std::filesystem::path& dataFolder, const std::string& account, std::ostream& out);
int restoreCommand(const std::filesystem::path& dataFolder, const std::string& account, int number, std::ostream& out);

} // namespace gameserver
