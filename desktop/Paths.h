#pragma once

#include <string>

/// Where things are. Every folder ends with a slash.
namespace desktop::paths {

/// What the game ships with, found from the running program's own place.
std::string shareFolder();
std::string assetFolder();
/// $XDG_DATA_HOME/zavrelik, or the same under ~/.local/share. Empty when there is no home.
std::string defaultDataFolder();

} // namespace desktop::paths
