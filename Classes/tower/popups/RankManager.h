#pragma once

#include <string>

/// Knows who leads each tower among the player's friends.
class RankManager {
public:
    static RankManager* getInstance();
    void setUserIdentifier(const std::string& id);
    void clearCachedRanks();
};
