#pragma once

namespace drive {

/// From now on a crash prints the call stack, with files and lines where the build has them.
void printBacktraceOnCrash();

} // namespace drive
