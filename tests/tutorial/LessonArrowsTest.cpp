// The lessons' arrows bounce beside what they point at, clear of the words and the plates round it.

#include "drive/Gallery.h"
#include "drive/OpaquePart.h"
#include "drive/Sight.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialLayer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

/// What the node draws, in the world.
Rect drawnBox(const Node* node) {
    const std::optional<drive::OpaquePart> part = drive::OpaquePart::of(*node, LessonOverlay::worldRectOf(node));
    return part ? part->bounds() : Rect();
}

class UnlocksLessonAtHeight : public testing::TestWithParam<int> {};

// The arrow to UNLOCKED!'s close button swings away from it, toward the ribbon's tail, and stays clear of the tail all
// the way, by a gap that reads as one: on a short screen, where the panel is drawn smaller, it lay over the tail, and
// later came within 4 units of it there and 7 on the taller screens, where in a window it seemed to touch.
TEST_P(UnlocksLessonAtHeight, ItsArrowBouncesClearOfTheRibbon) {
    const drive::Exhibit lesson = drive::exhibitsMatching("zone/complete-unlocks-lesson").front();
    drive::Session game(drive::optionsFor(lesson, GetParam()));
    drive::showExhibit(game, lesson);
    Sprite* arrow = ZVApp::layerManager()->getTutorialLayer()->getRightArrow(false);
    ASSERT_TRUE(arrow->isVisible());
    const Node* ribbon = drive::Sight().find("m_header").front().node->getParent();
    const Rect tail = drawnBox(ribbon);
    Rect swing = drawnBox(arrow);
    ASSERT_GT(tail.size.width, 0);
    ASSERT_GT(swing.size.width, 0);
    // How far it swings toward the tail, watched over one whole bounce.
    const float now = arrow->convertToWorldSpaceAR(Vec2::ZERO).x;
    float leftmost = now;
    for (int frame = 0; frame < 75; ++frame) {
        game.wait(1.0 / 60);
        leftmost = std::min(leftmost, arrow->convertToWorldSpaceAR(Vec2::ZERO).x);
    }
    swing.origin.x -= now - leftmost;
    constexpr float GAP = 10;
    EXPECT_GT(swing.getMinX(), tail.getMaxX() + GAP) << swing.getMinX() << " against the tail's " << tail.getMaxX();
}

INSTANTIATE_TEST_SUITE_P(Screen, UnlocksLessonAtHeight, testing::Values(853, 960, 1136));

} // namespace
