#pragma once

#include <string_view>

namespace drive {

/// Writes a line of the driver's own to the standard output, whole and at once, so that games running side by side
/// do not mix theirs.
void printLine(std::string_view text);
/// The game chatters on the standard output. After this, only printLine() reaches it.
void muteGame();

} // namespace drive
