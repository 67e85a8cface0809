// From the world map into a zone whose world begins with a story, as a player sees it go.

#include "data/PlayerData.h"
#include "drive/Session.h"
#include "map/panels/PreZoneGoals.h"
#include "map/world/WorldMap.h"
#include "map/world/WorldMapLayer.h"
#include "map/world/ZoneIcon.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

/// The first zone after the tutorial's village opens the first world's story.
constexpr int STORY_ZONE = 3;

// Averages the red, green and blue of each pixel, then the pixels, and skips the fourth byte of
// each group. A pixel of 30, 60 and 90 counts as 60, so the result lies between 0 and 255. The
// picture must have at least one pixel, since the sum is divided by their number.
double meanBrightness(const engine::Image& picture) {
    const auto pixels = picture.getPixels();
    double sum = 0;
    for (std::size_t at = 0; at + 3 < pixels.size(); at += 4) {
        sum += (pixels[at] + pixels[at + 1] + pixels[at + 2]) / 3.0;
    }
    return sum / (static_cast<double>(pixels.size()) / 4);
}

class ZoneEntry : public testing::Test {
protected:
    void SetUp() override {
        game.boot();
        game.until(
            [this] {
                // The condition acts as well as looks: each check that finds a popup sends a back
                // press, so several notices in a row are closed one after another.
                if (screens->isShowingPopup()) {
                    game.back();
                }
                const auto* map = screens->activeLayer<WorldMapLayer*>();
                return map && screens->canTransition() && !map->getIsInEntryFlow() && !screens->isShowingPopup();
            },
            "the world map's notices to end");
        map = screens->activeLayer<WorldMapLayer*>();
        game.tap(map->getWorldMap()->getZoneIconForZoneId(STORY_ZONE)->getButton());
        game.until([this] { return game.find<PreZoneGoals>() != nullptr; }, "the zone's goals");
        game.wait(1);
        game.tap("m_startButton");
        game.until([this] { return screens->isTopLayer(ZVLayerType::Story); }, "the story's screen");
    }

    LayerManager* screens = ZVApp::layerManager();
    engine::Handle<WorldMapLayer> map;
    drive::Session game{{.profile = drive::Profile::Early}};
};

} // namespace

TEST_F(ZoneEntry, TheWorldMapFadesOutWithItsScreen) {
    const engine::Node* icon = map->getWorldMap()->getZoneIconForZoneId(STORY_ZONE);
    // Full opacity at the start shows that the value read 0.3 seconds later, about half of 255,
    // comes from the fade.
    ASSERT_EQ(icon->getDisplayedOpacity(), 255);
    game.wait(0.3);
    ASSERT_TRUE(map->getParent()) << "the map is still fading";
    EXPECT_NEAR(icon->getDisplayedOpacity(), 128, 20);
}

TEST_F(ZoneEntry, TheStorysFirstPictureComesInWholeOnceItsScreenHasFadedIn) {
    game.until("movie");
    const double first = meanBrightness(game.picture());
    game.wait(1);
    const double settled = meanBrightness(game.picture());
    // The ratio below would also pass for two equally dark pictures, so the settled one must first
    // be bright enough.
    EXPECT_GT(settled, 60);
    EXPECT_NEAR(first / settled, 1, 0.1) << first << " of " << settled;
}
