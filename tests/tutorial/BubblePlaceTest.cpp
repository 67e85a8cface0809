// A lesson's bubble shows on its own screen and where it stays: not over the screen that is leaving, and it does not
// jump once it can be seen.

#include "data/PlayerData.h"
#include "drive/Newcomer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialText.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// One bubble with one text. The text is copied, so the reports can still name a bubble that has
// gone since.
struct Sighting {
    WeakHandle<TutorialText> bubble;
    std::string text;
    Vec2 first;
    // The greatest distance from the first place, not the length of the way: a bubble that moves 5
    // units off and comes back keeps 5, and `to` keeps the far point.
    float furthest = 0;
    Vec2 to;
    /// Seen first while the screens were still changing.
    bool early = false;
};

/// Follows every bubble on the overlay from the first frame that shows any of it.
class BubbleWatch {
public:
    // Has to be called again and again while the game runs, as it sees nothing between two calls.
    // Without an overlay there is nothing to follow.
    void look() {
        const TutorialLayer* overlay = ZVApp::layerManager()->getTutorialLayer();
        if (!overlay)
            return;
        for (Node* child : overlay->getChildren()) {
            auto* bubble = dynamic_cast<TutorialText*>(child);
            // A bubble that is still wholly transparent is passed over, so `first` is a place
            // where it could be seen.
            if (!bubble || !bubble->isVisible() || bubble->getDisplayedOpacity() == 0)
                continue;
            // Measures the middle of the picture, so a bubble that grows evenly about its middle
            // does not count as moving.
            const Rect picture = LessonOverlay::worldRectOf(bubble->getImage());
            const Vec2 place(picture.getMidX(), picture.getMidY());
            Sighting* seen = nullptr;
            for (Sighting& sighting : m_sightings) {
                // The text must match too: a bubble that is given new words starts a new sighting,
                // and its move between two texts is no jump.
                if (sighting.bubble.get() == bubble && sighting.text == bubble->getLabel()->getString())
                    seen = &sighting;
            }
            if (!seen) {
                // Whether the screens were changing is noted at this first sight and not looked at
                // again.
                m_sightings.push_back({bubble, bubble->getLabel()->getString(), place, 0, place,
                                       !ZVApp::layerManager()->canTransition()});
                continue;
            }
            if (const float moved = place.distance(seen->first); moved > seen->furthest) {
                seen->furthest = moved;
                seen->to = place;
            }
        }
    }

    // Up to 2 units of drift are let pass. A bubble first seen at 320,400 and later at 320,410 has
    // moved 10 and is listed with both places, cut to whole numbers, and at most the first 24
    // characters of its text.
    std::vector<std::string> jumps() const {
        std::vector<std::string> found;
        for (const Sighting& sighting : m_sightings) {
            if (sighting.furthest > 2)
                found.push_back('"' + sighting.text.substr(0, 24) + "\" from " + std::to_string(int(sighting.first.x)) +
                                "," + std::to_string(int(sighting.first.y)) + " to " +
                                std::to_string(int(sighting.to.x)) + "," + std::to_string(int(sighting.to.y)));
        }
        return found;
    }

    std::vector<std::string> early() const {
        std::vector<std::string> found;
        for (const Sighting& sighting : m_sightings) {
            if (sighting.early)
                found.push_back('"' + sighting.text.substr(0, 24) + '"');
        }
        return found;
    }

    // Counts sightings, so one bubble that showed two texts counts twice.
    std::size_t count() const { return m_sightings.size(); }

private:
    std::vector<Sighting> m_sightings;
};

class BubblesAtHeight : public testing::TestWithParam<int> {};

} // namespace

TEST_P(BubblesAtHeight, ShowOnTheirOwnScreenWhereTheyStayThroughTheFirstZone) {
    drive::Session game({.profile = drive::Profile::NewGuest, .size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    BubbleWatch watch;
    // The stop condition doubles as the watch, and it looks before it compares, so the last step
    // is seen too.
    drive::Newcomer(game).playUntil(
        [&watch] {
            watch.look();
            return ZVApp::playerData()->getCurrentTutorialSequence() >= ZVTutorial::Sequence::MeetFirstOpponent;
        },
        "the first opponent of the second zone");
    // Without enough sightings the two empty lists below would prove nothing.
    EXPECT_GT(watch.count(), 10u);
    std::string listed;
    for (const std::string& jump : watch.jumps())
        listed += "\n  " + jump;
    EXPECT_TRUE(watch.jumps().empty()) << "bubbles that moved once shown:" << listed;
    listed.clear();
    for (const std::string& early : watch.early())
        listed += "\n  " + early;
    EXPECT_TRUE(watch.early().empty()) << "bubbles that showed while the screens changed:" << listed;
}

INSTANTIATE_TEST_SUITE_P(Screen, BubblesAtHeight, testing::Values(853, 960));
