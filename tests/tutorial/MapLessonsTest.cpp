// The world map's lessons are pictured on the map as a newcomer finds it there.

#include "drive/Gallery.h"
#include "map/world/WorldMap.h"
#include "map/world/WorldMapLayer.h"
#include "map/world/ZoneIcon.h"
#include "shell/widgets/ZVControlButton.h"

#include <gtest/gtest.h>

namespace {

constexpr int FIRST_ZONE = 3;
constexpr int LAST_ZONE_OF_THE_FIRST_SECTION = 10;

// The arrow onto the first zone was shown on a player who had skipped the tutorial and cleared that zone, so the
// second zone stood open beside it, where a newcomer finds it locked.
TEST(MapLessons, TheFirstZonesLessonShowsOnlyTheFirstZoneOpen) {
    const drive::Exhibit lesson = drive::exhibitsMatching("world/tutorial-first-zone").front();
    drive::Session game(drive::optionsFor(lesson, 960));
    drive::showExhibit(game, lesson);
    const WorldMap& map = *game.find<WorldMapLayer>()->getWorldMap();
    for (int zone = FIRST_ZONE; zone <= LAST_ZONE_OF_THE_FIRST_SECTION; ++zone) {
        const ZoneIcon* icon = map.getZoneIconForZoneId(zone);
        ASSERT_NE(icon, nullptr) << "zone " << zone;
        EXPECT_EQ(icon->getButton()->isEnabled(), zone == FIRST_ZONE) << "zone " << zone;
    }
}

} // namespace
