/*
 * Writes the driver's lines to stdout, or, once the game is muted, to a duplicate of its
 * descriptor.
 */
#include "drive/Output.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace drive {
namespace {

std::FILE* output = stdout;

} // namespace

void printLine(std::string_view text) {
    std::string line(text);
    if (!line.ends_with('\n'))
        line += '\n';
    std::fputs(line.c_str(), output);
    std::fflush(output);
}

void muteGame() {
    // Duplicated first, as freopen closes the original descriptor.
    std::FILE* copy = fdopen(dup(STDOUT_FILENO), "w");
    if (copy && std::freopen("/dev/null", "w", stdout))
        output = copy;
}

} // namespace drive
