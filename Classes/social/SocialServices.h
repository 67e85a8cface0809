#pragma once

#include "server/ServerAPI.h"
#include "shell/popups/PopupCallable.h"
#include "social/AchievementId.h"

#include <array>
#include <functional>

/// The game service: signing in, linking its player to the account, and the achievements. Progress lives on the game
/// server; unlocks also go to the service while the account is linked. Engine thread only.
class SocialServices : public PopupCallable {
public:
    using Item = ServerAPI::Achievement::Item;
    using Callback = std::function<void(bool)>;

    static SocialServices* getInstance();

    /// The callback is answered once: by a failed sign-in, the link check or its dialog.
    void login(Callback callback);
    /// The sign-in that a map or a tower asks for when it opens: only while no sign-in has been tried, and only for a
    /// player past the first free battle who has reached a zone.
    void signInOnFirstVisit();
    void loginResult(bool ok);
    void openLinkDialog();
    void gcLinkCheck(bool linked);
    bool isLoggedIn() const;
    void logout();
    std::string sayMyName() const;
    std::string getID() const;
    void getNameForId(const std::string& id, const std::function<void(std::string)>& callback) const;
    void showAchievements() const;

    bool getFirstLoginAttempt() const { return m_firstLoginAttempt; }
    void setFirstLoginAttempt(bool first) { m_firstLoginAttempt = first; }
    bool getUserCancelled() const { return m_userCancelled; }
    void setUserCancelled(bool cancelled) { m_userCancelled = cancelled; }
    bool getDisplayGCError() const { return m_displayGCError; }
    void setDisplayGCError(bool display) { m_displayGCError = display; }
    bool getAccountLinked() const { return m_accountLinked; }
    void setAccountLinked(bool linked) { m_accountLinked = linked; }

    /// Queues the unlock for saveAchievementData(). One that is already complete is queued again only with force.
    void postAchievement(AchievementId id, bool force = false, int percent = 100);
    /// Cheap when nothing is queued.
    void saveAchievementData();
    void loadAchievementData();
    /// For a change of account.
    void resetAchievementData();
    void initializeAchievementData();
    void clearAchievementData();
    void getAchievementDataAsync();
    void getAchievementData();
    void populateAchievementData(const std::vector<Item>& items);
    void pushUpdatesAsync();
    void pushUpdates();
    bool loadedAchievementsOnce() const { return m_loadedOnce; }
    /// -1 for an unknown name.
    static int achievementIDFromName(const std::string& name);

    void updateGoldFarmers(bool fromServer);
    void updateTreasuresOpened(bool fromServer);
    void updateStars(bool fromServer);
    void incrementBonusCards();
    /// Unlocks what the player's progress has already earned, and posts every unlock again.
    void retroUnlock();
    void clearAchievements();
    void clearData() {}

private:
    /// A counting achievement and the count that unlocks it.
    struct Goal {
        AchievementId id;
        int threshold;
    };

    SocialServices();

    void linkInfoArrived();
    void linkAnswered(const ServerAPI::Account::LinkResult& link);
    Item& slot(AchievementId id) { return m_slots[static_cast<std::size_t>(id)]; }
    void queueCount(AchievementId id, int count);
    void updateCount(std::initializer_list<Goal> goals, int count);
    void updatesAnswered(const std::vector<Item>& sent, const std::vector<std::string>& storedIds);
    void markEarnedByProgress();

    static SocialServices* m_services;

    bool m_firstLoginAttempt = true;
    bool m_userCancelled = false;
    bool m_displayGCError = false;
    bool m_accountLinked = false;
    bool m_userStartedLogin = false;
    Callback m_loginCallback;

    std::array<Item, ACHIEVEMENT_COUNT> m_slots;
    std::vector<Item> m_pendingUpdates;
    bool m_loaded = false;
    bool m_loadedOnce = false;
    /// Grows when the slots are emptied, so that an answer to an earlier request is not added to them.
    int m_generation = 0;
};
