#pragma once

#include "drive/SessionOptions.h"

#include <map>

namespace drive {

const std::map<std::string, Profile>& profilesByName();

/// Puts the options' profile into their data folder, unless that has an account already. Another process plays a game
/// of its own to make it, so the game that then starts here finds it as a returning player's game would.
void prepareProfile(const SessionOptions& options);

} // namespace drive
