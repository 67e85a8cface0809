#pragma once

#include "battle/BattleType.h"
#include "battle/combatant/CharacterData.h"
#include "data/PlayerCurrency.h"
#include "data/StatChangeDelegate.h"
#include "data/TutorialSequence.h"
#include "liveops/DailyBonusItemInfo.h"
#include "map/session/ZoneSession.h"

#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class AggregateBattleStats;
class BonusCardData;
class DynamicEventData;
class DynamicEventProgressData;
class GateKeys;
class KontagentData;
class PlayerInventory;
class PlayerItemInventory;
class PlayerSpellInventory;
class ProgressData;
class RewardRecordData;
class StarData;
class UniqueIdCache;
class ZVLoadableData;
class ZoneData;
class ZoneSessionData;
struct AccountSummary;

/// The player's profile: the combatant that fights for the player, and the owner of everything that is saved.
/// Reached through ZVApp::playerData(), on the engine thread. Whoever changes it saves it afterwards.
class PlayerData : public CharacterData {
public:
    using PrizeGroups = std::vector<std::vector<DailyBonusItemInfo>>;

    static constexpr int MAX_ENERGY = 10;
    static constexpr int ENERGY_REFILL_SECONDS = 900;
    static constexpr int NO_TIME = -1;
    static constexpr int NO_PRIZE = -1;

    /// The results of getDataBackupfromDatabase() and loadPlayerFiles().
    enum RestoreResult { RestoreRequestFailed = -2, RestoreNothing = 0, RestoreDone = 1, RestoreError = 3 };
    /// The values of getFBLoginRewarded().
    enum LoginReward { LoginRewardNone = 0, LoginRewardOffered = 1, LoginRewardGiven = 2 };

    /// Time left until the next point of energy.
    struct Countdown {
        int hours = 0;
        int minutes = 0;
        int seconds = 0;

        bool operator==(const Countdown&) const = default;
    };

    PlayerData();
    ~PlayerData() override;

    // --- Components ---

    ProgressData* getProgressData() const { return m_progress.get(); }
    DynamicEventProgressData* getDynamicEventProgressData() const { return m_eventProgress.get(); }
    DynamicEventData* getDynamicEventData() const { return m_eventData.get(); }
    ZoneData* getZoneData() const { return m_zone.get(); }
    ZoneSessionData* getZoneSessionData() const { return m_zoneSession.get(); }
    RewardRecordData* getRewardRecordData() const { return m_rewardRecord.get(); }
    PlayerInventory* getInventory() const { return m_inventory.get(); }
    PlayerSpellInventory* getSpellInventory() const;
    PlayerItemInventory* getItemInventory() const;
    AggregateBattleStats* getAggregateBattleStats() const { return m_battleStats.get(); }
    UniqueIdCache* getIdCache() const { return m_idCache.get(); }
    KontagentData* getKontagentData() const { return m_analytics.get(); }
    GateKeys* getGateKeys() const { return m_gateKeys.get(); }
    BonusCardData* getBonusCardData() const { return m_bonusCards.get(); }

    // --- Observers ---

    bool registerChangeDelegate(StatChangeDelegate::Type type, StatChangeDelegate* delegate);
    bool unregisterChangeDelegate(StatChangeDelegate::Type type, StatChangeDelegate* delegate);
    bool unregisterChangeDelegate(StatChangeDelegate* delegate);
    void dispatchStatChanged(StatChangeDelegate::Type type, int change);
    /// True when no list holds a null observer.
    bool statChangeDispatcherSanityCheck() const;
    void setHealth(float health) override;

    // --- Saving and loading ---

    /// Nothing is saved before the first load.
    bool dataLoaded() const { return m_dataLoaded; }
    bool loadData();
    bool loadData(bool force);
    bool loadDataFromGeneratedBackup();
    bool updateStatsWithSaveData();
    void readPrizeData();

    bool saveDataWithOptions(bool local, bool remote);
    bool saveDataLocal() { return saveDataWithOptions(true, false); }
    bool saveDataRemoteAsync() { return saveDataWithOptions(false, true); }
    bool saveDataBackupToDatabaseAsync() { return saveDataWithOptions(false, true); }
    bool saveDataLocalAndRemoteAsync() { return saveDataWithOptions(true, true); }
    void prepareSaveData();
    void writePrizeData();
    void updateSaveDataValue(const std::string& key, engine::Value value);
    bool eraseSaveEntry(const std::string& key);
    double getRemoteSaveCount() const { return m_remoteSaveCount; }
    int getLastRemoteSaveTime() const { return m_lastRemoteSaveTime; }

    /// The id of the account whose profile a save holds.
    static constexpr const char* ACCOUNT_KEY = "accountId";
    static std::string getSaveFilePath();
    /// The save before the newest, kept by every save that replaces a good file, beside it with this suffix.
    static constexpr const char* PREVIOUS_SAVE_SUFFIX = ".previous";
    static std::string getPreviousSaveFilePath();
    static std::string getFilePath();
    static std::string getPlaintextFilePath() { return getFilePath(); }
    static void updateAccountSummaryFromDirectory(const std::string& folder, AccountSummary& summary);
    static void recordPlayerDataError(const std::string& name, const std::string& message);

    /// Both block on the server and give a RestoreResult. The second also loads the profile.
    static int getDataBackupfromDatabase();
    static int loadPlayerFiles();
    void saveCurrentZoneToDatabaseAsync() const;
    bool saveCurrentZoneToDatabase() const;
    /// A thread function for ZVThread::execute().
    static void* saveCurrentZoneToDatabaseThread(void* threadData);

    // --- Coins and gems: each change gives the balance after it, and neither saves nor writes the ledger ---

    int addSoftCurrency(int amount);
    int spendSoftCurrency(int amount);
    int getDisplayedSoftCurrency() const;
    int getActualSoftCurrency();
    bool canPurchaseWithSoftCurrency(long price, long* shortfall = nullptr, long* current = nullptr);

    int addHardCurrency(int amount);
    int spendHardCurrency(int amount);
    int getDisplayedHardCurrency() const;
    int getActualHardCurrency();
    bool canPurchaseWithHardCurrency(long price, long* shortfall = nullptr, long* current = nullptr);

    // --- Energy ---

    int getEnergyCount() const { return m_energy; }
    /// Seconds since the epoch, or NO_TIME while energy is full.
    int getNextEnergyTime() const { return m_nextEnergyTime; }
    /// Adds the energy that has come due. True when the countdown has changed and wants redrawing.
    bool checkEnergy();
    const Countdown& getEnergyCountdown() const { return m_countdown; }
    void addEnergyCount(int amount);
    /// False when it takes nothing: with infinite energy, or when there is not that much.
    bool consumeEnergyCount(int amount);
    /// Spends the energy that a battle costs. What it took is given back at the next start, with the spells that the
    /// battle's slots paid for, unless the battle has been won, lost or forfeited by then: a battle that the game was
    /// closed in never counts.
    void spendEnergyOnBattle(int cost);
    /// The battle under way has counted, and keeps its energy.
    void keepBattleEnergy() { m_battleEnergyHeld = 0; }
    void fillEnergyCount();
    void setDefaultItems();

    static void convertToUnits(int totalSeconds, int& hours, int& minutes, int& seconds);
    /// True when these differ from the countdown shown last.
    bool compareTimeComponents(int hours, int minutes, int seconds) const;
    void setTimeComponents(int hours, int minutes, int seconds);

    /// Infinite energy is also kept for the device, so every account on it has it.
    bool getInfiniteEnergyAvailable() const { return m_infiniteEnergyAvailable; }
    void infiniteEnergyPurchased();
    void setInfiniteEnergyData();
    void getInfiniteEnergyData();
    static bool encryptInfiniteEnergyData(const std::string& text, std::string* out);
    static bool decryptInfiniteEnergyData(const std::string& text, std::string* out);

    // --- Tutorial ---

    ZVTutorial::Sequence getCurrentTutorialSequence() const { return m_tutorialSequence; }
    bool inTutorial() const { return m_tutorialSequence != Sequence::Finished; }
    bool inTutorialSequence(ZVTutorial::Sequence sequence) const { return m_tutorialSequence == sequence; }
    /// Also asks that the zone, the battle or the opponent is the one where the sequence takes place.
    bool inTutorialSequence(ZVTutorial::Sequence sequence, const CharacterData* opponent) const;
    /// Always true of Sequence::Finished.
    bool hasCompletedTutorialSequence(ZVTutorial::Sequence sequence) const;
    void completeCurrentTutorialSequence();
    bool isTutorialReviveAvailable() const;

    bool hasBattleHintEnabled() const { return m_tutorialSequence > Sequence::IntroStory; }
    bool hasCompletedTutorialVillage1() const { return m_tutorialSequence > Sequence::LeaveVillage; }
    bool hasSocialFeaturesEnabled() const { return m_tutorialSequence > Sequence::StatusBook; }
    bool hasStatusBookEnabled() const { return m_tutorialSequence > Sequence::StatusBook; }
    bool hasTriggeredPopupEnabled() const { return m_tutorialSequence > Sequence::FirstFreeBattle; }
    bool hasForfeitButtonEnabled() const { return m_tutorialSequence > Sequence::FirstFreeBattle; }
    bool hasEventTimerEnabled() const { return m_tutorialSequence > Sequence::FirstFreeBattle; }
    bool hasInventorySwapEnabled() const { return m_tutorialSequence > Sequence::CompleteFirstZone; }
    bool hasShopEnabled() const { return m_tutorialSequence > Sequence::CompleteFirstZone; }
    bool hasSwapEnabled() const { return m_tutorialSequence > Sequence::CompleteFirstZone; }
    bool hasMagicEnabled() const { return m_tutorialSequence > Sequence::MagicPreBattle; }
    bool inShopTutorial() const { return m_tutorialSequence == Sequence::OpenSecondShop; }
    bool hasShopFullyEnabled() const { return m_tutorialSequence > Sequence::OpenSecondShop; }

    // --- Zones ---

    int getCurrentZone() const;
    /// Starts a new session at full health; false when the zone is the current one and its session goes on.
    bool setCurrentZone(int zone);
    void loadDataForZone(int zone);
    void reloadZoneData();
    std::string getCurrentZoneId() const;
    const std::vector<StarData>& getStars() const;
    /// These two setters only raise the value.
    int getMaxZone() const;
    void setMaxZone(int zone);
    int getHighestZoneCompleted() const;
    void setHighestZoneCompleted(int zone);
    int getLastPlayedZone() const;
    void setLastPlayedZone(int zone);
    bool getZoneAccessible(int zone) const;
    int getMaxBattles() const;
    void setMaxBattles(int battles);
    int getTreasureCount() const;
    int getViewableTreasureCount() const;
    bool hasSessionData() const;
    void clearProgressOnCurrent();
    void clearSessionDataOnLoss(bool leaveZone);
    bool hasValidPrize() const;

    int getCurrentNode() const;
    void setCurrentNode(int node);
    std::string getCurrentBattleId() const;
    void setCurrentBattleId(const std::string& id);
    std::vector<int> getClearedNodes() const;
    void addClearedNode(int node);
    void addClearedNode(std::initializer_list<int> nodes);
    std::vector<int> getNextNodes() const;
    void addNextNodes(const std::vector<int>& nodes);
    void removeNextNodes(int node);
    void removeNextNodes(const std::vector<int>& nodes);

    bool isStarIdComplete(const std::string& id) const;
    bool addCompletedStarId(const std::string& id);

    /// Books the rewards of a defeated target in the zone session and clears its node, unless that is negative.
    bool consumeTarget(Battle::Type battleType, CharacterData* target, const std::string& npcId, int node,
                       const ZoneSession::RewardParams& params);

    // --- Towers ---

    std::string getCurrentTower() const;
    /// An empty id leaves the tower. Either way a new session starts, and the current floor stays.
    void setCurrentTower(const std::string& tower, bool unused = false);
    int getCurrentFloor() const;
    void setCurrentFloor(int floor);
    int getLastPlayedFloor() const;
    void setLastPlayedFloor(int floor);
    int getTowerStatus(const std::string& tower) const;
    void setTowerStatus(const std::string& tower, int status);
    void addEventReward(const std::string& bundleId);
    bool hasEventReward(const std::string& bundleId) const;
    bool inActiveEvent() const { return false; }

    // --- Magic slots ---

    std::string getSelectedMagicId(SpellMode mode) const;
    std::array<std::string, SPELL_SLOT_COUNT> getSelectedMagicIds() const { return m_selectedMagic; }
    void setSelectedMagicId(SpellMode mode, const std::string& id);
    void unsetSelectedMagicId(SpellMode mode);
    /// Drops the choices that the player cannot take into a battle.
    void validateSelectedMagicIds();
    /// Turns the choices into active spells and takes their casts from the inventory.
    void lockSelectedMagicIds();
    void refundUnusedSpells();
    /// Turns the active spells back into choices, less the paid ones that were cast.
    void cleanupActiveSpells();
    void unequipShield();

    // --- Timers ---

    bool checkItemRefresh() const;
    void updateItemRefresh();
    void clearItemRefresh() { m_itemRefreshTime = NO_TIME; }

    bool canShowSecureGuestAccountPopup() const;
    void recordSecureGuestAccountPopupVisited();
    void neverShowSecureGuestAccountPopups() { m_ignoreSecureGuestPopup = true; }

    // --- Saved values ---

    float getWildCardGaugeFill() const { return m_wildCardGaugeFill; }
    void setWildCardGaugeFill(float fill) { m_wildCardGaugeFill = fill; }
    std::string getCurrentGate() const { return m_currentGate; }
    void setCurrentGate(const std::string& gate) { m_currentGate = gate; }
    int getHighestVideoPlayed() const { return m_highestVideoPlayed; }
    void setHighestVideoPlayed(int story) { m_highestVideoPlayed = story; }
    bool getUsedDebug() const { return m_usedDebug; }
    void setUsedDebug(bool used) { m_usedDebug = used; }
    bool getPurchasedGems() const { return m_purchasedGems; }
    void setPurchasedGems(bool purchased) { m_purchasedGems = purchased; }
    bool getPurchasedHCItem() const { return m_purchasedHCItem; }
    void setPurchasedHCItem(bool purchased) { m_purchasedHCItem = purchased; }
    bool getDidIAP() const { return m_didIAP; }
    void setDidIAP(bool purchased) { m_didIAP = purchased; }
    bool getHasEnterTower() const { return m_hasEnterTower; }
    void setHasEnterTower(bool entered) { m_hasEnterTower = entered; }
    bool getDisableVideoPopups() const { return m_disableVideoPopups; }
    void setDisableVideoPopups(bool disabled) { m_disableVideoPopups = disabled; }
    std::string getKontagentId() const { return m_kontagentId; }
    void setKontagentId(const std::string& id) { m_kontagentId = id; }
    int getDailyBonusTimeStamp() const { return m_dailyBonusTimeStamp; }
    void setDailyBonusTimeStamp(int time) { m_dailyBonusTimeStamp = time; }
    bool getTutorialReviveUsed() const { return m_tutorialReviveUsed; }
    void setTutorialReviveUsed(bool used) { m_tutorialReviveUsed = used; }
    bool getFreeRefillEnergyUsed() const { return m_freeRefillEnergyUsed; }
    void setFreeRefillEnergyUsed(bool used) { m_freeRefillEnergyUsed = used; }
    int getPushGemsAvailable() const { return m_pushGemsAvailable; }
    void setPushGemsAvailable(int state) { m_pushGemsAvailable = state; }
    int getFBLoginRewarded() const { return m_fbLoginRewarded; }
    void setFBLoginRewarded(int state) { m_fbLoginRewarded = state; }
    bool getDidRegisterForServerPushNotifications() const { return m_didRegisterForServerPushNotifications; }
    void setDidRegisterForServerPushNotifications(bool registered) {
        m_didRegisterForServerPushNotifications = registered;
    }
    bool getDidSeeFirstDailyBonusPopup() const { return m_didSeeFirstDailyBonusPopup; }
    void setDidSeeFirstDailyBonusPopup(bool seen) { m_didSeeFirstDailyBonusPopup = seen; }
    PrizeGroups getPrizes() const { return m_prizes; }
    void setPrizes(const PrizeGroups& prizes) { m_prizes = prizes; }
    int getPrizeWon() const { return m_prizeWon; }
    void setPrizeWon(int index) { m_prizeWon = index; }
    int getLastZonePrizeId() const { return m_lastZonePrizeId; }
    void setLastZonePrizeId(int id) { m_lastZonePrizeId = id; }
    int getTowerUnlockedState() const { return m_towerUnlockedState; }
    void setTowerUnlockedState(int state) { m_towerUnlockedState = state; }
    void resetWildCardGaugeFill() { m_wildCardGaugeFill = 0.0f; }

    // --- Values that last until the profile is dropped ---

    bool getDailyBonusChecked() const { return m_dailyBonusChecked; }
    void setDailyBonusChecked(bool checked) { m_dailyBonusChecked = checked; }
    bool getTutorialReviveFlow() const { return m_tutorialReviveFlow; }
    void setTutorialReviveFlow(bool running) { m_tutorialReviveFlow = running; }
    int getZoneWinStatus() const { return m_zoneWinStatus; }
    void setZoneWinStatus(int status) { m_zoneWinStatus = status; }
    std::vector<int> getStarsFromLastGame() const { return m_starsFromLastGame; }
    void setStarsFromLastGame(const std::vector<int>& stars) { m_starsFromLastGame = stars; }
    bool getZoneCompletedFromLastGame() const { return m_zoneCompletedFromLastGame; }
    void setZoneCompletedFromLastGame(bool completed) { m_zoneCompletedFromLastGame = completed; }
    bool getNewZoneUnlockedFromLastGame() const { return m_newZoneUnlockedFromLastGame; }
    void setNewZoneUnlockedFromLastGame(bool unlocked) { m_newZoneUnlockedFromLastGame = unlocked; }
    int getTotalStars() const { return m_totalStars; }
    void setTotalStars(int stars) { m_totalStars = stars; }
    bool getPlayedZoneBeforeGate() const { return m_playedZoneBeforeGate; }
    void setPlayedZoneBeforeGate(bool played) { m_playedZoneBeforeGate = played; }
    std::string getSgIdJustUnblocked() const { return m_sgIdJustUnblocked; }
    void setSgIdJustUnblocked(const std::string& gate) { m_sgIdJustUnblocked = gate; }

    // --- Developer shortcuts ---

    void debug__resetSecureGuestAccountPopupFlags();
    void debug__removePurchases();
    void debug__unlockAllSpells();
    static int debug__getMaxZone(const std::string& environment);
    void debug__unlockAllZones();
    void debug__unlockUpToWaterZone();
    void debug__unlockUpToFireZone();
    void debug__unlockUpToChaosZone();
    void debug__FFWDEnergyETA();
    void debug__SkipTutorial();
    void debug__PrevTutorialSequence();
    void debug__DrainEnergy();
    void debug__DrainCoins();
    void debug__DrainGems();

private:
    using Sequence = ZVTutorial::Sequence;

    static constexpr const char* HEALTH_KEY = "health";
    static constexpr const char* COINS_KEY = "currency_sc";
    static constexpr const char* GEMS_KEY = "currency_hc";
    static constexpr const char* INFINITE_ENERGY_KEY = "infiniteEnergy";

    static int now();
    static std::string storedStarId(const std::string& id);

    /// Calls the visitor with the key, the member and the default of every plain value in the save file.
    template <class Visitor>
    void forEachSavedScalar(Visitor&& visit);
    /// The flags of the profile's progress, written "1" or "0".
    template <class Visitor>
    void forEachSavedFlag(Visitor&& visit);
    std::vector<ZVLoadableData*> savedComponents() const;
    void createComponents();
    /// Back to a new profile, so that one account's state cannot end up in another's file.
    void forgetAccount();
    /// Where a load found the profile.
    enum class SaveCopy { None, Newest, Previous, Server };
    SaveCopy readNewestSave(const std::string& path, bool& damaged);
    SaveCopy readEachCopy(const std::string& path, bool& damaged);
    bool writeSaveFile();
    void tellSaveFailure(int error);
    /// Keeps a file that could not be read under a name that nothing else has, in case it can be rescued.
    static bool moveUnreadableSaveAside(const std::string& path);
    void readCurrency(PlayerCurrency& currency, const std::string& legacyKey, const std::string& key);
    void giveBackUnfinishedBattle();
    void readStarsAndMagic();
    void writeStarsAndMagic();
    void queueRemoteBackup();
    void rewindTutorial(Sequence first, Sequence last);

    int addCurrency(PlayerCurrency& currency, StatChangeDelegate::Type type, int amount);
    int spendCurrency(PlayerCurrency& currency, StatChangeDelegate::Type type, int amount);
    void changeEnergyTo(int energy);
    /// Gives the seconds until the next point.
    int advanceEnergyTimer();

    void clearSession();
    void clearPrizes();
    bool grantRewards(Battle::Type battleType, const CharacterData& target, const std::string& npcId,
                      const ZoneSession::RewardParams& params);
    bool unlockSpellsOf(const CharacterData& target, ZoneSession::RewardSource source);
    bool paysForSlot(SpellMode mode) const;
    void unlockZonesUpTo(int reached, int completed);

    PlayerCurrency m_coins;
    PlayerCurrency m_gems;
    int m_energy = 0;
    int m_nextEnergyTime = NO_TIME;
    /// Paid for the battle under way: energy, and the ids of paid spells, each followed by a comma.
    int m_battleEnergyHeld = 0;
    std::string m_battleSpellsHeld;
    Countdown m_countdown;
    bool m_infiniteEnergyAvailable = false;
    Sequence m_tutorialSequence = Sequence::FirstBattle;
    std::array<std::string, SPELL_SLOT_COUNT> m_selectedMagic;
    std::set<std::string> m_completedStarIds;
    int m_itemRefreshTime = NO_TIME;
    bool m_ignoreSecureGuestPopup = false;
    int m_secureGuestPopupShownAt = 0;
    double m_remoteSaveCount = 0.0;
    int m_lastRemoteSaveTime = 0;

    float m_wildCardGaugeFill = 0.0f;
    std::string m_currentGate;
    int m_highestVideoPlayed = -1;
    bool m_usedDebug = false;
    bool m_purchasedGems = false;
    bool m_purchasedHCItem = false;
    bool m_didIAP = false;
    bool m_hasEnterTower = false;
    bool m_disableVideoPopups = false;
    std::string m_kontagentId;
    int m_dailyBonusTimeStamp = 0;
    bool m_tutorialReviveUsed = false;
    bool m_freeRefillEnergyUsed = false;
    int m_pushGemsAvailable = 0;
    int m_fbLoginRewarded = LoginRewardNone;
    bool m_didRegisterForServerPushNotifications = false;
    bool m_didSeeFirstDailyBonusPopup = false;
    PrizeGroups m_prizes;
    int m_prizeWon = NO_PRIZE;
    int m_lastZonePrizeId = 0;
    int m_towerUnlockedState = 0;

    bool m_dailyBonusChecked = false;
    bool m_tutorialReviveFlow = false;
    int m_zoneWinStatus = 0;
    std::vector<int> m_starsFromLastGame;
    bool m_zoneCompletedFromLastGame = false;
    bool m_newZoneUnlockedFromLastGame = false;
    int m_totalStars = 0;
    bool m_playedZoneBeforeGate = false;
    std::string m_sgIdJustUnblocked;

    /// Mirrors the file, keys of other versions included.
    engine::ValueMap m_saveMap;
    std::string m_loadedSavePath;
    bool m_loadedFromServer = false;
    bool m_dataLoaded = false;
    /// Set while a save file that could not be read is still in the way of the next save.
    bool m_unreadableSaveInPlace = false;
    /// The newest file on disk is a whole save of this profile, so the next save keeps it as the one before.
    bool m_newestOnDisk = false;
    /// The player has been told that saving fails; cleared by the next save that succeeds.
    bool m_saveFailureTold = false;
    std::map<StatChangeDelegate::Type, std::vector<StatChangeDelegate*>> m_observers;

    std::unique_ptr<ProgressData> m_progress;
    std::unique_ptr<DynamicEventProgressData> m_eventProgress;
    std::unique_ptr<ZoneData> m_zone;
    std::unique_ptr<ZoneSessionData> m_zoneSession;
    std::unique_ptr<RewardRecordData> m_rewardRecord;
    std::unique_ptr<PlayerInventory> m_inventory;
    std::unique_ptr<AggregateBattleStats> m_battleStats;
    std::unique_ptr<UniqueIdCache> m_idCache;
    std::unique_ptr<KontagentData> m_analytics;
    std::unique_ptr<GateKeys> m_gateKeys;
    std::unique_ptr<BonusCardData> m_bonusCards;
    std::unique_ptr<DynamicEventData> m_eventData;
};
