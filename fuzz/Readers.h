#pragma once

#include <functional>
#include <map>
#include <string>

namespace fuzz {

/// Hands outside bytes to one of the game's readers.
using Reader = std::function<void(const std::string& bytes)>;

/// For each reader's name, what sets it up. Set up only one in a process.
const std::map<std::string, Reader (*)()>& readers();

} // namespace fuzz
