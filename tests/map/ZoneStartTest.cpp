// Every zone that comes with the game, as a player meets it on entering.

#include "data/PlayerData.h"
#include "drive/Session.h"
#include "drive/Sight.h"
#include "map/hud/HUDLayer.h"
#include "map/world/WorldMap.h"
#include "map/zone/ZoneMap.h"
#include "map/zone/ZoneMapLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ZVControlButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Added to the list by hand, ahead of the numbered range that the test loops over.
constexpr int VILLAGE = 0;

// Climbs the parents, starting with the node itself, so a node counts as under itself. A null node
// or ancestor gives false.
bool isUnder(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

// Origin, then size, rounded to whole units: a box at (12.6, 40.2) of 30 by 50 reads "[13 40
// 30x50]".
std::string describe(const engine::Rect& box) {
    return "[" + std::to_string(std::lround(box.origin.x)) + " " + std::to_string(std::lround(box.origin.y)) + " " +
           std::to_string(std::lround(box.size.width)) + "x" + std::to_string(std::lround(box.size.height)) + "]";
}

/// At its start, with the notices of its entry closed.
const ZoneMap& enterAtTheStart(drive::Session& game, int zone) {
    LayerManager* screens = ZVApp::layerManager();
    // From the second zone on, a zone screen is already active. Without this pointer the wait
    // below could end on the old screen.
    const auto* before = screens->activeLayer<ZoneMapLayer*>();
    ZVApp::playerData()->setCurrentZone(zone);
    ZVApp::playerData()->setCurrentNode(ZoneMap::START_NODE);
    screens->pushLayer(ZVLayerType::ZoneMap, false, false, ZVLayerType::None);
    const ZoneMapLayer* screen = nullptr;
    // Each pass looks the active screen up again and closes one popup, so notices that come one
    // after another are all dismissed.
    game.until(
        [&] {
            screen = screens->activeLayer<ZoneMapLayer*>();
            if (screens->isShowingPopup()) {
                game.back();
            }
            return screen && screen != before && screens->canTransition() && !screen->getIsInEntryFlow();
        },
        "the zone's screen to settle");
    game.wait(1);
    return *screen->getZoneMap();
}

class ZoneStart : public testing::TestWithParam<int> {};

// The camera can bring the start no further up than the map's foot, where the HUD's gauge and refill chip are.
TEST_P(ZoneStart, TheKnightStandsClearOfTheHudInEveryZone) {
    // The parameter is the screen's height; the width stays 640.
    drive::Session game({.profile = drive::Profile::Late, .size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    const HUDLayer* hud = ZVApp::layerManager()->getHUD();
    std::vector<int> zones{VILLAGE};
    for (int zone = WorldMap::ZONE_ID_NUMBER_OFFSET; zone <= WorldMap::LAST_ZONE_ID; ++zone) {
        zones.push_back(zone);
    }
    std::vector<std::string> covered;
    for (const int zone : zones) {
        const ZoneMap& map = enterAtTheStart(game, zone);
        const engine::Node* knight = map.getPlayerIcon();
        const engine::Rect place = knight->getBoundingBox();
        // The bounding box is in the parent's coordinates, so its origin is converted through the
        // parent to compare with what is seen on screen. The size is taken over as it is.
        const engine::Rect box{knight->getParent()->convertToWorldSpace(place.origin), place.size};
        const drive::Sight sight;
        std::string over;
        for (const drive::SeenNode& seen : sight.nodes()) {
            // Only buttons and sprites count, as a plain container can span the knight without
            // drawing anything over it.
            const bool drawn = dynamic_cast<const ZVControlButton*>(seen.node.get()) ||
                               dynamic_cast<const engine::Sprite*>(seen.node.get());
            if (drawn && seen.isOnScreen() && isUnder(seen.node.get(), hud) && seen.rectangle.intersectsRect(box)) {
                over += " " + seen.describe();
            }
        }
        if (!over.empty()) {
            // Gathered instead of asserted on the spot, so one run names every zone where the
            // knight is covered.
            covered.push_back("zone " + std::to_string(zone) + ": the knight at " + describe(box) + " is under" + over);
        }
    }
    EXPECT_THAT(covered, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Heights, ZoneStart, testing::Values(853, 960, 1136));

} // namespace
