/*
 * Checks what reaches the save file and what comes back from it: whole profiles, older forms,
 * damaged files, failed writes, several accounts and backups on the server. The tests change the
 * player, save, interfere with the files or the write steps, and then call `restart`, which loads
 * again and may repair. Paths follow the active account, so switching accounts changes which file
 * the helpers read. Coins serve as the marker throughout, with a different amount in each copy so
 * that the balance tells which one was loaded.
 */
#include "tests/support/SmallWorld.h"

#include "battle/combatant/AggregateBattleStats.h"
#include "data/PlayerInventory.h"
#include "data/ProgressData.h"
#include "data/RewardRecordData.h"
#include "data/SaveDataUtils.h"
#include "data/SaveNotice.h"
#include "data/ZVBackupManager.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "liveops/BonusCardData.h"
#include "liveops/DynamicEventProgressData.h"
#include "liveops/KontagentData.h"
#include "map/session/ZoneSessionData.h"
#include "server/User.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVCrypto.h"
#include "social/GateKeys.h"
#include "system/Work.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Save : public SmallWorldWithPlayer {
protected:
    // Reads the active account's file from disk, not the player in memory, so it shows only what
    // was really written.
    static ValueMap savedMap() { return ZVCrypto().loadEncryptedValueMapFromFile(PlayerData::getSaveFilePath()); }
    // A missing file reads as an empty text, which lets a test compare without checking first
    // whether it exists.
    static std::string savedBytes() { return sys::Files::read(PlayerData::getSaveFilePath()).value_or(""); }

    // Stores the JSON encrypted as a real save would be and loads it, which lets a test start from
    // forms that today's code no longer writes.
    static void restartFrom(const std::string& text) {
        ASSERT_TRUE(ZVCrypto().writeEncryptedValueMapToFile(json(text), PlayerData::getSaveFilePath()));
        restart();
    }

    // The server holds the text in its web-safe spelling. It is turned back so that it can be
    // compared with the local bytes directly.
    static std::string backupOnServer() {
        std::string text = ServerAPI::User().getDataBackup();
        Utils::convertFromWebSafe(text);
        return text;
    }

    // Lets the game run, since an answer is only taken in, and the next backup only sent, as
    // frames go by.
    void finishBackups() { m_game.wait(1); }

    // The amount is stored in an encoded form, so it goes through `PlayerCurrency` and isn't read
    // as a plain number.
    static int fileCoins(const std::string& path) {
        PlayerCurrency coins;
        coins.set(ZVCrypto().loadEncryptedValueMapFromFile(path).getString("currency_sc"));
        return static_cast<int>(coins.actual());
    }

    /// A save of another account, made in its own folder; this account stays active.
    std::string otherAccountsSave() {
        const std::string mine = AccountSystem::getActiveAccountId();
        activateNewGuest();
        ZVApp::clearPlayerData();
        EXPECT_TRUE(player().loadData());
        // Seven coins, an amount the callers don't use themselves, so a foreign save loaded by
        // mistake shows in the balance.
        player().addSoftCurrency(7);
        EXPECT_TRUE(player().saveDataLocal());
        // Read before switching back, because the save's path follows the active account.
        const std::string bytes = savedBytes();
        EXPECT_TRUE(AccountSystem::setActive(mine, false));
        restart();
        return bytes;
    }

    // Events reach the file with a delay, so the game runs on first. The whole file is returned:
    // events from earlier in the test are still in it, and a check that something is absent has to
    // come before the step that causes it.
    std::string analytics() {
        m_game.wait(30);
        return sys::Files::read(m_game.dataFolder() + "analytics.jsonl").value_or("");
    }

    // Gives as many parts of the profile as possible a value that differs from its default, so
    // that anything lost in saving shows up.
    static void fillProfile() {
        PlayerData& profile = player();
        profile.debug__SkipTutorial();
        profile.getItemInventory()->setEquippedBag("Bag1");
        // The larger bag has to be in effect before the health is set further down, since health
        // is cut to the maximum and 137.5 is more than the first bag allows.
        profile.getItemInventory()->reloadEquipped();
        profile.getItemInventory()->addNewShieldItem("Shield0", false);
        profile.getItemInventory()->addPurchasedBundle("Bundle7", false);
        profile.getSpellInventory()->awardSpell("Deep Sleep", 3);
        profile.getSpellInventory()->setTempUnlockedStatusForSpell("Deep Sleep");
        profile.setSelectedMagicId(SpellMode::SoftCurrency, "Deep Sleep");
        profile.setCurrentZone(5);
        profile.setHealth(137.5f);
        profile.addClearedNode({4, 9});
        profile.addNextNodes({12});
        profile.setTowerStatus("fire", 2);
        profile.setTowerStatus("water", 0);
        profile.addSoftCurrency(1234);
        profile.addHardCurrency(56);
        profile.consumeEnergyCount(3);
        profile.setWildCardGaugeFill(0.4f);
        // The name contains characters that have a meaning in markup, to check that they come
        // through saving unchanged.
        profile.setCurrentGate("gate_<&>");
        profile.setDidIAP(true);
        profile.addCompletedStarId("z50");
        profile.setPrizes({{{DailyBonusItemType::Magic, "Spark", 2}, {DailyBonusItemType::SoftCurrency, "sc", 90}},
                           {{DailyBonusItemType::HardCurrency, "hc", 5}}});
        profile.setPrizeWon(1);
        profile.getRewardRecordData()->addZone("0000004", RewardRecordData::ZoneType::FullCompletion);
        profile.getRewardRecordData()->addTempNPC("0000005001");
        profile.addEventReward("007");
        profile.getZoneSessionData()->accrueGems(5, ZoneSession::RewardSource::Chest);
        profile.getZoneSessionData()->accrueMagicUnlock({"Deep Sleep", "icon.png"}, {});
        profile.getZoneSessionData()->setBossStatus(true);
        auto battle = std::make_unique<BattleStats>(Source::Player1);
        battle->recordMagicUsed(1, 2, "Deep Sleep");
        profile.getAggregateBattleStats()->pushBattleSession(std::move(battle));
        profile.getKontagentData()->addBattleId("0000005001");
        profile.getGateKeys()->addGateKeysForId("gate_forest_0", {"ann"});
        profile.getDynamicEventProgressData()->setCurrentMode(1, true);
        profile.getBonusCardData()->importData(ValueVector{"request,sender,friend,1900000000"});
    }
};

TEST_F(Save, ANewProfileIsWrittenAtOnceAndNothingBeforeIt) {
    EXPECT_EQ(player().getEnergyCount(), PlayerData::MAX_ENERGY);
    EXPECT_EQ(player().getHealth(), 100);
    EXPECT_EQ(player().getCurrentTutorialSequence(), ZVTutorial::Sequence::FirstBattle);
    EXPECT_TRUE(player().getSpellInventory()->getUnlockedStatusForSpell("Spark"));
    EXPECT_EQ(savedMap().getMap("inventory").getMap("items").getString("o_weap"), "0,");

    std::filesystem::remove(PlayerData::getSaveFilePath());
    ZVApp::clearPlayerData();
    // After `clearPlayerData` nothing has been loaded, and such a player must not be saved: its
    // empty state would take the place of a real save.
    EXPECT_FALSE(player().saveDataLocal());
    EXPECT_EQ(savedBytes(), "");
}

TEST_F(Save, AFullProfileSurvivesARestart) {
    fillProfile();
    const PlayerData::PrizeGroups prizes = player().getPrizes();
    // A key this code doesn't know has to be carried along, or playing with this version would
    // erase what another one stored.
    player().updateSaveDataValue("from_a_later_version", "kept");
    ASSERT_TRUE(player().saveDataLocal());
    ValueMap before = savedMap();

    restart();
    // Loading saves again. Only the battle counters differ: those that were absent come back as 0.
    ValueMap after = savedMap();
    before.erase("aggregateBattleStats");
    // Goes by the keys from before the restart: each must come back equal, while extra keys
    // written by the second save are allowed.
    for (const auto& [key, value] : before) {
        EXPECT_TRUE(after.get(key) == value) << key;
    }
    PlayerData& profile = player();
    EXPECT_EQ(profile.getHealth(), 137.5f) << "more than the first bag holds";
    EXPECT_EQ(profile.getWeaponData()->getDamageForHand(PokerHand::OnePair), 9);
    EXPECT_EQ(profile.getMaxDefense(), 12);
    EXPECT_EQ(profile.getActualSoftCurrency(), 1234);
    EXPECT_EQ(profile.getDisplayedHardCurrency(), 56);
    EXPECT_EQ(profile.getEnergyCount(), 7);
    EXPECT_EQ(profile.getCurrentGate(), "gate_<&>");
    EXPECT_EQ(profile.getPrizes(), prizes);
    EXPECT_THAT(profile.getClearedNodes(), ElementsAre(4, 9));
    EXPECT_THAT(profile.getSelectedMagicIds(), ElementsAre("", "Deep Sleep", ""));
    EXPECT_EQ(profile.getTowerStatus("water"), 0);
    EXPECT_TRUE(profile.isStarIdComplete("z50"));
    EXPECT_EQ(profile.getTotalStars(), 1);
    EXPECT_TRUE(profile.hasEventReward("007"));
    EXPECT_TRUE(profile.getRewardRecordData()->hasNPCId("0000005001", false, true));
    EXPECT_TRUE(profile.getItemInventory()->getIsBundlePurchased("Bundle7"));
    EXPECT_EQ(profile.getSpellInventory()->getCountForSpell("Deep Sleep"), 3);
    // The status was set to true before saving, so true stands for a beaten boss.
    EXPECT_FALSE(profile.getZoneSessionData()->isBossAlive());
    EXPECT_EQ(profile.getBonusCardData()->total(), 1);
    const auto& casts =
        profile.getAggregateBattleStats()->getBattleSessionData().at(0)->getRecord(BattleStats::Category::MagicCast);
    // Cast in round 1, turn 2: the record is written as a short text and has to be read back into
    // the same one.
    EXPECT_EQ(casts.at(0)->toString(), "M_R1T2_Deep Sleep");
}

TEST_F(Save, AFailureAtAnyStepOfWritingLeavesBothGenerationsWhole) {
    using Step = sys::Files::Step;
    // With durable writing on, `Step::Sync` takes place as well and can be made to fail like the
    // others.
    sys::Files::setDurable(true);
    player().addSoftCurrency(100);
    ASSERT_TRUE(player().saveDataLocal());
    for (const Step failing : {Step::Create, Step::Write, Step::Sync, Step::Keep, Step::Rename}) {
        // Together with the save before it, this puts 100 coins in both the newest and the earlier
        // file. Each round can then demand 100 of both, whatever step fails.
        ASSERT_TRUE(player().saveDataLocal());
        player().addSoftCurrency(1);
        sys::Files::setFault([failing](Step step, const std::string&) { return step == failing; });
        EXPECT_FALSE(player().saveDataLocal());
        // Lifted before the restart, because loading saves again and would otherwise fail too.
        sys::Files::setFault({});
        for (const std::string& path : {PlayerData::getSaveFilePath(), PlayerData::getPreviousSaveFilePath()}) {
            EXPECT_EQ(fileCoins(path), 100) << "step " << static_cast<int>(failing) << " " << path;
        }
        restart();
        // The coin added before the failed save existed only in memory, so the restart goes back
        // from 101 to 100.
        EXPECT_EQ(player().getActualSoftCurrency(), 100) << "step " << static_cast<int>(failing);
    }
    EXPECT_THAT(analytics(), HasSubstr("SaveDataFail"));
}

TEST_F(Save, AFailedSaveIsToldOnceWithItsReasonAndTheNextGoodSaveKeepsEverything) {
    for (const auto& [error, reason] : {std::pair{ENOSPC, "the disk is full."},
                                        {EROFS, "the folder it is kept in can't be written to."},
                                        {EIO, "the disk reported an error."}}) {
        sys::Files::setFault([](sys::Files::Step, const std::string& path) { return path.ends_with(".sav"); }, error);
        player().addSoftCurrency(10);
        EXPECT_FALSE(player().saveDataLocal());
        EXPECT_EQ(SaveNotice::waiting(), std::string("Your progress can't be saved: ") + reason);
        SaveNotice::post("", ""); // as if the player had read it
        player().addSoftCurrency(10);
        EXPECT_FALSE(player().saveDataLocal());
        // The second failure in a row stays silent. The good save further down ends the run of
        // failures, which is why the next error in the list is told again.
        EXPECT_EQ(SaveNotice::waiting(), "") << "told once";

        sys::Files::setFault({});
        EXPECT_TRUE(player().saveDataLocal());
    }
    restart();
    // Each of the three rounds adds 10 twice while saving fails, and the good save after them
    // writes it all: 3 x 20 = 60.
    EXPECT_EQ(player().getActualSoftCurrency(), 60);
}

TEST_F(Save, ADamagedNewestSaveGivesWayToTheOneBeforeAndIsKeptAside) {
    player().addSoftCurrency(100);
    player().saveDataLocal();
    // The second save moves the first into the place of the earlier copy, so both hold 100.
    player().saveDataLocal();
    const std::string path = PlayerData::getSaveFilePath();
    const std::string good = savedBytes();
    std::string flipped = good;
    // Picks whichever of the two letters isn't there already, so the byte is sure to change.
    flipped[40] = flipped[40] == 'A' ? 'B' : 'A';
    const std::string others = otherAccountsSave();
    // The order matters: each damaged file is kept under the next free suffix, and those of the
    // rounds before are still there. An empty file is put aside as well, and so is the readable
    // save of another account.
    const std::pair<std::string, const char*> damages[] = {{flipped, ".unreadable"},
                                                           {good.substr(0, good.size() / 2), ".unreadable2"},
                                                           {"", ".unreadable3"},
                                                           {std::string(good.size(), 'x'), ".unreadable4"},
                                                           {others, ".unreadable5"}};
    for (const auto& [bytes, suffix] : damages) {
        ASSERT_TRUE(sys::Files::write(path, bytes));
        AccountSummary summary;
        // The summary is asked for while the damaged file is still in place, before the restart
        // repairs it.
        PlayerData::updateAccountSummaryFromDirectory(AccountSystem::getWritablePath(), summary);
        EXPECT_EQ(summary.coins, 100) << "the summary tells of the copy that loads, " << suffix;
        restart();
        EXPECT_EQ(player().getActualSoftCurrency(), 100) << suffix;
        EXPECT_EQ(sys::Files::read(path + suffix), bytes);
        EXPECT_THAT(SaveNotice::waiting(), HasSubstr("Your progress was restored from the earlier copy of "));
        // The newest file is whole again after loading. The earlier one must be too, since the
        // next round damages the newest and relies on it; the damaged file may therefore never be
        // moved into its place.
        EXPECT_EQ(fileCoins(path), 100);
    }
    EXPECT_THAT(analytics(), testing::AllOf(HasSubstr("LoadDataDecryptFail"), HasSubstr("LoadDataOtherAccount"),
                                            testing::Not(HasSubstr("EmptyMap"))));
    // An empty map is readable and so counts as a case of its own, reported apart from damage. It
    // comes last because the check above demands that it hasn't been reported yet.
    restartFrom("{}");
    EXPECT_THAT(analytics(), HasSubstr("LoadDataEmptyMap"));
}

TEST_F(Save, WithNoLocalCopyTheServersBackupComesBackBeforeAnyDefaults) {
    player().addSoftCurrency(100);
    // From here on the server holds 100 coins and is not updated again in this test.
    ASSERT_TRUE(player().saveDataLocalAndRemoteAsync());
    finishBackups();
    const std::string path = PlayerData::getSaveFilePath();
    const std::string previous = PlayerData::getPreviousSaveFilePath();
    const std::string others = otherAccountsSave();
    const std::function<void()> accidents[] = {
        [&] { EXPECT_TRUE(sys::Files::write(path, "noise") && sys::Files::write(previous, "")); },
        [&] { std::filesystem::remove(path), std::filesystem::remove(previous); },
        [&] { EXPECT_TRUE(sys::Files::write(path, others) && std::filesystem::remove(previous)); },
    };
    for (const auto& accident : accidents) {
        // The local copies are now one coin ahead of the server. Getting 100 back and not 101
        // proves that the server's copy was used.
        player().addSoftCurrency(1);
        ASSERT_TRUE(player().saveDataLocal());
        accident();
        restart();
        EXPECT_EQ(player().getActualSoftCurrency(), 100);
        EXPECT_EQ(SaveNotice::waiting(), "Your progress was restored from the server copy of " +
                                             SaveNotice::describeTime(player().getLastRemoteSaveTime()));
        EXPECT_EQ(fileCoins(path), 100);
    }

    // With the server out of reach and both local files spoilt, nothing is left to load. Only then
    // may the player start from the defaults, and they have to be told.
    ServerAPI::API::lockApis();
    std::filesystem::remove(previous);
    ASSERT_TRUE(sys::Files::write(path, "noise"));
    restart();
    ServerAPI::API::unlockApis();
    EXPECT_EQ(player().getActualSoftCurrency(), 0);
    EXPECT_EQ(SaveNotice::waiting(), "Your saved progress could not be read, and no other copy of it was found.");
}

TEST_F(Save, AFlagSwitchedOffStaysOff) {
    player().setDisableVideoPopups(true);
    player().saveDataLocal();
    restart();
    EXPECT_TRUE(player().getDisableVideoPopups());
    player().setDisableVideoPopups(false);
    player().saveDataLocal();
    // Off is written as "0" and not left out, so the stored "1" from before is replaced.
    EXPECT_EQ(savedMap().getString("disable_video_popups"), "0");
    restart();
    EXPECT_FALSE(player().getDisableVideoPopups());
}

TEST_F(Save, OlderFormsAreReadAndMissingKeysTakeTheirDefaults) {
    restartFrom(
        R"({"health": "40", "soft_currency": "250", "currency_hc": "forged", "m_prize_list": "a|0|1|b|1|2|c|2|3--|0|9",
        "progressData": {"maxZone": "7"}, "rewardRecord": ["z_0000003_u"],
        "inventory": {"spells": {"Jewel": "-2,NEW"},
                      "items": {"equipped": {"weapon": "Weapon1"}, "owned": ["Weapon1"], "newWeapon": ["Weapon1"], "n_weap": ""}}})");
    EXPECT_EQ(player().getActualSoftCurrency(), 250);
    EXPECT_FALSE(savedMap().contains("soft_currency"));
    // An amount that can't be decoded counts as nothing.
    EXPECT_EQ(player().getActualHardCurrency(), 0);
    EXPECT_EQ(player().getHighestVideoPlayed(), -1);
    // The highest zone reached is 7, so the one before it is the last completed.
    EXPECT_EQ(player().getHighestZoneCompleted(), 6);
    ASSERT_EQ(player().getPrizes().size(), 1U);
    EXPECT_EQ(player().getPrizes()[0].size(), 2U);
    EXPECT_TRUE(player().getRewardRecordData()->hasZoneId("0000003", RewardRecordData::ZoneType::Completion));
    // A negative number of casts is raised to 0.
    EXPECT_EQ(player().getSpellInventory()->getCountForSpell("Jewel"), 0);
    EXPECT_EQ(player().getWeaponData()->getName(), "Sword");
    // The first weapon is owned even though the old list doesn't name it.
    EXPECT_THAT(player().getItemInventory()->getOwnedItems(), ElementsAre("Weapon0", "Weapon1"));
    // Both the older "newWeapon" and the newer "n_weap" are present here. The newer one wins
    // although it is empty, so `Weapon1` isn't marked as new.
    EXPECT_FALSE(player().getItemInventory()->getIsWeaponItemNew("Weapon1"));
}

TEST_F(Save, LoadingRepairsTheTutorialAndAPlayerSavedDead) {
    // Some sequences can't be taken up in the middle, so loading goes back to one that can: 15 and
    // 16 both return to 13, while 10, 17 and 20 stay where they are.
    for (const auto& [saved, loaded] :
         {std::pair{10, 10}, {12, 11}, {15, 13}, {16, 13}, {17, 17}, {19, 18}, {20, 20}}) {
        restartFrom(R"({"health": "1", "tutorial_sequence": ")" + std::to_string(saved) + R"("})");
        EXPECT_EQ(static_cast<int>(player().getCurrentTutorialSequence()), loaded);
    }

    fillProfile();
    // A player saved dead comes back outside any zone with full health, which is 150 with the bag
    // equipped in `fillProfile`. What the zone had yielded is dropped, but coins already owned
    // stay.
    player().setHealth(0);
    player().saveDataLocal();
    restart();
    EXPECT_EQ(player().getCurrentZone(), ProgressData::NO_ZONE);
    EXPECT_EQ(player().getHealth(), 150);
    EXPECT_FALSE(player().hasSessionData());
    EXPECT_EQ(player().getActualSoftCurrency(), 1234);
}

TEST_F(Save, OneAccountsStateNeverReachesAnother) {
    fillProfile();
    player().saveDataLocal();
    const std::string firstFolder = AccountSystem::getWritablePath();

    activateNewGuest();
    // The test loads the second account without calling `clearPlayerData` itself, so nothing of
    // the first may show in the checks that follow.
    ASSERT_TRUE(player().loadData());
    AccountSummary summary;
    // Reads the first account's folder while the second is active, so it must not go by the active
    // account's path. The health of 137.5 is shown as 137.
    PlayerData::updateAccountSummaryFromDirectory(firstFolder, summary);
    EXPECT_EQ(std::tie(summary.highestZone, summary.shield, summary.health, summary.coins),
              std::tuple("3", "Shield0", 137, 1234));

    EXPECT_EQ(player().getActualSoftCurrency(), 0);
    EXPECT_EQ(player().getMaxZone(), 0);
    EXPECT_EQ(player().getMaxDefense(), 0);
    EXPECT_EQ(player().getHealth(), 100);
    EXPECT_TRUE(player().inTutorialSequence(ZVTutorial::Sequence::FirstBattle));
    EXPECT_EQ(savedMap().getString("did_in_app_puchase"), "0");

    // Puts on a shield behind the save's back. Loading must take it off again even though the save
    // has no entry that says so.
    player().getShieldData()->importDataFromPath("lid");
    ASSERT_TRUE(player().loadData());
    EXPECT_EQ(player().getMaxDefense(), 0) << "the save names no shield";
}

TEST_F(Save, BackupsGoOneAtATimeAndInOrderAndARestoreBringsTheLastBack) {
    std::vector<std::string> saves;
    for (int count = 0; count < 3; ++count) {
        player().addSoftCurrency(10);
        ASSERT_TRUE(player().saveDataLocalAndRemoteAsync());
        // Keeps the bytes of each save, so the server's state can later be matched to one
        // particular backup.
        saves.push_back(savedBytes());
    }
    // An answer is taken in the next frame, and only that lets the next backup go.
    for (const std::string& save : saves) {
        // Waits for the work under way without advancing the game. The server must then hold this
        // very save and not a later one, as it would if backups overtook each other.
        ASSERT_TRUE(sys::Work::waitUntilIdle(std::chrono::seconds(30)));
        EXPECT_TRUE(backupOnServer() == save);
        // Takes in the answer, which sends the backup checked in the next turn of the loop.
        m_game.step();
    }

    std::filesystem::remove(PlayerData::getSaveFilePath());
    // The player is cleared as well, so the 30 coins can only come from the server.
    ZVApp::clearPlayerData();
    EXPECT_EQ(PlayerData::loadPlayerFiles(), PlayerData::RestoreDone);
    EXPECT_EQ(player().getActualSoftCurrency(), 30);
    EXPECT_EQ(player().getRemoteSaveCount(), 3);
}

TEST_F(Save, AQueuedBackupStaysWithItsAccount) {
    const std::string other = activateNewGuest();
    AccountSystem::setActive(m_account, false);
    // Both are queued while the first account is active, and the account changes before any frame
    // has passed. Each entry must remember whose it is; going by the active account at sending
    // time would put the save into the other player's backup.
    ZVBackupManager::getInstance()->queueBackup("first", 1);
    ZVBackupManager::getInstance()->queueBackup("second", 1);
    AccountSystem::setActive(other, false);
    finishBackups();
    EXPECT_EQ(backupOnServer(), "");
    AccountSystem::setActive(m_account, false);
    EXPECT_EQ(backupOnServer(), "second");
}

TEST_F(Save, ABackupRefusedByTheLockDoesNotHoldUpLaterOnes) {
    ServerAPI::API::lockApis();
    // Queued while the server calls are locked, so it is refused. A refusal has to end that backup
    // just as an answer does, or the one queued later would wait for ever.
    ZVBackupManager::getInstance()->queueBackup("refused", 1);
    finishBackups();
    ServerAPI::API::unlockApis();
    ZVBackupManager::getInstance()->queueBackup("sent", 1);
    finishBackups();
    EXPECT_EQ(backupOnServer(), "sent");
}

TEST_F(Save, ARestoreThatGoesWrongKeepsTheLocalFile) {
    // The server's copy is made before the coins are added, so it differs from the local file and
    // an overwrite would show.
    player().saveDataRemoteAsync();
    finishBackups();
    player().addSoftCurrency(100);
    player().saveDataLocal();
    const std::string local = savedBytes();

    // The server's copy is good this time, but it can't be written to disk. The restore must
    // report an error and leave the old file as it was.
    sys::Files::setFault([](sys::Files::Step step, const std::string&) { return step == sys::Files::Step::Write; });
    EXPECT_EQ(PlayerData::loadPlayerFiles(), PlayerData::RestoreError);
    sys::Files::setFault({});

    // Now writing works but the copy from the server can't be decrypted, so there is nothing to
    // restore and the local file must again stay untouched.
    ZVBackupManager::getInstance()->queueBackup("rubbish", 1);
    finishBackups();
    EXPECT_EQ(PlayerData::getDataBackupfromDatabase(), PlayerData::RestoreNothing);
    EXPECT_TRUE(savedBytes() == local);
    EXPECT_THAT(analytics(), HasSubstr("LoadDataFromServerDecryptFail"));
}

TEST(SavedList, IsCutIntoTextsAtTheLimitAndReadBackWhole) {
    SaveData::SVComponent list;
    // An empty list is saved as null and not as an empty text.
    EXPECT_TRUE(SaveDataUtils::convertToValueFromSVComponent(&list, true).isNull());
    // Nine characters and a separator make ten for each item, so 10240 items fill one text with
    // exactly 102400. That still fits; the next item has to start a second text.
    for (int count = 0; count < 10240; ++count) {
        SaveDataUtils::appendItem(list, "123456789");
    }
    EXPECT_EQ(SaveDataUtils::convertToValueFromSVComponent(&list, true).asString().size(), 102400U);
    SaveDataUtils::appendItem(list, "last");
    const Value saved = SaveDataUtils::convertToValueFromSVComponent(&list, true);
    EXPECT_EQ(saved.asValueVector().size(), 2U);
    // Reading joins the texts again, so the cut shows neither in the number of items nor in their
    // order.
    EXPECT_EQ(SaveDataUtils::readItems(saved).size(), 10241U);
    EXPECT_EQ(SaveDataUtils::readItems(saved).back(), "last");
}

TEST(RewardRecord, IsSavedAsShortIdsUnderLetters) {
    RewardRecordData record;
    record.addZone("0010005", RewardRecordData::ZoneType::Completion);
    record.addMessage("0000000");
    record.addMagic("Deep Sleep");
    record.addTempNPC("0000005001");
    // An empty id and one without a recognised kind are both ignored, so neither appears in the
    // exported map.
    record.addNPC("");
    record._addId("no kind");
    const Value saved = record.exportData();
    EXPECT_TRUE(
        saved ==
        Value(json(
            R"({"prm": {"u": "10005,", "m": "0000000,", "s": "Deep_Sleep,"}, "tmp": {"n": "5001,"}, "evt": {}})")));

    RewardRecordData loaded;
    ASSERT_TRUE(loaded.importData(saved));
    loaded.mergeTemp();
    // The full ids have to work again after loading, so the zeros are put back to the length each
    // kind uses, and the underscore becomes a space.
    EXPECT_TRUE(loaded.hasId("z_0010005_u") && loaded.hasMessageId("0000000") && loaded.hasMagicId("Deep Sleep"));
    // The defeat was stored as temporary; after `mergeTemp` it is found among the permanent ids,
    // and nothing temporary is left.
    EXPECT_TRUE(loaded.hasNPCId("0000005001", true, false));
    EXPECT_FALSE(loaded.hasZoneId("0010005", RewardRecordData::ZoneType::FullCompletion) || loaded.hasTempData());
}

TEST(SaveNoticeTime, ReadsAsTheGuestsLastPlayedDoesAndNeverBreaks) {
    constexpr long MOMENT = 1'740'996'000;
    std::string told = SaveNotice::describeTime(MOMENT);
    // The time is written with non-breaking spaces so that a notice can't be wrapped in the middle
    // of it. No ordinary space may remain.
    EXPECT_EQ(told.find(' '), std::string::npos) << told;
    // Runs until no non-breaking space is left. Its length is taken from the literal because it
    // occupies more than one byte in UTF-8.
    for (std::size_t at; (at = told.find("\u00A0")) != std::string::npos;)
        told.replace(at, std::string_view("\u00A0").size(), " ");
    EXPECT_EQ(told, Utils::getFormattedDateString(MOMENT, true));
}

} // namespace
