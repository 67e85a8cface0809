#pragma once

#include <stdexcept>

namespace drive {

/// The game did not do what the driver was told to expect.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace drive
