#pragma once

#include <map>
#include <string>
#include <vector>

namespace drive {

/// Sums over some battles. Turns are the player's.
struct BattleTally {
    int battles = 0;
    int wins = 0;
    int turns = 0;

    BattleTally& operator+=(const BattleTally& other);
};

/// What happened in a zone, over all tries. Golden creatures, which may flee, count in neither tally.
struct ZoneRecord {
    std::string name;
    int tries = 0;
    BattleTally ordinary;
    BattleTally bosses;
    /// These three tell how things stood when the player went on to the next zone.
    int coins = 0;
    int gems = 0;
    std::vector<std::string> bought;
    std::vector<std::string> goalsMet;
    std::vector<std::string> goalsMissed;
};

/// The records of a campaign by zone id, and their lines in its table.
class CampaignLog {
public:
    ZoneRecord& operator[](int zone) { return m_zones[zone]; }

    static std::string heading();
    std::string row(int zone) const;
    /// A line for each world that was entered.
    std::vector<std::string> worlds() const;

private:
    std::map<int, ZoneRecord> m_zones;
};

} // namespace drive
