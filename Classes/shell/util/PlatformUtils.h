#pragma once

#include <string>

/// Seconds since 1970, or -1 when the file cannot be examined.
long lastModifiedTimeForFile(const std::string& path);

namespace PlatformUtils {

/// As lastModifiedTimeForFile(), through the search paths.
long getLastModifiedTimeForFile(const std::string& path);

} // namespace PlatformUtils
