#pragma once

#include "server/Leaderboards.h"

#include <map>
#include <set>
#include <string>

class LeaderRankDelegate {
public:
    virtual ~LeaderRankDelegate() = default;
    /// Empty when there is no leader to show.
    virtual void updateTowerLeader(const std::string& pictureRef) = 0;
};

/// Knows who leads each tower among the player's friends. A key is a tower's id.
class RankManager {
public:
    using Ranks = ServerAPI::Leaderboards::Ranks;
    using ErrorCode = ServerAPI::Leaderboards::ErrorCode;

    static RankManager* getInstance();
    static void destroyInstance();

    /// The player's id on the social network, or empty. A change asks for every leader again.
    void setUserIdentifier(const std::string& id);
    void clearCachedRanks();

    /// A key keeps its first delegate. A delegate unregisters before it is destroyed.
    void registerDelegate(const std::string& key, LeaderRankDelegate* delegate) { m_delegates.emplace(key, delegate); }
    void unregisterDelegate(const std::string& key) { m_delegates.erase(key); }
    void unregisterDelegate(LeaderRankDelegate* delegate);

    /// Tells the key's delegate of the leader, at once or when the server has answered.
    void getTowerRanks(const std::string& key, const std::string& index);
    void updateWithResult(const Ranks& rows, ErrorCode code, bool fromCache, const std::string& key);
    void updateForKey(const std::string& key, const std::string& pictureRef);

    /// The friends who play, and then the player.
    static std::vector<std::string> friendsAndSelf();

private:
    static inline RankManager* s_instance = nullptr;

    std::string m_userIdentifier;
    std::map<std::string, Ranks> m_cachedRanks;
    std::map<std::string, LeaderRankDelegate*> m_delegates;
    std::set<std::string> m_pendingKeys;
    ServerAPI::Leaderboards m_leaderboards;
};
