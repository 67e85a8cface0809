/*
 * Checks the state a fighter brings into a battle and keeps through it: loaded character data,
 * status effects, revive settings, statistics and the gauge. The SmallWorld tests write small
 * definitions, load them by the path that write() returns, and read the result back; the
 * statistics and gauge tests need no fixture. Steps within a test build on one another, so effects
 * removed or revives spent early change what the later lines expect.
 */
#include "tests/support/SmallWorld.h"

#include "battle/GaugeData.h"
#include "battle/ai/PersonalityData.h"
#include "battle/combatant/BattleSettings.h"
#include "battle/combatant/BattleStats.h"
#include "battle/spells/StatusEffect.h"
#include "engine/scene/Node.h"
#include "map/session/ZoneSessionData.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

using Combatant = SmallWorld;

TEST_F(Combatant, AMonsterComesReadyToFight) {
    // The boss names no personality of its own, yet Defensive and a Burn priority of 2 are
    // expected of it, so this default has to be written before the boss is loaded.
    write("plist/personalities/personality_default.plist",
          R"({"affinities": ["defensive"], "effectsPriority": {"Burn": 2}})");
    write("chest", R"({"textures": {"basic": "shut.png", "defeated": "open.png"}})");
    CharacterData boss(
        write("boss", R"({"npc": 3, "name": "Ogre", "bag": "sack", "shield": "lid", "embeddedChest": "chest",
        "spells": ["", "plist/spells/Spark.plist"], "textures": {"basic": "ogre.png"}, "uiSmall": "10,20,0,0.5"})"));
    // A failed load must leave the character as it was: everything below still reads the Ogre.
    EXPECT_FALSE(boss.loadConfiguration("missing"));
    EXPECT_TRUE(boss.getIsBoss() && boss.getIsLootable());
    EXPECT_EQ(std::pair(boss.getHealth(), boss.getDefense()), std::pair(150.0f, 12.0f));
    // Spells are looked up by slot. The empty path in slot 0 and slot 2, one past the end, both
    // give null, and the empty one does not shift Spark down from slot 1.
    EXPECT_TRUE(!boss.getStatusForSpell(0) && boss.getStatusForSpell(1) && !boss.getStatusForSpell(2));
    EXPECT_TRUE(boss.getPersonalityData()->hasAffinity(PersonalityData::Affinity::Defensive));
    EXPECT_EQ(boss.getPersonalityData()->getEffectsPriorityFor(StatusEffectId::Burn), 2);
    // The boss has no defeated picture, so its basic one stands in. The chest's own defeated
    // picture is asked for separately.
    EXPECT_EQ(boss.getTexturePath(CharacterData::TextureType::Defeated), "ogre.png");
    EXPECT_EQ(boss.getEmbeddedChestOpenTexturePath(), "open.png");

    Node* portrait = Node::create();
    portrait->setContentSize({100, 120});
    boss.alignForUI(CharacterData::UI::Small, portrait, Node::create());
    // The first two numbers of uiSmall are the position and the last two the scales. A scale of 0
    // does not flatten the node: x stays at 1, while y takes 0.5.
    EXPECT_EQ(portrait->getPosition(), Vec2(10, 20));
    EXPECT_EQ(std::pair(portrait->getScaleX(), portrait->getScaleY()), std::pair(1.0f, 0.5f));
}

TEST_F(Combatant, EffectsStickOnceAndEndAtTheirMoment) {
    CharacterData victim;
    std::string stuck;
    // The second pass offers the same effects again and must add nothing, or the names would
    // appear twice in the text. Names missing from the expected text were refused in both passes.
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::string_view name : STATUS_EFFECT_NAMES) {
            const auto effect = StatusEffect::parse(write("effect", R"({"name": ")" + std::string(name) + R"("})"));
            stuck += victim.addStatusEffect(effect.get()) ? effect->getName() + " " : "";
        }
    }
    EXPECT_EQ(stuck, "Bleed Burn Discard Forget Paralysis Poison Silence ");

    using End = StatusEffectExecution;
    EXPECT_EQ(victim.removeMatchingStatusEffectsByIdAndEndType(End::TurnStart, {}), 0);
    // Both the moment and the id must match. Two ids are listed, but one removal is expected; the
    // empty list above matches nothing.
    EXPECT_EQ(victim.removeMatchingStatusEffectsByIdAndEndType(End::TurnStart,
                                                               {StatusEffectId::Discard, StatusEffectId::Burn}),
              1);
    // Here the listed ids are spared, the opposite of the call above: three effects end with the
    // round and Silence stays.
    EXPECT_EQ(victim.removeStatusEffectsByEndType(End::RoundEnd, {StatusEffectId::Silence}), 3);
    EXPECT_TRUE(victim.isSilenced());
    EXPECT_EQ(victim.removeStatusEffectsByEndType(End::TurnEnd), 1);
}

TEST_F(Combatant, TowerRevivesComeOutOfTheFloorsAllowance) {
    player().getZoneSessionData()->revivesRemaining = 2;
    BattleSettings settings("TOWER", "Shift", "random", 2, "Fire and WATER");
    EXPECT_EQ(settings.getBattleSkin(), "ui_battle_water.plist");
    EXPECT_EQ(settings.getBoardMechanicsType(), BoardEffects::Mechanics::Type::Shift);
    // The third useRevive() comes when none is left. It must change nothing, so the count used
    // stays at 2 and the floor's remainder at 0 instead of -1.
    for (const bool allowed : {true, true, false}) {
        EXPECT_EQ(settings.canRevive(), allowed);
        settings.useRevive();
    }
    EXPECT_EQ(settings.getRevivesUsed(), 2);
    EXPECT_EQ(player().getZoneSessionData()->revivesRemaining, 0);
}

TEST(BattleStatistics, KeepTotalsAndMaximaThroughASave) {
    using Keys = BattleStats::Keys;
    BattleStats stats(Source::Player2);
    stats.recordHealthDamageDealt(30, 120);
    // 30 of 120 is 25 percent. This weaker hit, about 8 percent, must not lower the maximum.
    stats.recordHealthDamageDealt(10, 120);
    // A shield total of 0 must be recorded as 0 percent, without a division by it.
    stats.recordShieldDamageDealt(5, 0);
    stats.recordDamageDealt(9);
    // Negative damage lowers the total, 9 - 4 = 5, but leaves the highest at 9.
    stats.recordDamageDealt(-4);
    // No turn has been counted yet, so the total must stop at 0.
    stats.decrementTurnUsedFromHackyReviveSequence();
    stats.recordPokerHandCreated(PokerHand::Flush);
    stats.recordEffectDealt(2, 5, StatusEffectId::Poison);
    stats.recordMagicUsed(1, 3, "Redeal Board");

    BattleStats loaded(stats.exportData());
    EXPECT_EQ(loaded.getOwner(), Source::Player2);
    for (const auto& [key, value] : {std::pair{Keys::HighestHealthPercentDealt, 25},
                                     {Keys::HighestShieldPercentDealt, 0},
                                     {Keys::TotalDamageDealt, 5},
                                     {Keys::HighestDamageDealt, 9},
                                     {Keys::TotalTurns, 0},
                                     {Keys::EndingHealth, -1}}) {
        EXPECT_EQ(loaded.getRecordForKey(key), value);
    }
    EXPECT_EQ(loaded.getRecordForKey(PokerHand::Flush), 1);
    EXPECT_THAT(loaded.exportData().asValueMap().getStrings("battleStatData"),
                testing::ElementsAre("E_R2T5_8", "M_R1T3_Redeal Board"));

    // Long and short key names are both understood. Where both are given the short one's 5 is
    // kept, and a long one alone still counts. Of the three malformed entries only "E_R" is listed
    // as an effect.
    const BattleStats older(json(
        R"({"dataMap": {"Total Turns": 3, "t_turns": 5, "Total Rounds": 2}, "battleStatData": ["", "E_R", "?"]})"));
    EXPECT_EQ(std::pair(older.getRecordForKey(Keys::TotalTurns), older.getRecordForKey(Keys::TotalRounds)),
              std::pair(5, 2));
    EXPECT_EQ(older.getRecordForKey(BattleStats::Category::EffectsDealt)->size(), 1U);
}

TEST(Gauge, FillsInStepsAndRemembersTheValueBefore) {
    GaugeData gauge;
    for (int step = 0; step < 5; ++step) {
        EXPECT_FALSE(gauge.isFull());
        // An increment of 0 still moves the gauge one step, and five steps fill it.
        gauge.increment(0);
    }
    EXPECT_TRUE(gauge.isFull() && !gauge.wasPreviouslyFull());
    // Not-a-number empties the gauge, and the full value before it is still remembered.
    gauge.set(std::nanf(""));
    EXPECT_TRUE(gauge.isEmpty() && gauge.wasPreviouslyFull());
    // Only 0.05 is missing from 0.95, but a part of a step counts as a whole one.
    EXPECT_EQ(GaugeData(0.2f, 0.95f).remainingSteps(), 1);
}

} // namespace
