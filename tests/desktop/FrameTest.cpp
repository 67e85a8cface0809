/*
 * Checks how window sizes are parsed and fitted, and how a timer turns clock time into steps. The
 * timer tests move a stepped clock by hand, so they wait for no real time.
 */
#include "desktop/PixelSize.h"
#include "desktop/StepTimer.h"

#include <gtest/gtest.h>

using namespace desktop;
using namespace std::chrono_literals;

TEST(PixelSize, ParsesOnlySoundSizes) {
    EXPECT_EQ(PixelSize::parse("640x1136"), TALLEST_SIZE);
    for (const char* bad : {"", "640", "640x", "x960", "0x0", "-640x960", "640x960x2", "99999999999x960", "640 x 960"})
        EXPECT_FALSE(PixelSize::parse(bad)) << bad;
}

TEST(PixelSize, AnyWindowGivesTheGameAPhonesShape) {
    // At 1920x1080 the height stays and the width falls to 1080 * 2 / 3 = 720; at 320x2000 the
    // width stays and the height falls to 320 * 1136 / 640 = 568.
    const std::pair<PixelSize, PixelSize> cases[] = {
        {{480, 720}, {480, 720}},    {SHORTEST_SIZE, SHORTEST_SIZE}, {TALLEST_SIZE, TALLEST_SIZE},
        {{1920, 1080}, {720, 1080}}, {{320, 2000}, {320, 568}},
    };
    for (const auto& [window, part] : cases)
        EXPECT_EQ(window.portraitPart().toString(), part.toString());
}

TEST(PixelSize, AWindowTooLargeForTheScreenShrinksKeepingItsShapeButNotBelowTheSmallest) {
    const PixelSize room{1280, 921};
    // 640x1136 shrinks by 921 / 1136 to 518x921, rounded down. 2560x900 halves to 1280x450, then
    // its height is raised to 480.
    const std::pair<PixelSize, PixelSize> cases[] = {
        {{640, 900}, {640, 900}},   {{1280, 921}, {1280, 921}}, {TALLEST_SIZE, {518, 921}},
        {{2560, 900}, {1280, 480}}, {{300, 9000}, {320, 921}},
    };
    for (const auto& [asked, fitted] : cases)
        EXPECT_EQ(asked.fittedInto(room, SMALLEST_WINDOW_SIZE).toString(), fitted.toString()) << asked.toString();
}

TEST(StepTimer, MakesSixtyStepsASecondOnAnyMonitor) {
    sys::Clock::stepFrom(0);
    for (const int rate : {30, 60, 75, 144, 240}) {
        StepTimer timer;
        int steps = 0;
        for (int refresh = 0; refresh < 10 * rate; ++refresh) {
            sys::Clock::advance(sys::Clock::Duration(1s) / rate);
            steps += timer.takeSteps();
        }
        EXPECT_NEAR(steps, 600, 1) << rate << " Hz";
    }
}

TEST(StepTimer, DoesNotMakeUpForALongStall) {
    sys::Clock::stepFrom(0);
    StepTimer timer;
    sys::Clock::advance(1h);
    EXPECT_LT(timer.takeSteps(), 10);
    // An hour holds 216,000 steps; zero here shows that the rest were dropped, not kept for later
    // calls.
    EXPECT_EQ(timer.takeSteps(), 0);
    EXPECT_LE(timer.untilNextStep(), StepTimer::STEP);
}
