/*
 * Checks how game content is read: the lookup tables, localised strings, weapons, shields and
 * zones first against small JSON texts written inside each test, then the spells, effects, hero
 * and chests the game ships. The `Content` tests borrow `SmallWorld`, whose `write` puts a file in
 * place and returns something that can be passed on as its path. The `ShippedContent` tests hold a
 * `drive::Session` while they read and initialise `MagicSpellCache` before asking it for anything.
 */
#include "tests/support/SmallWorld.h"

#include "battle/spells/Spell.h"
#include "battle/spells/StatusEffects.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "data/content/ZVLookup.h"
#include "data/content/ZVStrings.h"
#include "data/content/ZoneData.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using Content = SmallWorld;

TEST(Lookup, PlacesZonesInWorldsAndTowers) {
    // Each bound is where the next world begins: 13 is still in "a" while 14 is already in "b".
    // The last bound has no successor, so 40 stays in "c".
    const ZVLookup lookup(json(R"({"Maps": {
        "zone_order": ["a", "b", "c"], "zone_bounds": [14, 27, 40], "zone_bounds_min": [3, 14, 27],
        "zone_bundles": {"a": "APP", "b": "bee", "c": "sea"},
        "tower_order": ["tower_1", "tower_2", "tower_3"], "tower_unlock": [5, 10, 20]}})"));
    for (const auto& [zone, world] : {std::pair{13, "a"}, {14, "b"}, {40, "c"}}) {
        EXPECT_EQ(lookup.getEnvironmentKeyForZone(zone), world);
    }
    // World names are matched without regard to case. An unknown world gets the first world's
    // bound, 14, and not an error value.
    EXPECT_EQ(lookup.getMinZoneForEnvironment("B"), 14);
    EXPECT_EQ(lookup.getMaxZoneForEnvironment("unknown"), 14);
    // Zone 26 lies in "b", so only its bundle is needed. Zone 99, past the last bound, needs the
    // bundles of the worlds up to the end, but "APP", the bundle of "a", is listed in neither
    // case.
    EXPECT_THAT(lookup.getAffectedBundleKeysForZone(26), ElementsAre("bee"));
    EXPECT_THAT(lookup.getAffectedBundleKeysForZone(99), ElementsAre("bee", "sea"));
    EXPECT_THAT(lookup.getAffectedBundleKeysForTower("2"), ElementsAre("tower_1", "tower_2"));
    EXPECT_EQ(lookup.getZoneRequirementForTower("2"), 10);
    EXPECT_EQ(lookup.getZoneRequirementForTower("9"), -1);

    using Tower = std::pair<int, std::string>;
    // Each case gives a zone, the last tower open there and the next to open. A tower counts as
    // both when the zone equals its unlock zone, as at 10. With nothing to report the answer is -1
    // and an empty name.
    const std::tuple<int, Tower, Tower> cases[] = {
        {4, {-1, ""}, {5, "1"}}, {10, {10, "2"}, {10, "2"}}, {12, {10, "2"}, {20, "3"}}, {25, {20, "3"}, {-1, ""}}};
    for (const auto& [zone, closest, next] : cases) {
        // The same pair receives both answers, so a lookup that finds nothing must still overwrite
        // it: at zone 25 the second call has to replace {20, "3"} with {-1, ""}.
        Tower found;
        lookup.getClosestUnlockedTowerForZone(zone, found.first, found.second);
        EXPECT_EQ(found, closest);
        lookup.getNextTowerUnlockFromZone(zone, found.first, found.second);
        EXPECT_EQ(found, next);
    }
}

TEST(Lookup, FollowsAliasesOnlySoFarAndSurvivesAMissingSection) {
    // "a" leads through "b" to 40. "ring" points to itself and "lost" to a name that isn't there,
    // so following aliases has to stop by itself and give 0.
    const ZVLookup lookup(json(R"({"Particles": {"a": "b", "b": 40, "ring": "ring", "lost": "nowhere"},
                                   "Abilities": {"bare": "x.plist", "full": "plist/abilities/y.plist"}})"));
    EXPECT_EQ(lookup.particleCountForEffect("a"), 40);
    EXPECT_EQ(lookup.particleCountForEffect("ring") + lookup.particleCountForEffect("lost"), 0);
    EXPECT_EQ(lookup.resourcePathForAbility("bare"), "plist/abilities/x.plist");
    EXPECT_EQ(lookup.resourcePathForAbility("full"), "plist/abilities/y.plist");
    // Without a "Maps" section the answer is -1, unlike the first bound that an unknown world gets
    // when the section exists.
    EXPECT_EQ(lookup.getMaxZoneForEnvironment("forest"), -1);
    EXPECT_EQ(lookup.getEnvironmentKeyForZone(3), "");
}

TEST_F(Content, StringsFallBackToEnglishAndShowTheirGaps) {
    // Index 1 is left out on purpose: the loading texts are counted from 0 up to the first gap, so
    // number 2 must never be drawn.
    write("plist/localizable/strings_en.plist",
          R"({"btn_ok": "OK", "loading_battle_text_0": "first", "loading_battle_text_2": "past the gap"})");
    const ZVStrings strings("fr");
    EXPECT_EQ(strings.stringForKey("btn_ok"), "OK");
    // A key without a text comes back with the language in front, which makes the gap visible on
    // screen.
    EXPECT_EQ(strings.stringForKey("nothing"), "en_nothing");
    // The choice is random, so one draw could miss a wrong candidate; twenty make that unlikely.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(strings.getRandomBattleLoadingText(), "first");
    }
}

TEST_F(Content, AWeaponLoadsOnceAndKeepsBorrowedEffectsAlive) {
    write("poison", R"({"name": "Poison", "poison": 0.1})");
    WeaponData weapon;
    EXPECT_TRUE(weapon.importDataFromPath("club"));
    // A weapon that has loaded refuses the same file again, and the result is false just as for a
    // file that doesn't exist.
    EXPECT_FALSE(weapon.importDataFromPath("club"));
    EXPECT_FALSE(weapon.importDataFromPath("missing"));
    {
        WeaponData other;
        // The unknown passive "missing" stands before "poison", so it must be skipped without
        // ending the list.
        other.importDataFromPath(
            write("fang", R"({"pokerHands": {"flush": {"effect": "poison"}}, "passives": ["missing", "poison"]})"));
        weapon.setTemporarily(other);
    }
    // `other` is gone by now. The borrowed effects must therefore be owned by `weapon` too, or
    // these pointers would dangle.
    EXPECT_EQ(weapon.getStatusEffectForHand(PokerHand::Flush)->getId(), StatusEffectId::Poison);
    EXPECT_FLOAT_EQ(WeaponData::getPassive<PoisonEffect>(&weapon, StatusEffectId::Poison)->getPoison(), 0.1f);
    // The borrowed weapon names no damage for a pair, which reads as -1; the club's own 5 must not
    // show through until `revert`.
    EXPECT_EQ(weapon.getDamageForHand(PokerHand::OnePair), -1);
    weapon.revert();
    EXPECT_EQ(weapon.getDamageForHand(PokerHand::OnePair), 5);
}

TEST_F(Content, AShieldProtectsOnlyWhereItsFlagIsSet) {
    ShieldData shield;
    // "Boredom" is no status effect and is dropped, while "Burn" is kept with its false flag. That
    // is why two protections are stored but only "Poison" is listed as a key.
    shield.importData(json(R"({"capacity": 8, "protection": {"Burn": false, "Poison": true, "Boredom": true}})"));
    shield.setTemporarily(ShieldInfo{});
    EXPECT_FALSE(shield.hasProtectionFrom(StatusEffectId::Poison));
    shield.revert();
    EXPECT_TRUE(shield.hasProtectionFrom(StatusEffectId::Poison));
    EXPECT_FALSE(shield.hasProtectionFrom(StatusEffectId::Burn));
    EXPECT_EQ(shield.getProtectionKey(StatusEffectId::Burn), "Burn");
    EXPECT_THAT(shield.getProtectionKeys(), testing::ElementsAre("Poison"));
    EXPECT_EQ(shield.getInfo().protections.size(), 2U);
}

TEST_F(Content, AZoneKeepsWhatTheNextFileDoesNotName) {
    ZoneData zone;
    ASSERT_TRUE(zone.loadZone(5));
    EXPECT_EQ(zone.getTurnBonusPenalty(), 3);
    // This file names neither the next zone nor the hand multipliers, so the 6 and 7 checked below
    // are still those loaded with zone 5.
    write("plist/zones/zone6.plist", R"({"zoneId": 6, "uID": "0020007", "skinBoardFrameTop": "fire_top"})");
    ASSERT_TRUE(zone.loadZone(6));
    EXPECT_EQ(std::pair(zone.getWorldFromUID(), zone.getZoneFromUID()), std::pair(2, 7));
    // The skin's name is taken from the board frame's file name: "fire_top" gives "Fire".
    EXPECT_EQ(zone.getCurrentSkinName(), "Fire");
    EXPECT_EQ(zone.getNextZone(), 6);
    EXPECT_EQ(zone.getPokerMapMultiplier(PokerHand::Flush), 7);
    // The two results are strings, so `+` joins them and one comparison covers both.
    EXPECT_EQ(ZoneData::getDisplayableZone(1) + ZoneData::getDisplayableZone(15), "013");
}

TEST(ShippedContent, EverySpellAndEffectLoadsAndThePlayerCanFight) {
    // Nothing refers to `game` again, but it needs a name: a temporary would be destroyed at the
    // end of this line, before the content is read.
    const drive::Session game;
    MagicSpellCache::getInstance()->init();
    // An empty cache would let the loop below pass without checking a single spell.
    ASSERT_FALSE(MagicSpellCache::getInstance()->getLookup().empty());
    for (const auto& [id, listing] : MagicSpellCache::getInstance()->getLookup()) {
        // The file must carry the same id as the cache entry that points to it, since the two are
        // kept in separate places and can drift apart.
        const auto spell = Spell::newSpellFromPath(listing.resourcePath);
        EXPECT_TRUE(spell && spell->getSpellId() == id && !listing.empty()) << id;
    }
    for (const std::string_view name : STATUS_EFFECT_NAMES) {
        const auto effect = StatusEffect::parse(ZVApp::getLookup()->resourcePathForEffect(std::string(name)));
        EXPECT_TRUE(effect && effect->getName() == name) << name;
    }
    const CharacterData hero("plist/characters/player_default.plist");
    EXPECT_GT(hero.getHealth(), 0);
    EXPECT_GT(hero.getWeaponData()->getDamageForHand(PokerHand::OnePair), 0);
}

// The opponent cannot plan a spell that heals, wards or charges, so no monster carries one to teach it: a chest of its
// zone does.
TEST(ShippedContent, TheSpellsThatTheOpponentCannotPlanAreLearntFromAChestOfTheirZone) {
    const drive::Session game;
    MagicSpellCache::getInstance()->init();
    // Pairs a chest's character file with the id of the spell it must carry. Moving a spell to
    // another chest means changing this table as well.
    const std::pair<const char*, const char*> taughtByChests[] = {
        {"chest_bronze_0000005004", "Heal"},    {"chest_bronze_0000007005", "Guard"},
        {"chest_silver_0000012004", "Protect"}, {"chest_silver_0000014005", "Wild Up"},
        {"chest_silver_0000026005", "Reflect"}, {"chest_silver_0000051005", "Transfusion"},
    };
    for (const auto& [chestFile, id] : taughtByChests) {
        const CharacterData chest(std::string("plist/characters/") + chestFile + ".plist");
        const Spell* taught = chest.getActiveSpellForMode(SpellMode::Free);
        EXPECT_TRUE(chest.getIsChest()) << chestFile;
        EXPECT_TRUE(taught && taught->getSpellId() == id) << chestFile;
        // If the spell were unlocked from the start, the chest would have nothing to teach.
        EXPECT_FALSE(MagicSpellCache::getInstance()->getMagicSpell(id).unlocked) << id << " waits for its zone";
    }
}

} // namespace
