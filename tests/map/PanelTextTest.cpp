// The zone's panels and popups on the shortest screen, where the panels shrink with it.

#include "drive/Gallery.h"
#include "drive/Sight.h"
#include "tests/support/Lettering.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int SHORT_SCREEN = 853;
// Letters of exactly this size pass, since the test looks for smaller ones.
constexpr float SMALLEST_LETTERS = 20;

class PanelText : public testing::TestWithParam<const char*> {};

TEST_P(PanelText, NoLettersAreUnderTheSmallestSize) {
    // The first exhibit that matches is used, so each name in the list below must match at least
    // one.
    const drive::Exhibit exhibit = drive::exhibitsMatching(GetParam()).front();
    drive::Session game(drive::optionsFor(exhibit, SHORT_SCREEN));
    drive::showExhibit(game, exhibit);
    std::vector<std::string> small;
    const drive::Sight sight;
    for (const drive::SeenNode& seen : sight.nodes()) {
        const auto* label = dynamic_cast<const engine::Label*>(seen.node.get());
        // Empty labels and those off the screen are left out, as nobody reads them.
        if (label && seen.isOnScreen() && !label->getString().empty() && letterSize(*label) < SMALLEST_LETTERS) {
            // The size is rounded for the message only: letters of 19.6 fail but are listed as 20.
            small.push_back(std::to_string(std::lround(letterSize(*label))) + " " + seen.describe());
        }
    }
    EXPECT_THAT(small, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Exhibits, PanelText,
                         testing::Values("zone/goals-before", "zone/complete-goals", "zone/complete-totals",
                                         "zone/rewards-items", "zone/complete-unlocks"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // GoogleTest allows only letters, digits and underscores in such
                             // names, so "zone/goals-before" becomes "zone_goals_before".
                             std::string name = info.param;
                             std::ranges::replace_if(
                                 name, [](char letter) { return !std::isalnum(letter); }, '_');
                             return name;
                         });

} // namespace
