#pragma once

#include <string>
#include <vector>

namespace drive {

/// One line for each text on screen that leaves the screen, its own dimensions, or the button or panel behind it.
std::vector<std::string> findMisfitText();

} // namespace drive
