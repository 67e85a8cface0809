/*
 * Answers the game's GPGS calls from player profiles kept on this computer. login() resumes the
 * current player or offers a choice, and finishLogin() tells the game how it ended. Unlocked
 * achievements are part of the player's JSON, and each change to them goes through storeUnlocks().
 * While nobody is signed in player() is null, so the id and name are empty and no achievement
 * counts as unlocked.
 */
#include "desktop/Host.h"
#include "desktop/Records.h"
#include "desktop/social/AchievementTexts.h"
#include "desktop/social/LocalProfiles.h"
#include "java/Bridge.h"
#include "shell/Exports.h"

namespace desktop {
namespace {

constexpr int COMPLETE_PERCENT = 100;

/// Stands in for Play Games, with players and achievements that live in game-service.json.
class GameService : public Service {
public:
    explicit GameService(Host& host) : m_host(host), m_players(host.dataFolder() + "game-service.json", "local") {
        java::defineMethod(ACTIVITY, "GPGS_login", [this] { login(); });
        java::defineMethod(ACTIVITY, "GPGS_logout", [this] {
            m_signedIn = false;
            m_players.signOut();
        });
        java::defineMethod(ACTIVITY, "GPGS_isLoggedIn", [this] { return m_signedIn; });
        java::defineMethod(ACTIVITY, "GPGS_getID", [this] { return player()["id"].asString(); });
        java::defineMethod(ACTIVITY, "GPGS_getName", [this] { return player()["name"].asString(); });
        java::defineMethod(ACTIVITY, "GPGS_getNameForId",
                           [this](const std::string& id) { return m_players.find(id)["name"].asString(); });
        java::defineMethod(ACTIVITY, "GPGS_postAchievement",
                           [this](const std::string& name, int percent) { post(name, percent); });
        java::defineMethod(ACTIVITY, "GPGS_clearAllAchievements", [this] { storeUnlocks(Json::objectValue); });
        java::defineMethod(ACTIVITY, "GPGS_showAchievements", [this] { showAchievements(); });
    }

private:
    const Json::Value& player() const { return m_signedIn ? m_players.current() : Json::Value::nullSingleton(); }

    // The game also signs in unasked, once in a run. That resumes the last player, and never interrupts with a dialog.
    void login() {
        // With a known player the login succeeds without asking. While the host is stepping and no
        // player is known, it fails without a dialog.
        if (const bool known = !m_players.current().isNull(); known || m_host.isStepping()) {
            m_host.post([this, known] { finishLogin(known); });
            return;
        }
        m_host.showDialog(m_players.makeChooser(
            "ACHIEVEMENTS",
            "Your achievements are kept on this computer. Pick the profile that holds them, or start a new one; "
            "ACHIEVEMENTS in the settings then shows them.",
            [this](LocalProfiles::Choice choice) {
                // A choice below the number of stored players picks one of them, and any other
                // makes a new player: with two stored, 0 and 1 pick and 2 creates. No choice means
                // the login failed.
                if (choice)
                    m_players.signIn(*choice < m_players.size() ? m_players.at(*choice) : createPlayer());
                finishLogin(choice.has_value());
            }));
    }

    Json::Value createPlayer() const {
        Json::Value created;
        // The number of stored players at the end tells apart those made on one installation: the
        // third gets a 2.
        created["id"] =
            "g:" + records::lastingId(m_host.dataFolder() + "game-service-id.json") + std::to_string(m_players.size());
        created["name"] = LocalProfiles::inventName();
        return created;
    }

    void finishLogin(bool signedIn) {
        // Set before the call, so that the game already sees the new state if it asks from within
        // it.
        m_signedIn = signedIn;
        Java_jp_dravik_zvkrealm_ZVKActivity_gpgsLoginCompleted(nullptr, nullptr, signedIn);
    }

    // Anything but an object counts as no unlocks, so that callers can look up and add members.
    Json::Value unlocks() const { return player()["unlocks"].isObject() ? player()["unlocks"] : Json::objectValue; }

    void storeUnlocks(const Json::Value& unlocked) {
        // Posting an achievement again changes nothing and so stores nothing.
        if (!m_signedIn || unlocked == unlocks())
            return;
        Json::Value changed = player();
        changed["unlocks"] = unlocked;
        m_players.signIn(changed);
    }

    void post(const std::string& name, int percent) {
        // Partial progress is not kept: 99 is ignored and 100 unlocks.
        if (percent < COMPLETE_PERCENT)
            return;
        Json::Value unlocked = unlocks();
        unlocked[name] = true;
        storeUnlocks(unlocked);
    }

    void showAchievements() {
        const Json::Value unlocked = unlocks();
        // Its only button leaves the list, and leaving buttons are red.
        Dialog dialog{.title = "ACHIEVEMENTS", .buttons = {{"CLOSE", Dialog::Colour::Red}}, .backButton = 0};
        int count = 0;
        for (std::size_t i = 0; i < ACHIEVEMENT_TEXTS.size(); ++i) {
            // Names and texts are matched by position, so both tables must keep the same order.
            const bool done = unlocked.isMember(ACHIEVEMENT_NAMES[i]);
            const Dialog::Row row{ACHIEVEMENT_TEXTS[i].title, ACHIEVEMENT_TEXTS[i].task,
                                  done ? "textures/host_trophy.png" : "textures/host_trophy_locked.png", !done};
            // Unlocked rows go in after the earlier unlocked ones, and locked rows at the end. If
            // the first and third of three are done, the list shows first, third, second.
            dialog.rows.insert(done ? dialog.rows.begin() + count++ : dialog.rows.end(), row);
        }
        dialog.body = std::to_string(count) + " of " + std::to_string(ACHIEVEMENT_COUNT) + " unlocked";
        m_host.showDialog(std::move(dialog));
    }

    Host& m_host;
    LocalProfiles m_players;
    bool m_signedIn = false;
};

const ServiceRegistration<GameService> registration;

} // namespace
} // namespace desktop
