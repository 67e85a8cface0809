#pragma once

#include "drive/Session.h"

#include <string>

namespace drive {

/// Logs in to the host's social network with a new profile, and plays until the friends have arrived.
void logInWithFriends(Session& game);
/// Logs in with a new profile to a network that refuses the permission to see friends, and so lists none.
void logInWithoutPermission(Session& game);
/// Lets the practice friends answer, and brings what was sent or asked into the inbox.
void collectMail(Session& game);
/// Shows the world map with that gate pending. `zoneBehind` is the zone that it blocks.
void standAtGate(Session& game, const std::string& gateId, int zoneBehind);
/// Opens the HUD's friends bar on that zone's scores, and plays until it has come in.
void openFriendBar(Session& game, int zone);

} // namespace drive
