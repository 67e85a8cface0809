/*
 * Keeps sets of item ids in memory next to the three equipped ids, and answers questions about
 * ownership and newness by looking an id up in the matching set. Owned items, new weapons, new
 * shields and purchased bundles are separate sets, so an inline change to one leaves the others as
 * they are. The getters hand out references to the live members, not snapshots. Through the
 * ZVLoadableData overrides the whole state can be exported, imported and wiped.
 */
#pragma once

#include "data/content/ZVLoadableData.h"

#include <set>
#include <string>

class CharacterData;

/// The catalogue ids of what the player wears, owns and has not yet looked at. `save` writes the profile at once.
class PlayerItemInventory : public ZVLoadableData {
public:
    static constexpr const char* DEFAULT_EQUIPPED_WEAPON = "Weapon0";
    static constexpr const char* DEFAULT_EQUIPPED_BAG = "Bag0";

    // The default is null, so m_wearer can't be assumed to point at a character.
    explicit PlayerItemInventory(CharacterData* wearer = nullptr) : m_wearer(wearer) {}

    engine::Value exportData() override;
    bool importData(const engine::Value& value) override;
    std::string getSaveKey() const override;
    void wipeData() override;

    void loadDefaultData();
    void populateMissingEntries();
    /// Reads the files of the equipped items again, after downloaded content has changed them.
    void reloadEquipped();

    /// The setters only store the id; the caller loads the character's record.
    const std::string& getEquippedWeapon() const { return m_equippedWeapon; }
    // Ownership is not checked here: an id that is absent from m_ownedItems is stored as well.
    void setEquippedWeapon(const std::string& id) { m_equippedWeapon = id; }
    const std::string& getEquippedShield() const { return m_equippedShield; }
    void setEquippedShield(const std::string& id) { m_equippedShield = id; }
    const std::string& getEquippedBag() const { return m_equippedBag; }
    void setEquippedBag(const std::string& id) { m_equippedBag = id; }

    const std::set<std::string>& getOwnedItems() const { return m_ownedItems; }
    bool getIsItemOwned(const std::string& id) const { return m_ownedItems.contains(id); }
    void addOwnedItem(const std::string& id, bool save);
    // Removing an id that is not owned does nothing. An equipped id or a "new" mark for the same
    // item stays, and nothing is saved, as there is no save flag here.
    void removeOwnedItem(const std::string& id) { m_ownedItems.erase(id); }

    const std::set<std::string>& getNewWeapons() const { return m_newWeapons; }
    bool getIsWeaponItemNew(const std::string& id) const { return m_newWeapons.contains(id); }
    void addNewWeaponItem(const std::string& id, bool save);
    void removeNewWeaponItem(const std::string& id, bool save);

    const std::set<std::string>& getNewShields() const { return m_newShields; }
    bool getIsShieldItemNew(const std::string& id) const { return m_newShields.contains(id); }
    void addNewShieldItem(const std::string& id, bool save);
    void removeNewShieldItem(const std::string& id, bool save);

    const std::set<std::string>& getPurchasedBundles() const { return m_purchasedBundles; }
    bool getIsBundlePurchased(const std::string& id) const { return m_purchasedBundles.contains(id); }
    void addPurchasedBundle(const std::string& id, bool save);

private:
    void loadEquipped(bool force);

    CharacterData* m_wearer;
    std::string m_equippedWeapon;
    std::string m_equippedShield;
    std::string m_equippedBag;
    std::set<std::string> m_ownedItems;
    std::set<std::string> m_newWeapons;
    std::set<std::string> m_newShields;
    std::set<std::string> m_purchasedBundles;
};
