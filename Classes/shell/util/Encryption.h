#pragma once

#include <string>

namespace Encryption {

/// The web-safe hash that goes to the server in place of a password.
std::string hashPassword(const std::string& password);

} // namespace Encryption
