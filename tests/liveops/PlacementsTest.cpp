// The shipped placements, each reached the way a player reaches it: a launch into a zone, a return to the foreground
// in a zone, and the world map after a lost and after a won zone.

#include "drive/BattleBot.h"
#include "liveops/TriggeredPopupManager.h"
#include "map/panels/ZoneUnlocks.h"
#include "map/world/WorldMapLayer.h"
#include "map/zone/CheckpointSpot.h"
#include "tests/map/ZoneSteps.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

constexpr int DAY = 24 * 60 * 60;

LayerManager& screens() {
    return *ZVApp::layerManager();
}

void claimTheDailyBonus(drive::Session& game, const std::string& title, ZVLayerType over) {
    // The title names the day, so waiting for it also checks how far the bonus has advanced. The
    // layer is checked while the popup is still open above it.
    game.until(title);
    EXPECT_TRUE(screens().isTopLayer(over)) << title;
    game.tap("Claim");
    game.tap("OK");
    game.until([] { return !screens().isPopupCurrentlyShown(Popup::Type::DailyBonus); }, "the bonus to close");
}

/// The popups that greet the player on the world map, each declined.
std::vector<Popup::Type> greetingsOnTheWorldMap(drive::Session& game) {
    game.until([] { return screens().isTopLayer(ZVLayerType::WorldMap); }, "the world map");
    std::vector<Popup::Type> shown;
    // Ends after three quiet looks a second apart. A popup sets the count back to 0, and a look
    // during the map's entry or a running sequence does not count, since more may follow.
    for (int quiet = 0; quiet < 3; game.wait(1)) {
        const auto* map = screens().activeLayer<WorldMapLayer*>();
        if (screens().isShowingPopup()) {
            // A popup that is still closing at the next look is not listed twice. Two of one type
            // in direct succession would therefore count as one.
            if (shown.empty() || shown.back() != screens().currentPopupType()) {
                shown.push_back(screens().currentPopupType());
            }
            game.back();
            quiet = 0;
        } else if (map && !map->getIsInEntryFlow() && !ZVApp::getTriggeredPopupManager()->getIsInTriggeredPopupFlow()) {
            ++quiet;
        }
    }
    return shown;
}

void enterZone4(drive::Session& game) {
    game.tap("zone4");
    game.tap("m_startButton");
    settleInZone(game);
}

TEST(Placements, AZoneBringsTheDailyBonusAtLaunchAndOnReturning) {
    const TemporaryFolder folder;
    // Both sessions use this folder, so the second launch continues from what the first one saved.
    const drive::SessionOptions options{
        .profile = drive::Profile::Early, .dataFolder = folder.path(), .promotions = true};
    playOnce(options, [](drive::Session& game) {
        claimTheDailyBonus(game, "Day 1 Bonus", ZVLayerType::WorldMap);
        EXPECT_THAT(greetingsOnTheWorldMap(game), ElementsAre(Popup::Type::FBLoginIncentive));
        // The first session ends inside the zone, which is why the next launch shows its bonus
        // over the zone map.
        enterZone4(game);
        game.background();
        game.skip(DAY);
        game.foreground();
        claimTheDailyBonus(game, "Day 2 Bonus", ZVLayerType::ZoneMap);
        // Moves on to the third day before the session ends, so the next launch has a bonus to
        // give.
        game.skip(DAY);
    });
    playOnce(options, [](drive::Session& game) {
        claimTheDailyBonus(game, "Day 3 Bonus", ZVLayerType::ZoneMap);
        // A minute later it is still the same day, so the return must bring nothing.
        game.background();
        game.skip(60);
        game.foreground();
        game.wait(2);
        EXPECT_FALSE(screens().isShowingPopup()) << "the day's bonus is paid";
    });
}

TEST(Placements, ALostAndAWonZoneBringTheirOwnOffers) {
    drive::Session game({.profile = drive::Profile::Early, .promotions = true});
    game.boot();
    claimTheDailyBonus(game, "Day 1 Bonus", ZVLayerType::WorldMap);
    EXPECT_THAT(greetingsOnTheWorldMap(game), ElementsAre(Popup::Type::FBLoginIncentive));

    // The world map's first greetings were used up above, so what follows the battle belongs to
    // the loss.
    enterZone4(game);
    faceNextEnemy(game);
    game.tap("m_startButton");
    loseTheBattle(game);
    EXPECT_THAT(greetingsOnTheWorldMap(game), ElementsAre(Popup::Type::InfiniteEnergyUpsell));

    // The same zone is now won, and the offer differs from the one after the loss.
    enterZone4(game);
    clearZoneAndLeave(game);
    passTheResultPanels(game);
    EXPECT_THAT(greetingsOnTheWorldMap(game), ElementsAre(Popup::Type::PushEnable));
}

} // namespace
