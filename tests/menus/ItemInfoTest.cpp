// A weapon's information card shows its table of damages, with the mark of each effect after the damage that causes it.

#include "drive/Gallery.h"
#include "drive/Sight.h"
#include "engine/Engine.h"
#include "shopui/pages/WeaponPokerHandStat.h"
#include "tests/support/Brightness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

/// The node's box in the world.
Rect inWorld(const Node& node) {
    const Rect box = node.getBoundingBox();
    const Vec2 low = node.getParent()->convertToWorldSpace(box.origin);
    const Vec2 high = node.getParent()->convertToWorldSpace(box.origin + Vec2(box.size));
    return {low, Size(high - low)};
}

Rect inset(const Rect& area, float by) {
    return {area.getMinX() + by, area.getMinY() + by, area.size.width - 2 * by, area.size.height - 2 * by};
}

class WeaponCardAtHeight : public testing::TestWithParam<int> {};

} // namespace

// Each mark stands inside its row's strip, on a ground dark enough to show the pale marks (Penetrate's is silver) on
// the card's parchment.
TEST_P(WeaponCardAtHeight, EachEffectsMarkStandsInsideItsRowOnADarkGround) {
    // A mark on a dark ground leaves its box this much darker than the parchment beside it.
    constexpr double DARKER_BY_AT_LEAST = 80;
    constexpr float MARGIN = 1;
    // Where a row shows nothing, from its middle.
    constexpr float BARE_FROM = 94, BARE_WIDTH = 20;
    const drive::Exhibit exhibit = drive::exhibitsMatching("shop/info-weapon").front();
    drive::Session game(drive::optionsFor(exhibit, GetParam()));
    drive::showExhibit(game, exhibit);
    const Image picture = game.picture();
    float scale = 1;
    const drive::Sight sight;
    float stripLeft = 1e9f, stripRight = -1e9f;
    std::vector<std::pair<const Node*, Vec2>> marks;
    for (const drive::SeenNode& seen : sight.nodes()) {
        if (!dynamic_cast<const WeaponPokerHandStat*>(seen.node.get()))
            continue;
        scale = seen.node->convertToWorldSpace(Vec2(1, 0)).x - seen.node->convertToWorldSpace(Vec2::ZERO).x;
        // Every other row lies on a strip, at the row's own place.
        for (const Node* strip : seen.node->getParent()->getChildren()) {
            if (strip != seen.node.get() && strip->getPosition() == seen.node->getPosition()) {
                stripLeft = std::min(stripLeft, inWorld(*strip).getMinX());
                stripRight = std::max(stripRight, inWorld(*strip).getMaxX());
            }
        }
        for (const Node* part : seen.node->getChildren()) {
            const std::string& name = part->getMemberName();
            if (part->isVisible() && (name == "oldEffectIcon" || name == "newEffectIcon"))
                marks.emplace_back(part, seen.node->convertToWorldSpace(Vec2::ZERO));
        }
    }
    ASSERT_LT(stripLeft, stripRight) << "no row strip";
    ASSERT_GE(marks.size(), 5U);
    for (const auto& [mark, rowMiddle] : marks) {
        Rect drawn = inWorld(*mark);
        for (const Node* ground : mark->getChildren())
            drawn = drawn.unionWithRect(inWorld(*ground));
        EXPECT_GE(drawn.getMinX(), stripLeft + MARGIN);
        EXPECT_LE(drawn.getMaxX(), stripRight - MARGIN) << "a mark ends past its row's strip";
        // The bare parchment of the same row, between the old column and the new one's arrow.
        const Rect beside(rowMiddle.x + BARE_FROM * scale, drawn.getMinY(), BARE_WIDTH * scale, drawn.size.height);
        const double ground = brightness(picture, inset(drawn, 3));
        const double parchment = brightness(picture, inset(beside, 3));
        EXPECT_LT(ground, parchment - DARKER_BY_AT_LEAST)
            << mark->getMemberName() << " at x " << drawn.getMinX() << ": " << ground << " against " << parchment;
    }
}

INSTANTIATE_TEST_SUITE_P(Screen, WeaponCardAtHeight, testing::Values(853, 960));
