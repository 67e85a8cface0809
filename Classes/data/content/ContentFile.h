#pragma once

#include "engine/io/Value.h"

#include <string>

/// Deciphers a property list found through the search paths. Empty for an empty path and for a file that cannot be
/// read; a missing one is reported.
engine::ValueMap readContentFile(const std::string& path);
