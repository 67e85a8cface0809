// A lesson's bubble is parchment, and its words are written in the parchment's brown, as the other words on parchment
// around it are: the bubble's own text, and the words that a lesson sets into a bubble beside its pictures.

#include "drive/Gallery.h"
#include "drive/Session.h"
#include "engine/render/Image.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Pixel {
    int red = 255;
    int green = 255;
    int blue = 255;
    int sum() const { return red + green + blue; }
};

/// The darkest pixel of the picture inside the rectangle, in screen units (one a pixel at 640 wide).
Pixel darkestIn(const Image& picture, const Rect& area) {
    Pixel darkest;
    for (int y = int(area.getMinY()) + 1; y < int(area.getMaxY()) - 1; ++y) {
        for (int x = int(area.getMinX()) + 1; x < int(area.getMaxX()) - 1; ++x) {
            if (x < 0 || y < 0 || x >= picture.getWidth() || y >= picture.getHeight())
                continue;
            const std::size_t at =
                (std::size_t(picture.getHeight() - 1 - y) * std::size_t(picture.getWidth()) + std::size_t(x)) *
                Image::BYTES_PER_PIXEL;
            const Pixel seen{picture.getPixels()[at], picture.getPixels()[at + 1], picture.getPixels()[at + 2]};
            if (seen.sum() < darkest.sum())
                darkest = seen;
        }
    }
    return darkest;
}

/// Every text label set into the bubble, its own and those a lesson added, but for the words of its pictures (the
/// owned mark's tag).
void collectLabels(Node* node, std::vector<Label*>& labels) {
    if (auto* label = dynamic_cast<Label*>(node); label && !label->getString().empty() && label->isVisible())
        labels.push_back(label);
    if (dynamic_cast<Sprite*>(node))
        return;
    for (Node* child : node->getChildren())
        collectLabels(child, labels);
}

class BubbleInk : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(BubbleInk, IsTheParchmentsBrownAndNotBlack) {
    const drive::Exhibit lesson = drive::exhibitsMatching(GetParam()).front();
    drive::Session game(drive::optionsFor(lesson, 960));
    drive::showExhibit(game, lesson);
    auto* bubble = game.find<TutorialText>();
    ASSERT_NE(bubble, nullptr);
    std::vector<Label*> labels;
    collectLabels(bubble->getTextContainer(), labels);
    ASSERT_FALSE(labels.empty());

    const Image picture = game.picture();
    for (Label* label : labels) {
        // The strokes' cores are drawn in the ink itself; their smoothed edges only lighten towards the parchment.
        const Pixel ink = darkestIn(picture, LessonOverlay::worldRectOf(label));
        const std::string seen =
            std::to_string(ink.red) + "," + std::to_string(ink.green) + "," + std::to_string(ink.blue);
        EXPECT_LE(std::abs(ink.red - TutorialText::INK.r), 6) << '"' << label->getString() << "\" drawn in " << seen;
        EXPECT_LE(std::abs(ink.green - TutorialText::INK.g), 6) << '"' << label->getString() << "\" drawn in " << seen;
        EXPECT_LE(std::abs(ink.blue - TutorialText::INK.b), 6) << '"' << label->getString() << "\" drawn in " << seen;
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, BubbleInk,
                         testing::Values("world/tutorial-farewell", "loadout/lesson-slots", "shop/lesson-marks",
                                         "shop/lesson-coins"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });
