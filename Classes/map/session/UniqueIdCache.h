#pragma once

#include <map>
#include <string>

/// What the world map shows of each zone's hidden rewards, gathered from the content tables.
class UniqueIdCache {
public:
    class Data {
    public:
        Data() = default;
        explicit Data(int index, bool unlocks = false);
        Data(int index, std::string golden, std::string magic);
        Data(int index, std::string uid, std::string golden, std::string magic, bool unlocks);

        int index() const { return m_index; }
        void setIndex(int index);
        const std::string& uid() const { return m_uid; }
        /// The battle id of the zone's golden creature.
        const std::string& golden() const { return m_golden; }
        void setGolden(const std::string& battleId) { m_golden = battleId; }
        /// The spell that unlocks at the zone.
        const std::string& magic() const { return m_magic; }
        void setMagic(const std::string& spellId) { m_magic = spellId; }
        /// Completing the zone would still unlock shop items.
        bool unlocks() const { return m_unlocks; }
        void setUnlocks(bool unlocks) { m_unlocks = unlocks; }

    private:
        int m_index = -1;
        std::string m_uid;
        std::string m_golden;
        std::string m_magic;
        bool m_unlocks = false;
    };

    /// The first call also gives the player the coin spells of the zones already completed.
    void update();
    void updateZoneUnlocks();

    bool getZoneId(int zone, Data& entry) const;
    /// The zone's uid, empty for a zone without an entry. Adds nothing.
    std::string addZoneId(int zone) const;
    void addZoneId(int zone, std::string& uid) const { uid = addZoneId(zone); }

private:
    Data& entryFor(int zone);
    void gatherSpells();
    void gatherGoldenCreatures();

    std::map<int, Data> m_entries;
    int m_highestZoneRefreshed = -1;
    bool m_filled = false;
};
