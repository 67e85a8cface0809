#pragma once

#include "gameserver/Call.h"

#include <optional>
#include <string>

namespace gameserver {

/// A user of the server's own social network. Its id is what the game's calls know as a Facebook id.
struct Profile {
    std::string id;
    std::string name;
    std::string portrait;
};

std::optional<Profile> findProfile(Database& db, const std::string& id);
/// Refuses the call unless the two arguments hold a profile's id and its token.
Profile authenticateProfile(Call& call, const char* idKey, const char* tokenKey);

/// Brings the practice friends' accounts and profiles in line with the catalog.
void installPracticeFriends(Database& db, const Catalog& catalog);

} // namespace gameserver
