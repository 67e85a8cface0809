/*
 * Drives the loaded player through energy, currencies, timers, the tutorial, rewards and spell
 * purchases, and compares what it reports with worked numbers. Time is moved by hand through
 * `sys::Clock`, so days pass without waiting. `Observer` records the changes the player announces,
 * which shows not only the final balance but also which calls stayed silent. Session and inventory
 * references taken at the start of a test are read again after a loss, so those objects must be
 * cleared in place and not replaced.
 */
#include "tests/support/SmallWorld.h"

#include "battle/spells/Spell.h"
#include "data/PlayerInventory.h"
#include "data/ProgressData.h"
#include "data/RewardRecordData.h"
#include "data/SettingValues.h"
#include "map/session/ZoneSessionData.h"
#include "system/Clock.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using ZVTutorial::Sequence;
using Stat = StatChangeDelegate::Type;

namespace {

// Registers itself for one stat while it lives and collects the changes it is told of. Both ends
// ask `ZVApp::playerData()` afresh, so the player present at its death should be the one it
// registered with.
struct Observer : StatChangeDelegate {
    explicit Observer(Stat stat) { ZVApp::playerData()->registerChangeDelegate(stat, this); }
    ~Observer() override { ZVApp::playerData()->unregisterChangeDelegate(this); }

    void statChanged(Type, int change) override {
        changes.push_back(change);
        // Destroying the victim here makes its destructor unregister it while the player is still
        // going through its observers. For an observer without a victim this does nothing.
        victim.reset();
    }

    std::vector<int> changes;
    std::unique_ptr<Observer> victim;
};

class Profile : public SmallWorldWithPlayer {
protected:
    static void pass(int seconds) { sys::Clock::advance(std::chrono::seconds(seconds)); }

    // Completes sequences one by one until the wanted one is current, so a test has to ask for
    // them in the order in which the tutorial plays them.
    static void reach(Sequence sequence) {
        while (!player().inTutorialSequence(sequence)) {
            player().completeCurrentTutorialSequence();
        }
    }

    // Carries every kind of reward the tests tell apart: coins, gems, an item, and a free, a
    // coin-priced and a gem-priced spell.
    std::string richMonster() {
        return write("monster",
                     R"({"npc": 1, "softCurrencyReward": 15, "hardCurrencyReward": 2, "itemRewards": ["Weapon1"],
            "spells": ["plist/spells/Spark.plist", "plist/spells/Deep Sleep.plist", "plist/spells/Jewel.plist"]})");
    }
};

TEST_F(Profile, EnergyRefillsAcrossClockJumpsAndARestart) {
    player().consumeEnergyCount(7);
    EXPECT_EQ(player().getEnergyCountdown(), (PlayerData::Countdown{0, 15, 0}));
    EXPECT_FALSE(player().checkEnergy());
    // Only 3 are left, so asking for 4 is refused and takes nothing.
    player().consumeEnergyCount(4);
    pass(899);
    // One second short of the 900 that a point takes, the count is still 3, yet the call returns
    // true. Its result must not be read as "energy was gained".
    EXPECT_TRUE(player().checkEnergy());
    EXPECT_EQ(player().getEnergyCount(), 3);

    player().saveDataLocal();
    pass(2001);
    restart();
    Observer energy(Stat::Energy);
    player().checkEnergy();
    // Since the first use 899 + 2001 = 2900 seconds have passed: three points for 2700, and 200
    // seconds into the next, which leaves 700, or 11:40. The 899 seconds before the save must
    // survive it for this to hold.
    EXPECT_EQ(player().getEnergyCountdown(), (PlayerData::Countdown{0, 11, 40}));

    sys::Clock::stepFrom(sys::Clock::unixSeconds() - 86400);
    player().checkEnergy();
    EXPECT_EQ(player().getEnergyCount(), 6) << "a clock set back takes nothing away";

    pass(30 * 86400);
    player().checkEnergy();
    EXPECT_EQ(player().getEnergyCountdown(), PlayerData::Countdown{});
    pass(86400);
    player().consumeEnergyCount(1);
    EXPECT_EQ(player().getEnergyCountdown(), (PlayerData::Countdown{0, 15, 0})) << "time spent full earns nothing";
    // The points earned while the game was closed are announced on the first check after the
    // restart (3 to 6), the rest up to the full 10 as 4. The clock set back announces nothing.
    EXPECT_THAT(energy.changes, ElementsAre(3, 4, -1));
}

TEST_F(Profile, InfiniteEnergyServesEveryAccountOnTheDevice) {
    // Bought under one account and used under another after two restarts, so the purchase can't
    // live in the buyer's save alone.
    player().infiniteEnergyPurchased();
    activateNewGuest();
    restart();
    restart();
    player().consumeEnergyCount(1);
    EXPECT_EQ(player().getEnergyCount(), PlayerData::MAX_ENERGY);
}

TEST_F(Profile, CurrencyRefusesDebtsAndTellsOnlyItsOwnObservers) {
    Observer coins(Stat::SoftCurrency);
    Observer health(Stat::Health);
    // The constructor has already registered it for this stat; a second entry would report each
    // change twice.
    EXPECT_FALSE(player().registerChangeDelegate(Stat::SoftCurrency, &coins));
    EXPECT_EQ(player().addSoftCurrency(99), 99);
    // Adding or spending a negative amount changes nothing, so neither call can stand in for the
    // other. Both return the resulting balance even when they refuse.
    EXPECT_EQ(player().addSoftCurrency(-1), 99);
    EXPECT_EQ(player().spendSoftCurrency(100), 99);
    EXPECT_EQ(player().spendSoftCurrency(-1), 99);
    EXPECT_EQ(player().spendSoftCurrency(99), 0);
    player().addHardCurrency(30);
    long shortfall = 0;
    long current = 0;
    EXPECT_FALSE(player().canPurchaseWithHardCurrency(50, &shortfall, &current));
    // With 30 gems against a price of 50, the shortfall is 20.
    EXPECT_EQ(std::pair(shortfall, current), std::pair(20L, 30L));
    for (const float value : {99.5f, 97.5f, 500.0f}) {
        player().setHealth(value);
    }
    EXPECT_THAT(coins.changes, ElementsAre(99, -99));
    // Half a point down is too little to be announced, the next step is -2, and 500 is cut to the
    // maximum of 100, which gives +2 and not some 400.
    EXPECT_THAT(health.changes, ElementsAre(-2, 2));
}

TEST_F(Profile, AnObserverMayDestroyAnotherWhileItIsTold) {
    Observer first(Stat::HardCurrency);
    // Registered between `first` and `last`, so it vanishes from the middle of the round. `last`
    // must then be told exactly once, neither skipped nor repeated.
    first.victim = std::make_unique<Observer>(Stat::HardCurrency);
    Observer last(Stat::HardCurrency);
    player().addHardCurrency(1);
    EXPECT_THAT(last.changes, ElementsAre(1));
}

TEST_F(Profile, TimersRunOutOneSecondAfterTheirInterval) {
    player().recordSecureGuestAccountPopupVisited();
    player().updateItemRefresh();
    pass(180);
    EXPECT_FALSE(player().checkItemRefresh());
    // Brings the total to exactly one day. The popup is not yet due at that moment, only a second
    // later, because the interval must have been exceeded.
    pass(86400 - 180);
    EXPECT_TRUE(player().checkItemRefresh());
    EXPECT_FALSE(player().canShowSecureGuestAccountPopup());
    pass(1);
    EXPECT_TRUE(player().canShowSecureGuestAccountPopup());
}

TEST_F(Profile, TutorialSequencesAreBoundToTheirBattleOrOpponent) {
    const CharacterData opponent(write("tutor", R"({"id": "mob_tutorial_i_forest"})"));
    reach(Sequence::MeetFirstOpponent);
    EXPECT_TRUE(player().inTutorialSequence(Sequence::MeetFirstOpponent, nullptr));

    reach(Sequence::ChooseMagic);
    // With neither battle nor zone set, the right sequence alone isn't enough for this opponent.
    EXPECT_FALSE(player().inTutorialSequence(Sequence::ChooseMagic, &opponent));
    player().setCurrentBattleId("0000004002");
    EXPECT_TRUE(player().inTutorialSequence(Sequence::ChooseMagic, nullptr));
    EXPECT_FALSE(player().inTutorialSequence(Sequence::MagicBattle, &opponent));
    player().getProgressData()->setCurrentZone(4, true);
    // Entering zone 4 turns the answers round: now the opponent decides, and asking without one is
    // false where it was true before.
    EXPECT_TRUE(player().inTutorialSequence(Sequence::ChooseMagic, &opponent));
    EXPECT_FALSE(player().inTutorialSequence(Sequence::ChooseMagic, nullptr));

    reach(Sequence::Finished);
    // Completing the last sequence once more must do no harm.
    player().completeCurrentTutorialSequence();
    EXPECT_FALSE(player().inTutorial());
    player().setMaxZone(15);
    EXPECT_TRUE(player().isTutorialReviveAvailable());
    player().setMaxZone(16);
    EXPECT_FALSE(player().isTutorialReviveAvailable());
}

TEST_F(Profile, AFirstDefeatPaysInFullARepeatOnlyCoinsAndALossTakesItBack) {
    CharacterData monster(richMonster());
    const ZoneSessionData& session = *player().getZoneSessionData();
    const PlayerSpellInventory& spells = *player().getSpellInventory();
    ASSERT_TRUE(player().setCurrentZone(5));

    // Withheld rewards also leave the defeat unrecorded, which is why the next call still counts
    // as the first.
    EXPECT_FALSE(player().consumeTarget(Battle::Type::Zone, &monster, "0000005001", -1, {.withholdRewards = true}));
    EXPECT_TRUE(player().consumeTarget(Battle::Type::Zone, &monster, "0000005001", 6, {}));
    EXPECT_FALSE(player().consumeTarget(Battle::Type::Zone, &monster, "0000005001", -1, {}));
    EXPECT_TRUE(player().consumeTarget(Battle::Type::Zone, &monster, "0000005001", -1,
                                       {.repeatCoinMultiplier = 0.5f, .allowRepeatCoins = true}));
    EXPECT_FALSE(player().setCurrentZone(5));
    // The first defeat pays 15 and the allowed repeat half of it, 7.5 cut to 7. Gems come only
    // from the first.
    EXPECT_EQ(std::pair(session.monsterDrop, session.gemsEarned), std::pair(15 + 7, 2));
    EXPECT_THAT(session.itemUnlocks, ElementsAre("Weapon1"));
    // Only one call named a node; -1 stands for none and must not be stored.
    EXPECT_THAT(player().getClearedNodes(), ElementsAre(6));
    EXPECT_TRUE(spells.getUnlockedStatusForSpell("Deep Sleep", true));
    EXPECT_FALSE(spells.getUnlockedStatusForSpell("Jewel"));
    EXPECT_EQ(spells.getCountForSpell("Spark"), 0);

    player().clearSessionDataOnLoss(true);
    EXPECT_FALSE(player().hasSessionData() || spells.getUnlockedStatusForSpell("Deep Sleep"));
    player().setCurrentZone(5);
    // The loss has also forgotten the defeat, so the same battle pays its full 15 again.
    player().consumeTarget(Battle::Type::Zone, &monster, "0000005001", 6, {});
    EXPECT_EQ(session.monsterDrop, 15);
    EXPECT_EQ(spells.getCountForSpell("Deep Sleep"), 1) << "the free cast is given once";

    player().setCurrentTower("fire");
    player().consumeTarget(Battle::Type::Tower, &monster, "0000099001", -1, {});
    // Entering the tower starts a new session, so the zone's coins are not counted in. The tower
    // battle pays coins but no gems.
    EXPECT_EQ(std::pair(session.monsterDrop, session.gemsEarned), std::pair(15, 0));
}

TEST_F(Profile, PaidSpellsAreTakenForABattleAndRefundedUnlessCast) {
    PlayerSpellInventory& spells = *player().getSpellInventory();
    const auto choose = [] {
        player().setSelectedMagicId(SpellMode::Free, "Spark");
        player().setSelectedMagicId(SpellMode::SoftCurrency, "Deep Sleep");
        player().setSelectedMagicId(SpellMode::HardCurrency, "Jewel");
        player().validateSelectedMagicIds();
        return player().getSelectedMagicIds();
    };
    // Before the tutorial is finished validation clears every choice; afterwards it keeps the free
    // spell, and paid ones only while casts are owned.
    EXPECT_THAT(choose(), ElementsAre("", "", ""));
    reach(Sequence::Finished);
    EXPECT_THAT(choose(), ElementsAre("Spark", "", ""));

    spells.awardSpell("Deep Sleep", 2);
    spells.awardSpell("Jewel", 2);
    choose();
    player().lockSelectedMagicIds();
    // Locking twice must charge once: a second charge would leave Jewel at 0 instead of 1.
    player().lockSelectedMagicIds();
    player().getActiveSpellForMode(SpellMode::Free)->setUsed(true);
    player().getActiveSpellForMode(SpellMode::HardCurrency)->setUsed(true);
    // The refund depends on which active spells were marked as used, so it has to come before the
    // cleanup. Deep Sleep goes 2, 1 and back to 2; Jewel was cast and stays at 1.
    player().refundUnusedSpells();
    player().cleanupActiveSpells();
    EXPECT_THAT(player().getSelectedMagicIds(), ElementsAre("Spark", "Deep Sleep", ""));
    EXPECT_EQ(spells.getCountForSpell("Spark"), 0);
    EXPECT_EQ(spells.getCountForSpell("Deep Sleep"), 2);
    EXPECT_EQ(spells.getCountForSpell("Jewel"), 1);
}

TEST_F(Profile, SettingsAreStoredSoThatAMissingEntryMeansOn) {
    SettingValues settings;
    EXPECT_EQ(settings.getSFXval(), 300);
    EXPECT_TRUE(settings.getTipsVal());
    settings.setSFXval(120);
    settings.setTipsVal(false);
    // Values are stored as their distance from "on": 300 - 120 = 180 for the sound, and 10 for
    // tips switched off. An absent entry therefore reads as full volume and tips shown.
    EXPECT_EQ(std::pair(settings.getValue("sfx_value"), settings.getValue("flg_tips")), std::pair(180, 10));
    EXPECT_FALSE(settings.getTipsVal());
}

} // namespace
