/*
 * Checks with simulated taps and measured pictures which touches the tutorial overlay lets
 * through, when a tap presses a bubble, and where bubbles and their buttons lie. The overlay tests
 * share a fixture that boots a game and puts a counting layer behind the overlay, so a touch that
 * gets through shows as a higher count. The refill test plays a new guest up to that lesson, and
 * the gallery tests show a sheet at several screen heights. Each of the layout tests first makes
 * sure that it found something to measure.
 */
#include "drive/Gallery.h"
#include "drive/Newcomer.h"
#include "drive/OpaquePart.h"
#include "drive/Session.h"
#include "drive/Sight.h"
#include "engine/Engine.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace engine;

namespace {

/// The overlay, over a layer that counts the touches which get through.
class Overlay : public testing::Test {
protected:
    // The incremented count is also the return value: it is nonzero, so the layer claims each
    // touch that it counts.
    struct Below : Layer {
        bool onTouchBegan(Touch*, Event*) override { return ++touches; }
        int touches = 0;
    };

    // The game has to boot before the layer manager is asked for the overlay, and the counting
    // layer joins the overlay's own parent, so that the two compete for the same touches.
    void SetUp() override {
        game.boot();
        overlay = ZVApp::layerManager()->createTutorialLayer();
        below = createObject<Below>();
        below->setTouchMode(Layer::TouchMode::OneByOne);
        below->setSwallowsTouches(true);
        below->setTouchEnabled(true);
        overlay->getParent()->addChild(below);
        below->setLocalZOrder(overlay->getLocalZOrder());
        // The value stays the same; the call matters only for the order among nodes of equal z,
        // where the overlay must come before the layer that was added after it.
        overlay->setLocalZOrder(overlay->getLocalZOrder());
    }

    // Compares the count before and after the tap, so touches left over from earlier cases do not
    // matter.
    bool passes(const Vec2& point) {
        const int before = below->touches;
        game.tap(point);
        return below->touches > before;
    }

    drive::Session game{{.profile = drive::Profile::Middle}};
    TutorialLayer* overlay = nullptr;
    Below* below = nullptr;
};

} // namespace

TEST_F(Overlay, ATouchMustPassEveryTestThatIsSwitchedOn) {
    using Blocker = TutorialLayerBlocker;
    // The region spans x 100 to 250 and the hole x 200 to 350, both y 400 to 450. So x 120 lies in
    // the region alone, 220 in both and 320 in the hole alone.
    const Vec2 inRegion(120, 420), inBoth(220, 420), inHole(320, 420), outside(500, 700);
    struct Case {
        Blocker::ValidationFlags flags;
        bool shown;
        std::array<bool, 4> passing;
    };
    // The four results follow the order of the points above. A hidden texture stops testing and
    // lets every touch by, while a hidden hole lets none by. With both tests on, only x 220
    // passes, as it alone lies in the region and the hole.
    for (const Case& test : {Case{Blocker::VALIDATE_NONE, true, {true, true, true, true}},
                             Case{Blocker::VALIDATE_TEXTURE, true, {true, true, false, false}},
                             Case{Blocker::VALIDATE_TEXTURE, false, {true, true, true, true}},
                             Case{Blocker::VALIDATE_HOLE, true, {false, true, true, false}},
                             Case{Blocker::VALIDATE_HOLE, false, {false, false, false, false}},
                             Case{Blocker::VALIDATE_BOTH, true, {false, true, false, false}}}) {
        // Regions are added rather than set, so each case starts from a reset overlay.
        overlay->reset();
        Blocker* blocker = overlay->getBlocker();
        blocker->setEnabled(true);
        blocker->setValidationFlags(test.flags);
        blocker->addSelectableRegion({100, 400, 150, 50});
        blocker->getSpriteHole()->setHole({200, 400, 150, 50});
        blocker->getBlockingTexture()->setVisible(test.shown);
        blocker->getSpriteHole()->setVisible(test.shown);

        const std::array passing = {passes(inRegion), passes(inBoth), passes(inHole), passes(outside)};
        EXPECT_EQ(passing, test.passing) << "flags " << test.flags << ", shown " << test.shown;
    }
}

TEST_F(Overlay, ATapAnywherePressesABubbleOnceItHasFadedInAndOnlyOnce) {
    int presses = 0;
    // The callback holds the counter by reference, so the counter must outlive the bubble.
    TutorialText* bubble =
        TutorialText::create(TutorialText::Variant::Wide, "Hello", "NEXT", [&presses](TutorialText*) { ++presses; });
    bubble->setPosition(320, 700);
    overlay->addChild(bubble);
    bubble->doAutoFadeIn();

    // The first tap comes before the fade has run and must not count. After a second two more
    // follow, far from the bubble's position, and only one of them may press it.
    game.tap(Vec2(100, 200));
    EXPECT_EQ(presses, 0);
    game.wait(1);
    game.tap(Vec2(100, 200));
    game.tap(Vec2(100, 200));
    EXPECT_EQ(presses, 1);

    // A weak handle does not keep the bubble alive, so it turns false once the reset has let go of
    // it.
    const WeakHandle<TutorialText> shown(bubble);
    overlay->reset();
    game.wait(0.1f);
    EXPECT_FALSE(shown);
}

// Where the lesson sets a bubble's button, the bubble's body holds the whole of it, with cream on every side: a button
// set low in a bubble without a tail below once hung past its lower edge.
TEST_F(Overlay, ABubbleHoldsTheWholeOfItsButton) {
    using enum TutorialText::Variant;
    constexpr float MARGIN = 6;
    for (const TutorialText::Variant variant : {Character, Wide, WideUpLeft, WideDownRight, Medium, MediumUpRight,
                                                MediumDownLeft, NarrowUpLeft, NarrowDownLeft, NarrowDownRight}) {
        SCOPED_TRACE(static_cast<int>(variant));
        TutorialText* bubble = TutorialText::create(variant, "Hello", "NEXT");
        bubble->setPosition(320, 480);
        overlay->addChild(bubble);
        game.wait(0.1f);
        const ZVControlButton* button = bubble->getButton();
        ASSERT_TRUE(button);
        // A bounding box is given in the parent's coordinates, so the parent's transform takes it
        // to the world, where the picture is sampled.
        const Rect box = button->getParent()->getNodeToWorldTransform().apply(button->getBoundingBox());
        const Rect around(box.getMinX() - MARGIN, box.getMinY() - MARGIN, box.size.width + 2 * MARGIN,
                          box.size.height + 2 * MARGIN);
        const std::optional<drive::OpaquePart> picture = drive::OpaquePart::of(*bubble->getImage(), around);
        ASSERT_TRUE(picture) << "drawn without a GL context";
        // Nine points are sampled: the corners, the middles of the sides and the centre. Taking 1
        // off the far edges keeps those points inside the rectangle: a button from x 270 to 370 is
        // sampled at 264, 320 and 375.
        for (const float x : {around.getMinX(), around.getMidX(), around.getMaxX() - 1})
            for (const float y : {around.getMinY(), around.getMidY(), around.getMaxY() - 1})
                EXPECT_TRUE(picture->contains({x, y}))
                    << "no body at " << x << ", " << y << " round the button " << box.getMinX() << "-" << box.getMaxX()
                    << " x " << box.getMinY() << "-" << box.getMaxY();
        bubble->removeFromParent();
    }
}

// The refill lesson sets its bubble's corner on the screen's right edge: its body keeps a margin from that edge, as the
// other bubbles keep from the screen's sides.
TEST(RefillLesson, ItsBubbleKeepsAMarginFromTheScreensEdge) {
    constexpr float MARGIN = 8;
    drive::Session game({.profile = drive::Profile::NewGuest});
    game.boot();
    drive::Newcomer(game).playUntil([&] { return game.sees("Your first refill"); }, "the refill lesson");
    game.wait(1);
    const auto* bubble = game.find<TutorialText>();
    ASSERT_NE(bubble, nullptr);
    const Rect screen(Vec2::ZERO, ZVApp::screenSize());
    // Measures the drawn body rather than the image's rectangle. On a screen 640 wide it must lie
    // between x 8 and 632.
    const std::optional<drive::OpaquePart> body = drive::OpaquePart::of(*bubble->getImage(), screen);
    ASSERT_TRUE(body) << "drawn without a GL context";
    EXPECT_GE(body->bounds().getMinX(), MARGIN);
    EXPECT_LE(body->bounds().getMaxX(), screen.getMaxX() - MARGIN);
}

// The gallery's sheets of sample bubbles stack them down the screen: on every screen each stands whole on it, clear of
// the others, tails and all.
class SampleBubbles : public testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(SampleBubbles, StandApartOnTheScreen) {
    const auto& [name, height] = GetParam();
    const drive::Exhibit exhibit = drive::exhibitsMatching(name).front();
    drive::Session game(drive::optionsFor(exhibit, height));
    drive::showExhibit(game, exhibit);
    const Rect screen(Vec2::ZERO, ZVApp::screenSize());
    std::vector<Rect> pictures;
    const drive::Sight sight;
    for (const drive::SeenNode& seen : sight.nodes()) {
        if (const auto* bubble = dynamic_cast<const TutorialText*>(seen.node.get()))
            pictures.push_back(bubble->pictureOnScreen());
    }
    // Without this an empty sheet would pass, since the loops below would have nothing to compare.
    ASSERT_GT(pictures.size(), 2);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Rect& picture = pictures[i];
        EXPECT_TRUE(picture.getMinX() >= 0 && picture.getMaxX() <= screen.getMaxX() && picture.getMinY() >= 0 &&
                    picture.getMaxY() <= screen.getMaxY())
            << "bubble " << i << " leaves the screen";
        // Starting after i compares each pair once. The message gives the height of the overlap:
        // pictures from y 100 to 300 and 280 to 400 overlap by 20.
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_FALSE(pictures[i].intersectsRect(pictures[j]))
                << "bubbles " << i << " and " << j << " overlap by "
                << std::min(pictures[i].getMaxY(), pictures[j].getMaxY()) -
                       std::max(pictures[i].getMinY(), pictures[j].getMinY());
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SampleBubbles,
                         testing::Combine(testing::Values("tutorial/bubbles-small", "tutorial/bubbles-wide"),
                                          testing::Values(853, 960, 1136)));
