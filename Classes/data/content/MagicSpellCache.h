#pragma once

#include "engine/io/Value.h"

#include <map>
#include <string>
#include <vector>

/// The catalogue of the spells a player can own: prices, unlock zones, names and pictures. Filled once at start-up.
class MagicSpellCache {
public:
    struct Data {
        std::string id;
        std::string resourcePath;
        bool unlocked = false;
        bool listed = false;
        int zone = 0;
        int softCurrencyCost = 0;
        int hardCurrencyCost = 0;
        std::string name;
        std::string description;
        std::string spriteFrameName;

        bool isSC() const { return softCurrencyCost > 0; }
        bool isHC() const { return hardCurrencyCost > 0; }
        /// The free slot offers the coin spells.
        bool isFree() const { return isSC(); }
        /// True for a spell that the catalogue lacks or whose file is incomplete.
        bool empty() const;
    };

    static MagicSpellCache* getInstance();
    static void destroyInstance();

    void init();

    /// By id, or by the file's name without folder and extension.
    Data getMagicSpell(const std::string& key) const;
    Data getMagic(const std::string& key) const { return getMagicSpell(key); }
    const std::map<std::string, Data>& getLookup() const { return m_byId; }
    bool isMagicAvailableForZone(const std::string& id, int zone) const;
    std::vector<Data> getMagicFromHighestCleared(int zone) const;

private:
    static Data createEntry(const std::string& id, const engine::Value& manifestEntry);

    std::map<std::string, Data> m_byId;
    std::map<std::string, Data> m_byShortName;
};
