#pragma once

#include "social/IFacebook.h"

/// Keys from this many friends open a gate.
inline constexpr int GATE_KEYS_NEEDED = 3;

/// Who has sent a key for the player's current gate. While logged in these are the app friends among the senders;
/// otherwise there is a nameless record for each key in the profile.
std::vector<FBBasicUserData> currentGateKeySenders();
