/*
 * Registers the pictures of the tower: its floors, prizes, summary, leaderboard, tutorial and
 * popups. Scenes write what they need into the player's data, the session's or the server's first
 * and open the screen or list that shows it afterwards. Longer scenes build on shorter ones: the
 * prize goes on from the summary, and the friends' tab from the leaderboard.
 */
#include "data/PlayerData.h"
#include "drive/Gallery.h"
#include "drive/TowerVisit.h"
#include "map/session/ZoneSessionData.h"
#include "server/Leaderboards.h"
#include "shell/ZVApp.h"
#include "system/Clock.h"
#include "tower/EventManager.h"

namespace drive {

namespace {

void showLootInEvent(Session& game) {
    showTower(game, "water");
    ZVApp::playerData()->addEventReward("water_shield");
    const int start = EventManager::getInstance()->getEventData("midwinter_2026").startTime;
    // Moves the clock to one second past the event's start: with a start at 1000 and the clock at
    // 400 it skips 601 seconds. The start is taken to lie ahead of the clock.
    game.skip(static_cast<double>(start - sys::Clock::unixSeconds() + 1));
    game.tap("allPrizes");
}

void showSummary(Session& game) {
    prepareTower(game, "forest");
    ZVApp::playerData()->setCurrentFloor(0);
    // The session is filled between prepareTower and showScreen, so that the figures are there
    // when the tower's screen comes up.
    ZoneSessionData& session = *ZVApp::playerData()->getZoneSessionData();
    session.monsterDrop = 860;
    session.turnBonus = 215;
    session.handBonus = 342;
    session.setBossStatus(true);
    session.towerFloorPrize = "forest0_jackpot";
    showScreen(game, ZVLayerType::Tower);
    // The row for the prize taps this button as soon as the function returns, so the wait must
    // stay.
    game.until("m_button");
}

void showLeaderboard(Session& game) {
    showTower(game, "forest");
    ServerAPI::Leaderboards().saveScoreAsync("forest", "0", 1100, true, {});
    // The score is sent without waiting for an answer; the pause gives it time to arrive before
    // the list is opened.
    game.wait(0.5);
    game.tap("leaderboard_button");
}

void showTutorial(Session& game, int page) {
    showTower(game, "forest");
    game.tap("helpButton");
    // Pages count from 1: page 1 needs no tap and page 3 needs two.
    for (int i = 1; i < page; ++i)
        game.tap("nextBtn");
}

const Registered<Exhibit> exhibits[] = {
    Exhibit{"tower/floors", [](Session& game) { showTower(game, "forest"); }},
    Exhibit{"tower/enemies", [](Session& game) { showTower(game, "fire", 8, 2); }},
    Exhibit{"tower/boss", [](Session& game) { showTower(game, "chaos", 9, 6); }},
    Exhibit{"tower/loot", showLootInEvent},
    Exhibit{"tower/summary", showSummary},
    Exhibit{"tower/prize",
            [](Session& game) {
                showSummary(game);
                game.tap("m_button");
                game.wait(4);
                game.tap(engine::Vec2(320, 20));
                game.wait(2);
            }},
    Exhibit{"tower/leaderboard", showLeaderboard},
    // The sign-in offer takes the list's place, its column heads included: its parchment lies over them.
    overlapping(Exhibit{"tower/leaderboard-friends",
                        [](Session& game) {
                            showLeaderboard(game);
                            game.tap("friends_tab");
                        }},
                {{"list_ranking_label", "Sprite"}, {"list_score_label", "Sprite"}}),
    Exhibit{"tower/tutorial-1", [](Session& game) { showTutorial(game, 1); }},
    Exhibit{"tower/tutorial-2", [](Session& game) { showTutorial(game, 2); }},
    Exhibit{"tower/tutorial-3", [](Session& game) { showTutorial(game, 3); }},
    Exhibit{"tower/entry",
            [](Session& game) {
                // No showScreen follows as in showSummary: the tower is made ready, but only its
                // popup is opened.
                prepareTower(game, "forest");
                showPopup(game, Popup::Type::Tower, "forest");
            }},
    Exhibit{"tower/locked", [](Session& game) { showPopup(game, Popup::Type::TowerLocked, "water,20"); },
            Profile::Middle, 0.5},
    Exhibit{"tower/concluded", [](Session& game) { showPopup(game, Popup::Type::TowerLock, "Cinder Spire"); }},
    Exhibit{"tower/unlocked", [](Session& game) { showPopup(game, Popup::Type::TowerUpdate, 3); }},
};

} // namespace

} // namespace drive
