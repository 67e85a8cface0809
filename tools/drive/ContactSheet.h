#pragma once

#include "desktop/PixelSize.h"

#include <string>
#include <vector>

namespace drive {

/// Lays screenshots of one size out at half scale with their file names, on PREFIX-1.png and as many more as it takes.
/// It uses this process's one session.
void writeContactSheets(const std::vector<std::string>& pictures, desktop::PixelSize size, const std::string& prefix);

} // namespace drive
