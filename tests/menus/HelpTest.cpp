#include "drive/Gallery.h"
#include "drive/Sight.h"
#include "drive/TextCover.h"
#include "engine/text/Label.h"
#include "map/hud/HUDLayer.h"
#include "menus/HelpPopup.h"
#include "server/Achievement.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ScrollBar.h"
#include "social/SocialServices.h"
#include "tests/support/ShadeEdges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace {

/// Starts the game and opens the help at one of its topics.
void openTopic(drive::Session& game, const char* title) {
    game.boot();
    ZVApp::layerManager()->getHUD()->showHelpPopup();
    game.wait(1);
    game.tap(title);
    game.wait(1);
}

TEST(Help, EveryTopicOpensAloneScrollsAndFoldsAway) {
    drive::Session game({.profile = drive::Profile::Early});
    game.boot();
    SocialServices::getInstance()->loadAchievementData();
    ZVApp::layerManager()->getHUD()->showHelpPopup();
    game.wait(1);
    auto* help = game.find<HelpPopup>();
    const auto* view = game.find<VirtualScrollView>();
    const float closedHeight = view->getContentSize().height;

    game.tap("Poker Hands Rules");
    EXPECT_TRUE(game.sees("m_handnode"));
    const int heights[] = {1400, 1490, 2240, 1080, 500, 660, 1080};
    for (int topic = 1; topic < std::ssize(heights); ++topic) {
        help->activateItem(topic);
        EXPECT_EQ(view->getContentSize().height, closedHeight + heights[topic]);
        const float offset = view->getContentOffset().y;
        game.drag({320, 300}, {320, 360});
        EXPECT_GT(view->getContentOffset().y, offset) << topic;
    }
    EXPECT_FALSE(game.sees("m_handnode"));

    // A line that has scrolled away now lies under the close button.
    game.tap("m_closeButton");
    game.untilGone("m_helpBox");
    help->activateItem(6);
    EXPECT_EQ(view->getContentSize().height, closedHeight);
    EXPECT_TRUE(std::ranges::any_of(ServerAPI::Achievement().getAll(), [](const ServerAPI::Achievement::Item& item) {
        return item.id == "HelpScreen" && item.complete;
    }));
}

TEST(Help, AnOpenTopicShowsThatItRunsOnBeyondEitherEdgeOfTheWindow) {
    drive::Session game({.profile = drive::Profile::Early});
    game.boot();
    ZVApp::layerManager()->getHUD()->showHelpPopup();
    game.wait(1);
    auto* help = game.find<HelpPopup>();
    const auto shown = [&](const char* what) { return game.sees(what); };

    game.wait(3);
    EXPECT_FALSE(shown("m_edgeFade")) << "all the closed lines fit";
    EXPECT_FALSE(shown("m_topFade"));

    help->activateTitle("Basic Combat");
    game.wait(3);
    EXPECT_TRUE(shown("m_edgeFade"));
    EXPECT_TRUE(shown("m_topFade")) << "the opened line stands at the top, Poker Hands Rules above it";
    // High in the window, on the open page's text: the closed lines that rise into the window's lower half as the
    // list goes up would take a drag that starts on them.
    for (int drag = 0; drag < 10; ++drag)
        game.drag({320, 640}, {320, 940});
    game.wait(3);
    EXPECT_FALSE(shown("m_edgeFade")) << "the foot of the list is in view";
    EXPECT_TRUE(shown("m_topFade"));

    help->activateTitle("Basic Combat");
    game.wait(3);
    EXPECT_FALSE(shown("m_edgeFade"));
    EXPECT_FALSE(shown("m_topFade"));
}

TEST(Help, ThePokerHandsPageNamesEveryHandAtOneSize) {
    drive::Session game({.profile = drive::Profile::Early});
    openTopic(game, "Poker Hands Rules");
    const engine::Node* pair = game.find("str_onepair");
    ASSERT_NE(pair, nullptr);
    for (const char* name : {"str_twopair", "str_threek", "str_straight", "str_flush"}) {
        const engine::Node* hand = game.find(name);
        ASSERT_NE(hand, nullptr) << name;
        EXPECT_NEAR(hand->getBoundingBox().size.height, pair->getBoundingBox().size.height, 0.5f) << name;
    }
}

/// An answer too wide for its page shrinks whole, so one topic's paragraphs would stand in two sizes; one too long
/// runs into the next question.
TEST(Help, EveryAnswerIsSetAtFullSizeAndEndsAboveTheNextQuestion) {
    drive::Session game({.profile = drive::Profile::Early});
    game.boot();
    ZVApp::layerManager()->getHUD()->showHelpPopup();
    game.wait(1);
    std::vector<const engine::Label*> answers;
    const std::function<void(const engine::Node*)> collect = [&](const engine::Node* node) {
        if (const auto* label = dynamic_cast<const engine::Label*>(node);
            label && node->getMemberName() == "m_helpBodyData" && !label->getString().empty())
            answers.push_back(label);
        for (const engine::Node* child : node->getChildren())
            collect(child);
    };
    collect(game.find<HelpPopup>());
    int sections = 0;
    for (const HelpItem& item : createHelpItems()) {
        for (int index = 0; index < item.getNumSubtitle(); ++index) {
            if (item.getBody(index).empty())
                continue;
            ++sections;
            const auto answer = std::ranges::find(answers, item.getBody(index), &engine::Label::getString);
            ASSERT_NE(answer, answers.end()) << item.getSubtitle(index);
            EXPECT_FLOAT_EQ((*answer)->getFitScale(), 1) << item.getSubtitle(index);
            // The answer hangs from its top, below its question; the next section starts at the height.
            const float foot = -(*answer)->getPositionY() + (*answer)->getContentSize().height;
            EXPECT_LE(foot, item.getHeight(index)) << item.getSubtitle(index);
        }
    }
    EXPECT_EQ(std::ssize(answers), sections);
}

/// The example of the name over the BATTLE button is the first of the modes explained under it, so that a reader
/// finds it at once.
TEST(Help, TheGameModesExampleNamesTheFirstModeExplainedUnderIt) {
    drive::Session game({.profile = drive::Profile::Early});
    openTopic(game, "Game Modes");
    const engine::Node* example = game.find("m_img_mode_example");
    ASSERT_NE(example, nullptr);
    std::string name;
    for (const engine::Node* child : example->getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child))
            name = label->getString();
    }
    // The page's headings from the top down, the one on the rule itself first.
    std::vector<const engine::Label*> headings;
    const std::function<void(const engine::Node*)> collect = [&](const engine::Node* node) {
        if (const auto* label = dynamic_cast<const engine::Label*>(node);
            label && node->getMemberName() == "m_helpSubData")
            headings.push_back(label);
        for (const engine::Node* child : node->getChildren())
            collect(child);
    };
    collect(example->getParent()->getParent());
    std::ranges::sort(headings, std::ranges::greater{},
                      [](const engine::Label* label) { return label->convertToWorldSpace({}).y; });
    ASSERT_EQ(headings.size(), 3u);
    EXPECT_EQ(headings[0]->getString(), "Game Mode");
    std::string first = headings[1]->getString();
    std::ranges::transform(first, first.begin(), [](unsigned char letter) { return std::toupper(letter); });
    EXPECT_EQ(name, first);
}

/// Each topic's header arrow points down at its folded page, and up on the one open topic: a tap there folds it.
TEST(Help, OnlyTheOpenTopicsArrowPointsUp) {
    drive::Session game({.profile = drive::Profile::Early});
    openTopic(game, "Zones");
    auto* help = game.find<HelpPopup>();
    ASSERT_NE(help, nullptr);
    // Title -> whether its arrow's tip lies above its middle on screen.
    const auto pointingUp = [&] {
        std::map<std::string, bool> up;
        const std::function<void(const engine::Node*)> collect = [&](const engine::Node* node) {
            if (node->getMemberName() == "m_helpArrow") {
                const engine::Size size = node->getContentSize();
                const float middle = node->convertToWorldSpace({size.width / 2, size.height / 2}).y;
                const float tip = node->convertToWorldSpace({size.width, size.height / 2}).y;
                for (const engine::Node* sibling : node->getParent()->getChildren()) {
                    if (const auto* title = dynamic_cast<const engine::Label*>(sibling))
                        up[title->getString()] = tip > middle + 1;
                }
            }
            for (const engine::Node* child : node->getChildren())
                collect(child);
        };
        collect(help);
        return up;
    };
    const auto onlyUp = [&](const std::string& open) {
        const auto up = pointingUp();
        EXPECT_EQ(up.size(), 7u);
        for (const auto& [title, isUp] : up)
            EXPECT_EQ(isUp, title == open) << title << " with " << (open.empty() ? "none" : open) << " open";
    };

    onlyUp("Zones");
    help->activateTitle("Shop");
    onlyUp("Shop");
    help->activateTitle("Shop");
    onlyUp("");
}

class HelpEdges : public ExhibitAtHeight {};

/// Under its shade the help panel leaves the words of the map behind it whole or hides them whole: its foot once ran
/// through the map's "Storm the Towers". Only on a 640x853 screen does its left edge run through the map's SHOP
/// caption, which no panel as wide as the screen's at 640x960 leaves whole there.
TEST_P(HelpEdges, CutNoWordOfTheMapBehindIt) {
    const engine::Node* help = show().find<HelpPopup>();
    expectNoWordCutBehind(help, height(),
                          [help](const drive::CoveredText& cut) { return isWithin(cut.cover.node.get(), help); });
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpEdges,
                         testing::Combine(testing::Values("help/topics", "help/world-map"),
                                          testing::Values(853, 960, 1136)));

} // namespace
