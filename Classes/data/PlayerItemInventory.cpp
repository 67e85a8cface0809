/*
 * Keeps the ids of what the player owns, wears, has newly received and has bought as bundles, and
 * loads the worn items into the wearer. Ids are saved in short lists without their kind word, and
 * import also understands an older layout with whole ids. populateMissingEntries makes sure that
 * there is a weapon and a bag, and has to run before loadEquipped when the ids come from a save.
 * Changes can save the whole profile at once if the caller asks for it.
 */
#include "data/PlayerItemInventory.h"

#include "data/PlayerData.h"
#include "data/SaveDataUtils.h"
#include "data/content/BagData.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"

using namespace engine;

namespace {

using IdSet = std::set<std::string>;

/// A saved list of the ids that begin with one kind word, without that word.
struct SavedList {
    const char* key;
    // The word is cut off on writing and put back on reading: "Weapon12" is saved as "12" under
    // "o_weap" and becomes "Weapon12" again. Changing a key or word would make existing saves
    // unreadable.
    std::string_view kind;
};

// Owned weapons and shields share one set in memory and are split by their kind word only in the
// save.
constexpr SavedList OWNED_WEAPONS = {"o_weap", "Weapon"};
constexpr SavedList OWNED_SHIELDS = {"o_shld", "Shield"};
constexpr SavedList NEW_WEAPONS = {"n_weap", "Weapon"};
constexpr SavedList NEW_SHIELDS = {"n_shld", "Shield"};
constexpr SavedList PURCHASED_BUNDLES = {"p_bndls", "Bundle"};

void writeIds(ValueMap& map, const SavedList& list, const IdSet& ids) {
    SaveData::SVComponent component;
    for (const std::string& id : ids) {
        // An id of another kind is passed over, which is how one set can feed two lists. An id
        // whose kind has no list is not saved.
        if (id.starts_with(list.kind)) {
            SaveDataUtils::appendItem(component, id.substr(list.kind.size()));
        }
    }
    SaveDataUtils::appendSaveMapWithSVComponent(map, list.key, &component, false);
}

/// Older saves hold whole ids under `legacyKey`, which counts only when none of the lists is there.
IdSet readIds(const ValueMap& map, std::initializer_list<SavedList> lists, const char* legacyKey) {
    IdSet ids;
    bool anyListSaved = false;
    for (const SavedList& list : lists) {
        const Value& saved = map.get(list.key);
        // Tests the raw component and not the ids read, over all lists: a save with weapons but no
        // shields is still in the new layout.
        anyListSaved |= !SaveDataUtils::convertToVectorFromRawSaveValueComponent(saved).empty();
        for (const std::string& item : SaveDataUtils::readItems(saved)) {
            ids.insert(std::string(list.kind) + item);
        }
    }
    if (!anyListSaved) {
        const std::vector<std::string> legacyIds = map.getStrings(legacyKey);
        // These ids are whole already, so no kind word is put in front.
        ids.insert(legacyIds.begin(), legacyIds.end());
    }
    return ids;
}

void saveProfileIf(bool save) {
    if (save) {
        ZVApp::playerData()->saveDataLocal();
    }
}

void add(IdSet& ids, const std::string& id, bool save) {
    // The id goes in before the save, so that the save includes it. An id that was already there
    // changes nothing and causes no save.
    const bool added = ids.insert(id).second;
    saveProfileIf(added && save);
}

} // namespace

Value PlayerItemInventory::exportData() {
    // Defaults are filled in first, so even a wiped inventory is written with a weapon and a bag.
    populateMissingEntries();
    ValueMap map = {{"e_weap", m_equippedWeapon}, {"e_shld", m_equippedShield}, {"e_bag", m_equippedBag}};
    writeIds(map, OWNED_WEAPONS, m_ownedItems);
    writeIds(map, OWNED_SHIELDS, m_ownedItems);
    writeIds(map, NEW_WEAPONS, m_newWeapons);
    writeIds(map, NEW_SHIELDS, m_newShields);
    writeIds(map, PURCHASED_BUNDLES, m_purchasedBundles);
    return map;
}

bool PlayerItemInventory::importData(const Value& value) {
    if (!value.isMap()) {
        return false;
    }
    const ValueMap& map = value.asValueMap();
    // A filled "equipped" map marks the older layout and wins over the short keys.
    if (const ValueMap& legacy = map.getMap("equipped"); !legacy.empty()) {
        m_equippedWeapon = legacy.getString("weapon");
        m_equippedShield = legacy.getString("shield");
        m_equippedBag = legacy.getString("bag");
    } else {
        m_equippedWeapon = map.getString("e_weap");
        m_equippedShield = map.getString("e_shld");
        m_equippedBag = map.getString("e_bag");
    }
    m_ownedItems = readIds(map, {OWNED_WEAPONS, OWNED_SHIELDS}, "owned");
    m_newWeapons = readIds(map, {NEW_WEAPONS}, "newWeapon");
    m_newShields = readIds(map, {NEW_SHIELDS}, "newShield");
    m_purchasedBundles = readIds(map, {PURCHASED_BUNDLES}, "purchasedBundles");
    // Before loading, so that an empty weapon or bag id from the save is replaced by the default
    // and not looked up in the shop.
    populateMissingEntries();
    loadEquipped(false);
    return true;
}

std::string PlayerItemInventory::getSaveKey() const {
    return "items";
}

// Leaves even the default weapon unowned and the equipped ids empty until defaults, an import or
// an export fill them in. What the wearer has loaded is not touched.
void PlayerItemInventory::wipeData() {
    m_equippedWeapon.clear();
    m_equippedShield.clear();
    m_equippedBag.clear();
    m_ownedItems.clear();
    m_newWeapons.clear();
    m_newShields.clear();
    m_purchasedBundles.clear();
    ZVLoadableData::wipeData();
}

void PlayerItemInventory::loadDefaultData() {
    m_equippedWeapon = DEFAULT_EQUIPPED_WEAPON;
    m_equippedShield.clear();
    m_equippedBag = DEFAULT_EQUIPPED_BAG;
    loadEquipped(false);
    populateMissingEntries();
}

void PlayerItemInventory::populateMissingEntries() {
    if (m_equippedWeapon.empty()) {
        m_equippedWeapon = DEFAULT_EQUIPPED_WEAPON;
    }
    // The shield has no such default, because an empty shield id is a valid state and means that
    // none is worn.
    if (m_equippedBag.empty()) {
        m_equippedBag = DEFAULT_EQUIPPED_BAG;
    }
    // Inserted on each call, whatever is equipped; the set ignores it if it is already there.
    m_ownedItems.insert(DEFAULT_EQUIPPED_WEAPON);
}

void PlayerItemInventory::reloadEquipped() {
    loadEquipped(true);
}

void PlayerItemInventory::loadEquipped(bool force) {
    // An inventory that is only looked at has no wearer and keeps just the ids.
    if (!m_wearer) {
        return;
    }
    ShopManager* shop = ZVApp::getShopManager();
    m_wearer->getWeaponData()->importDataFromPath(shop->getResourcePathById(m_equippedWeapon), force);
    m_wearer->getBagData()->importDataFromPath(shop->getResourcePathById(m_equippedBag), force);
    if (m_equippedShield.empty()) {
        // Without this, the wearer would keep the shield loaded before.
        m_wearer->getShieldData()->unload();
    } else {
        m_wearer->getShieldData()->importDataFromPath(shop->getResourcePathById(m_equippedShield), force);
    }
}

void PlayerItemInventory::addOwnedItem(const std::string& id, bool save) {
    add(m_ownedItems, id, save);
}

void PlayerItemInventory::addNewWeaponItem(const std::string& id, bool save) {
    add(m_newWeapons, id, save);
}

void PlayerItemInventory::removeNewWeaponItem(const std::string& id, bool save) {
    // Unlike adding, removing saves whenever asked, even if the id was not in the set.
    m_newWeapons.erase(id);
    saveProfileIf(save);
}

void PlayerItemInventory::addNewShieldItem(const std::string& id, bool save) {
    add(m_newShields, id, save);
}

void PlayerItemInventory::removeNewShieldItem(const std::string& id, bool save) {
    m_newShields.erase(id);
    saveProfileIf(save);
}

void PlayerItemInventory::addPurchasedBundle(const std::string& id, bool save) {
    add(m_purchasedBundles, id, save);
}
