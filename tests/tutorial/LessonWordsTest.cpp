// Under a lesson's shade the screen behind stays whole and dimmed, and a lesson's bubble lies over part of it. Before a
// battle each word there lies wholly under a bubble or wholly beside it, so that none reads as cut.

#include "drive/Gallery.h"
#include "drive/Session.h"
#include "drive/Sight.h"
#include "map/hud/ZoneHealth.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tests/support/Ancestry.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace engine;

namespace {

std::string describe(const Rect& rect) {
    return std::to_string(int(rect.getMinX())) + "," + std::to_string(int(rect.getMinY())) + " " +
           std::to_string(int(rect.size.width)) + "x" + std::to_string(int(rect.size.height));
}

/// The words behind the lesson that a bubble's picture lies partly on, each with the bubble, less those it may.
std::vector<std::string> wordsCutByBubbles(const std::function<bool(const Node*)>& mayBeCut = nullptr) {
    std::vector<Rect> pictures;
    for (Node* child : ZVApp::layerManager()->getTutorialLayer()->getChildren()) {
        const auto* bubble = dynamic_cast<const TutorialText*>(child);
        if (bubble && bubble->isVisible() && bubble->getOpacity() > 0)
            pictures.push_back(LessonOverlay::worldRectOf(bubble->getImage()));
    }
    std::vector<std::string> cut;
    const drive::Sight sight;
    for (const drive::SeenNode& seen : sight.nodes()) {
        if (seen.text.empty() || !seen.isOnScreen() || isWithin<TutorialLayer>(seen.node) ||
            (mayBeCut && mayBeCut(seen.node)))
            continue;
        for (const Rect& picture : pictures) {
            const Rect covered = seen.rectangle.intersection(picture);
            const bool whole = covered.size.width >= seen.rectangle.size.width - 1 &&
                               covered.size.height >= seen.rectangle.size.height - 1;
            if (covered.size.width > 1 && covered.size.height > 1 && !whole)
                cut.push_back('"' + seen.text + "\" at " + describe(seen.rectangle) + " by the bubble at " +
                              describe(picture));
        }
    }
    return cut;
}

/// What a step's bubble lies across because no layout of the panel can clear it; it stays whole and dimmed under the
/// lesson's shade.
bool mayBeCut(const std::string& lesson, const Node* node) {
    // The coins bubble hangs from the middle slot over a half of the panel's width, and the unlocking bubble begins
    // just below it: no band between them holds a tip as wide as the panel, and on the shortest screen the panel can
    // reach no lower, where the zone's book tab and refill chip stand.
    if (lesson == "loadout/lesson-coins")
        return node->getMemberName() == "m_notificationLabel";
    // Hung below the middle of the screen, on the shortest screen it reaches the zone's health gauge at the foot.
    if (lesson == "loadout/lesson-unlocking")
        return isWithin<ZoneHealth>(node);
    return false;
}

class LessonWords : public testing::TestWithParam<std::tuple<std::string, int>> {};
class BookLessonWords : public testing::TestWithParam<int> {};

std::string listed(const std::vector<std::string>& words) {
    std::string list;
    for (const std::string& word : words)
        list += "\n  " + word;
    return list;
}

} // namespace

// The magic lessons' bubbles stand over the magic row or rise from its slots; the opponent's name stands clear of the
// row, left of the portrait, so that each of them lies over the whole name or beside it. The start button stands high
// enough to lie whole under the bubble that hangs from the coin slot, and above the one below the screen's middle.
TEST_P(LessonWords, LieWhollyUnderABubbleOrBesideIt) {
    const auto& [name, height] = GetParam();
    const drive::Exhibit lesson = drive::exhibitsMatching(name).front();
    drive::Session game(drive::optionsFor(lesson, height));
    drive::showExhibit(game, lesson);
    ASSERT_NE(game.find<TutorialText>(), nullptr);
    const std::vector<std::string> cut = wordsCutByBubbles([&](const Node* node) { return mayBeCut(name, node); });
    EXPECT_TRUE(cut.empty()) << name << " at 640x" << height << " cuts" << listed(cut);
}

INSTANTIATE_TEST_SUITE_P(BeforeABattle, LessonWords,
                         testing::Combine(testing::Values("loadout/lesson-slots", "loadout/lesson-unlocking",
                                                          "loadout/lesson-free", "loadout/lesson-coins",
                                                          "loadout/lesson-gems", "loadout/lesson-spell",
                                                          "loadout/lesson-purchase"),
                                          testing::Values(853, 960, 1136)),
                         [](const testing::TestParamInfo<std::tuple<std::string, int>>& info) {
                             std::string name = std::get<0>(info.param).substr(std::get<0>(info.param).find('-') + 1);
                             return name + "At" + std::to_string(std::get<1>(info.param));
                         });

// The book lesson's bubble lies over the magic row, here the banner that says when magic opens, and the name stands
// above it: both stay, whole and dimmed, rather than leave the panel bare.
TEST_P(BookLessonWords, LeaveTheNameAndTheMagicRowWholeUnderTheShade) {
    const drive::Exhibit lesson = drive::exhibitsMatching("loadout/lesson-book").front();
    drive::Session game(drive::optionsFor(lesson, GetParam()));
    drive::showExhibit(game, lesson);
    ASSERT_TRUE(ZVApp::layerManager()->getTutorialLayer()->dimsTheScreen());
    EXPECT_TRUE(game.sees("m_name") && game.sees("m_unlockSpellsLabel"));
    const std::vector<std::string> cut = wordsCutByBubbles();
    EXPECT_TRUE(cut.empty()) << "cuts" << listed(cut);
}

INSTANTIATE_TEST_SUITE_P(BeforeABattle, BookLessonWords, testing::Values(853, 960, 1136));
