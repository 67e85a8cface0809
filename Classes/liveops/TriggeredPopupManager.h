#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Node.h"
#include "liveops/PlayHavenManager.h"
#include "liveops/TriggeredPopupConfig.h"
#include "server/ServerAPI.h"
#include "shell/popups/Popup.h"

/// When one kind of popup is next due, and how often it has been shown.
struct TriggeredPopupItemData {
    TriggeredPopupType type = TriggeredPopupType::None;
    int nextShowTime = 0;
    int showCount = 0;
};

/// Plays the promotional popups that the server has configured for a point of play, one after the other, each when it
/// is due. Engine thread only.
class TriggeredPopupManager : public PopupCallable {
public:
    /// Only the first eight are ever started; the rest are keys of the configuration.
    enum class Placement : int {
        OnWorldMapLogin = 'A',
        OnZoneMapLogin,
        OnWorldMapResume,
        OnZoneMapResume,
        OnWorldMapWon,
        OnWorldMapLost,
        OnZoneEnter,
        AccountOpenGame,
        AccountNotificationDisable,
        PveBattleVictory,
        ShopOpen,
        ShopSelectOpen,
        ShopSelectShield,
        ShopSelectHealth,
        ShopCancel,
        ShopCancelEnergy,
        ShopCancelRevive,
        ShopCancelHprefill,
        ShopCancelHcAny,
        ShopCancelHcWeapon,
        ShopCancelHcShield,
        ShopCancelHcEnergy,
        ShopCancelHcRevive,
        ShopCancelHcHprefill,
        ShopCancelHcGate,
        ShopCancelScAny,
        ShopCancelScWeapon = 'a',
        ShopCancelScShield,
        ShopCancelScHpupgrade,
        ShopCancelScGate,
        RequestGiftSendBonuscard,
        RequestGiftSendEnergy,
        RequestGiftAskBonusCard,
        RequestGiftAskEnergy,
        RequestInviteSend,
        Timer,
    };
    using History = std::vector<TriggeredPopupItemData>;
    using Callback = std::function<void(const bool&)>;

    ~TriggeredPopupManager() override;
    /// Binds the manager to the active account, and loads its cached configuration and show history.
    void init();

    /// `done` runs when the sequence has ended, unless it was aborted or the caller's screen has gone.
    void startTriggeredPopupSequence(Placement placement, const Callback& done = {});
    void setPopupItemsForPlacement(Placement placement);
    void showNextPopup();
    bool checkStandardCondition();
    void popupDone(int result);
    void finishTriggeredPopupSequence();
    void terminateFlow();

    void checkDailyBonusStatus();
    void processDailyBonusStatus(int errorCode, const ServerAPI::DailyBonus::DailyBonusStatus& status);
    void processDailyBonusItem(bool show);

    bool getIsInTriggeredPopupFlow() const { return m_isInTriggeredPopupFlow; }
    /// Whether the account screen is to play its placement when it next starts.
    bool getOnAppLaunch() const { return m_onAppLaunch; }
    void setOnAppLaunch(bool onLaunch) { m_onAppLaunch = onLaunch; }
    bool getIgnoreResume() const { return m_ignoreResume; }
    void setIgnoreResume(bool ignore) { m_ignoreResume = ignore; }
    bool getIgnoreOnLoad() const { return m_ignoreOnLoad; }
    void setIgnoreOnLoad(bool ignore) { m_ignoreOnLoad = ignore; }
    std::string getCurrentPlayHavenDeeplink() const { return m_currentPlayHavenDeeplink; }
    void setCurrentPlayHavenDeeplink(std::string link) { m_currentPlayHavenDeeplink = std::move(link); }
    PlayHavenPlacement getCurrentPlayHavenPlacement() const { return m_currentPlayHavenPlacement; }
    void setCurrentPlayHavenPlacement(PlayHavenPlacement placement) { m_currentPlayHavenPlacement = placement; }
    int getCurrentPlayHavenTargetedPlacement() const { return m_currentPlayHavenTargetedPlacement; }
    void setCurrentPlayHavenTargetedPlacement(int placement) { m_currentPlayHavenTargetedPlacement = placement; }
    bool getIsInfiniteEnergyOnSale() const { return m_isInfiniteEnergyOnSale; }

    // The configuration and the show history.
    void refreshData() { refreshDataAsync(false); }
    void refreshDataAndLoadPopup() { refreshDataAsync(true); }
    void refreshDataAsync(bool loadPopup);
    void refreshDataFromRemote(const TriggeredPopupConfig& config, int errorCode, bool loadPopup);
    void checkInfiniteEnergySale();
    static bool saveConfigToLocalFile(const std::string& path, const TriggeredPopupConfig& config);
    /// What the file lacks stays as it was.
    static bool loadConfigFromLocalFile(const std::string& path, TriggeredPopupConfig* config);
    static bool saveItemDataToLocalFile(const std::string& path, const History& history);
    static void loadItemDataFromLocalFile(const std::string& path, History* history);

    /// These three start the kind's history when it has none.
    TriggeredPopupItemData getItemData(TriggeredPopupType type, History* history) const;
    bool checkItemDataExist(TriggeredPopupType type, History* history) const;
    void resetShowDelayAndCountUpItemData(TriggeredPopupType type, History* history) const;
    static void removeItemData(TriggeredPopupType type, History* history);
    int getItemShowDelayFromConfig(TriggeredPopupType type) const;
    bool checkPopupIsAlreadyShown(TriggeredPopupType type) const;
    bool checkPopupIsReadyToShow(TriggeredPopupType type) const;

    static std::string getPlacementID(Placement placement);
    static std::string getPlacementName(Placement placement);
    static std::string getPopupTypeName(TriggeredPopupType type);
    void dumpCurrentPopupConditions() const {}

private:
    static constexpr int NO_SEQUENCE = -1;

    void showCurrentItem();
    void showPlayHavenPopup(PlayHavenPlacement placement);
    void showFBLoginIncentivePopup();
    void showFBInvitePopup();
    void showPushNotificationIncentivePopup();
    void showRateMePopup();
    void showDailyRequestPopup();
    void showDailyBonusPopup();
    void showVideoAdPopup();
    void showInfiniteEnergyUpsellPopup();
    void showTowerChallengeUnlockedPopup();
    void showSecureGuestAccountPopup();

    void openIf(bool wanted, Popup::Type popup, const engine::Value& attribute = {});
    void request(Popup::Type popup, const engine::Value& attribute);
    void skip();
    /// True when the player's choice has ended the sequence.
    bool followChoice(int result);
    void resetSequence();

    static TriggeredPopupConfig s_triggeredPopupConfig;
    static History s_triggeredPopupItemData;
    static std::int64_t s_nextUpdateTime;

    TriggeredPopupItem m_currentItem;
    bool m_isInTriggeredPopupFlow = false;
    bool m_onAppLaunch = false;
    std::string m_currentPlayHavenDeeplink;
    PlayHavenPlacement m_currentPlayHavenPlacement = PlacementNone;
    int m_currentPlayHavenTargetedPlacement = 0;
    bool m_ignoreResume = false;
    bool m_ignoreOnLoad = false;
    bool m_isInfiniteEnergyOnSale = false;

    Callback m_doneCallback;
    /// The screen that started the sequence.
    engine::WeakHandle<engine::Node> m_screen;
    std::vector<TriggeredPopupItem> m_placementItems;
    Placement m_currentPlacement = Placement::OnWorldMapLogin;
    int m_currentItemIndex = NO_SEQUENCE;
    bool m_popupShown = false;
    bool m_continueFlow = true;

    std::string m_configFilePath;
    std::string m_itemDataFilePath;
    bool m_initialised = false;
};
