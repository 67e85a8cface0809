/*
 * Declares a combatant that owns its equipment, rewards, portrait layout and battle state, on top
 * of the spell slots it inherits. A load fills it from a content file or a map and ends by setting
 * health and defence to their maxima. Battle code then changes the state through the setters and
 * the status effect methods. Getters that return raw pointers or references expose objects this
 * class still owns, so callers must not delete them or keep them beyond its lifetime.
 */
#pragma once

#include "battle/combatant/CharacterSpells.h"
#include "battle/spells/StatusEffectId.h"
#include "battle/table/Source.h"
#include "engine/core/Geometry.h"
#include "engine/io/Value.h"

#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class AbilityData;
class BagData;
class PersonalityData;
class ShieldData;
class StatusEffect;
class WeaponData;

/// One combatant: a monster, a boss, a chest or the player, with its equipment, its portrait and its state in battle.
class CharacterData : public CharacterSpells {
public:
    /// The screens that place the portrait differently.
    enum class UI { Small, Medium, Large, CamoSmall, CamoMedium, CamoLarge, Tower };
    // The first three stand in the order of the names resolveCharacterTextureType accepts. None is
    // its answer to other names, and readPortrait stores no picture under it.
    enum class TextureType { Basic, Background, Defeated, None };
    // The order and the numbers matter. The "npc" field of a content file is cast to this type,
    // and getIsBoss and readIdentity compare with >. So 1 is an NPC but no boss, while 2 is both;
    // a new kind must go on the proper side of Monster.
    enum class NPCType { Player, Monster, BronzeBoss, SilverBoss, GoldBoss };

    // readRewards fills this with designated initializers, which must follow the order of these
    // members.
    struct Rewards {
        int softCurrency = 0;
        int hardCurrency = 0;
        int goldTreasure = 0;
        int silverTreasure = 0;
        int bronzeTreasure = 0;
        int refillCoins = 0;
        int energy = 0;
        std::vector<std::string> items;
    };

    // An empty path builds a combatant with default values that can be loaded later.
    explicit CharacterData(const std::string& path = {});
    ~CharacterData() override;

    /// Unless forced, the file that is already loaded is not read again. A failure changes nothing.
    bool loadConfiguration(const std::string& path, bool force = false);
    // Reads from a map already in memory. An empty map gives false and leaves the object as it
    // was. The loaded path is not updated here.
    bool loadConfiguration(const engine::ValueMap& map);
    const std::string& getLoadedFilePath() const { return m_loadedFilePath; }

    // --- Who it is ---

    const std::string& getID() const { return m_id; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getType() const { return m_type; }
    const std::string& getFlavorText() const { return m_flavorText; }
    int getCost() const { return m_cost; }
    NPCType getNPCType() const { return m_npcType; }
    bool getIsNPC() const { return m_isNPC; }
    // Changes the flag alone; the NPC type stays, so getIsBoss is unaffected. The next load
    // derives the flag from the type again.
    void setIsNPC(bool npc) { m_isNPC = npc; }
    bool getIsBoss() const { return m_npcType > NPCType::Monster; }
    bool getIsChest() const { return m_isChest; }

    int getPositionOnMap() const { return m_positionOnMap; }
    void setPositionOnMap(int position) { m_positionOnMap = position; }
    const std::string& getZoneName() const { return m_zoneName; }
    void setZoneName(const std::string& name) { m_zoneName = name; }
    int getNodeIndex() const { return m_nodeIndex; }
    void setNodeIndex(int index) { m_nodeIndex = index; }

    // --- Equipment: only the ability can be null ---

    BagData* getBagData() const { return m_bag.get(); }
    WeaponData* getWeaponData() const { return m_weapon.get(); }
    WeaponData* getAltWeaponData() const { return m_altWeapon.get(); }
    ShieldData* getShieldData() const { return m_shield.get(); }
    PersonalityData* getPersonalityData() const { return m_personality.get(); }
    // Null when the content file names no ability. Each load replaces the object, so a pointer
    // kept from before then dangles.
    AbilityData* getAbilityData() const { return m_ability.get(); }

    // --- Rewards for defeating it ---

    bool getIsLootable() const { return m_isLootable; }
    void setIsLootable(bool lootable) { m_isLootable = lootable; }
    const Rewards& getRewards() const { return m_rewards; }
    void setRewards(const Rewards& rewards) { m_rewards = rewards; }
    int getSoftCurrencyReward() const { return m_rewards.softCurrency; }
    int getHardCurrencyReward() const { return m_rewards.hardCurrency; }
    int getGoldTreasureReward() const { return m_rewards.goldTreasure; }
    int getSilverTreasureReward() const { return m_rewards.silverTreasure; }
    int getBronzeTreasureReward() const { return m_rewards.bronzeTreasure; }
    int getRefillCoinReward() const { return m_rewards.refillCoins; }
    int getEnergyReward() const { return m_rewards.energy; }
    const std::vector<std::string>& getItemRewards() const { return m_rewards.items; }

    // --- Health and defence ---

    float getHealth() const { return m_health; }
    /// Clamped between 0 and the maximum.
    virtual void setHealth(float health);
    int getMaxHealth() const;
    void resetHealth();
    float getDefense() const { return m_defense; }
    // Unlike setHealth, this stores the value without clamping, so a caller has to respect
    // getMaxDefense itself.
    void setDefense(float defense) { m_defense = defense; }
    int getMaxDefense() const;
    void resetDefense();
    float getDamageModifier() const { return m_damageModifier; }
    // Modifiers add up: 0.25 and then 0.5 give 0.75, until clearDamageModifier or
    // initializeForBattle sets the sum back to 0.
    void addDamageModifer(float amount) { m_damageModifier += amount; }
    void clearDamageModifier() { m_damageModifier = 0.0f; }

    // --- Spells ---

    void initializeForBattle();
    // After a load there is at least one entry for each slot, with empty strings where the file
    // gave none.
    const std::vector<std::string>& getAvailableSpellPaths() const { return m_availableSpellPaths; }
    // Replaces whatever is in the slots with spells built from the available paths, path 0 for
    // slot 0 and so on.
    void setAvailableSpellsAsActive();
    // Puts copies made for owner into the slots and empties those that are empty in other, which
    // must not be null. The status flags are left as they were.
    void cloneOtherSpellsForBattle(const CharacterData* other, Source owner);
    /// Whether the slot holds a spell for this battle.
    bool getStatusForSpell(int index) const;
    // Changes the flag and not the spell in the slot; an index outside the slots is ignored.
    void setStatusForSpell(int index, bool active);

    // --- Status effects ---

    const std::vector<std::unique_ptr<StatusEffect>>& getStatusEffects() const { return m_statusEffects; }
    /// Attaches a copy, unless the kind is already attached or is not one that sticks.
    bool addStatusEffect(const StatusEffect* effect);
    /// Both give the number removed.
    int removeStatusEffectsByEndType(StatusEffectExecution end, std::initializer_list<StatusEffectId> except = {});
    // The counterpart of the method above: an effect goes only if its end type matches and its id
    // is listed, so an empty list removes nothing.
    int removeMatchingStatusEffectsByIdAndEndType(StatusEffectExecution end, std::initializer_list<StatusEffectId> ids);
    void removeStatusEffect(StatusEffectId id);
    void removeAllStatusEffects();
    bool hasStatusEffect(StatusEffectId id) const;
    bool hasStatusEffects() const { return !m_statusEffects.empty(); }
    bool isSilenced() const { return hasStatusEffect(StatusEffectId::Silence); }
    bool hasPassives() const;
    bool hasPassive(StatusEffectId id) const;

    // --- Pictures ---

    static TextureType resolveCharacterTextureType(const std::string& name);
    /// Falls back to the basic picture.
    std::string getTexturePath(TextureType type = TextureType::Basic) const;
    // Tells whether a picture of exactly this type was loaded, without the fallback of
    // getTexturePath.
    bool hasTextureForType(TextureType type) const { return m_textures.contains(type); }
    const std::string& getCamoTexturePath() const { return m_camoTexturePath; }
    const std::string& getBackgroundImagePath() const { return m_backgroundImagePath; }
    void setBackgroundImagePath(const std::string& path) { m_backgroundImagePath = path; }

    bool hasEmbeddedChest() const { return !m_chestTexturePath.empty(); }
    const std::string& getEmbeddedChestTexturePath() const { return m_chestTexturePath; }
    const std::string& getEmbeddedChestOpenTexturePath() const { return m_chestOpenTexturePath; }
    const std::string& getEmbeddedChestPlistPath() const { return m_chestPlistPath; }

    /// In a portrait's rectangle a side of 0 is the picture's own, and a side below 1 is a scale.
    static std::string getKeyForUIType(UI kind);
    static engine::Rect convertUIRect(engine::Rect rect, engine::Size size);
    static void alignForUI(engine::Rect rect, engine::Node* node, engine::Node* parent);
    // Without a size the stored rectangle comes back raw, zeros and scales included; with one,
    // zero sides are replaced by those of the size.
    engine::Rect getRectForUI(UI kind, engine::Size size = {}) const;
    void alignForUI(UI kind, engine::Node* node, engine::Node* parent, bool fitShortScreen = false) const;

private:
    // The readers depend on their order: readIdentity sets m_isNPC, which readEquipment and
    // readSpells use.
    void readIdentity(const engine::ValueMap& fields);
    void readPortrait(const engine::ValueMap& fields);
    void readEquipment(const engine::ValueMap& fields);
    void readSpells(const engine::ValueMap& fields);
    void readRewards(const engine::ValueMap& fields);
    void readEmbeddedChest(const std::string& path);
    void prepareSpellsForBattle();

    // Empty until a load from a path succeeds; it lets a repeated request for the same file return
    // at once.
    std::string m_loadedFilePath;
    std::string m_id;
    std::string m_name = "default";
    std::string m_type;
    std::string m_flavorText;
    int m_cost = 0;
    NPCType m_npcType = NPCType::Player;
    bool m_isNPC = false;
    bool m_isChest = false;
    int m_positionOnMap = 0;
    std::string m_zoneName;
    int m_nodeIndex = 0;

    std::unique_ptr<BagData> m_bag;
    std::unique_ptr<WeaponData> m_weapon;
    std::unique_ptr<WeaponData> m_altWeapon;
    std::unique_ptr<ShieldData> m_shield;
    std::unique_ptr<PersonalityData> m_personality;
    // Not created by the constructor, unlike the equipment above.
    std::unique_ptr<AbilityData> m_ability;

    bool m_isLootable = true;
    Rewards m_rewards;

    // Health is a float although its maximum is an int, so fractions of a point are kept between
    // changes.
    float m_health = 0.0f;
    float m_defense = 0.0f;
    float m_damageModifier = 0.0f;
    std::vector<std::string> m_availableSpellPaths;
    // Set from the slots by prepareSpellsForBattle and changed on its own by setStatusForSpell, so
    // it can differ from what a slot holds.
    std::array<bool, SPELL_SLOT_COUNT> m_spellStatus{};
    // Holds no two effects with the same id; addStatusEffect keeps to that.
    std::vector<std::unique_ptr<StatusEffect>> m_statusEffects;

    std::map<TextureType, std::string> m_textures;
    std::map<UI, engine::Rect> m_portraitRects;
    std::string m_camoTexturePath;
    std::string m_backgroundImagePath;
    std::string m_chestTexturePath;
    std::string m_chestOpenTexturePath;
    std::string m_chestPlistPath;
};
