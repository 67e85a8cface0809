#pragma once

#include <stdexcept>

namespace desktop {

/// Why the program cannot start, in one line for the player.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace desktop
