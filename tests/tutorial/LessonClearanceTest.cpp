// The scripted battles' lessons lay their bubbles and arrows over the battle where their steps place them. Under the
// shade of a lesson the battle stays whole behind them, dimmed; where nothing dims it, what they would cut or cover
// there makes way.

#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "battleui/BattleLayer.h"
#include "battleui/SidebarUI.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "drive/Gallery.h"
#include "drive/Newcomer.h"
#include "drive/Sight.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ContentCutout.h"
#include "tests/support/Ancestry.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace engine;

namespace {

/// What the shown texts of the battle that the rectangle covers say: those it covers in part, or with `wholeToo` all,
/// but for those that lie wholly under one of the bubbles.
std::vector<std::string> battleTextsUnder(const Rect& cover, bool wholeToo, const std::vector<Rect>& bubbles) {
    std::vector<std::string> found;
    const drive::Sight sight;
    for (const drive::SeenNode& seen : sight.nodes()) {
        if (seen.text.empty() || !seen.isOnScreen() || !isWithin<BattleLayer>(seen.node))
            continue;
        const auto hides = [&](const Rect& bubble) { return bubble.intersection(seen.rectangle) == seen.rectangle; };
        if (std::ranges::any_of(bubbles, hides))
            continue;
        const Rect covered = seen.rectangle.intersection(cover);
        if (covered.size.width > 0 && covered.size.height > 0 && (wholeToo || covered != seen.rectangle))
            found.push_back(seen.text);
    }
    return found;
}

std::string listed(const std::vector<std::string>& texts) {
    std::string list;
    for (const std::string& text : texts)
        list += " \"" + text + '"';
    return list;
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.getMinX() <= inner.getMinX() && outer.getMaxX() >= inner.getMaxX() &&
           outer.getMinY() <= inner.getMinY() && outer.getMaxY() >= inner.getMaxY();
}

/// Whether the node is drawn on the opponent's tray: a part of what it shows, or a card in its hand.
bool isOnOpponentsTray(const Node* node, const Rect& tray) {
    if (dynamic_cast<const Card*>(node))
        return holds(tray, LessonOverlay::worldRectOf(node));
    return node->getParent() && isWithin<ContentCutout>(node->getParent()) && isWithin(node, [](const Node* above) {
               const auto* ui = dynamic_cast<const TrayUI*>(above);
               return ui && ui->getDisplayMode() == TrayUI::TOP;
           });
}

/// What of the opponent's tray a bubble over its middle lies partly on, but for a backdrop as large as the bubble.
std::vector<std::string> trayPartsCutBy(const Rect& picture) {
    const auto* tray = [] {
        const drive::Sight sight;
        for (const drive::SeenNode& seen : sight.nodes()) {
            const auto* ui = dynamic_cast<const TrayUI*>(seen.node.get());
            if (ui && ui->getDisplayMode() == TrayUI::TOP)
                return ui;
        }
        return static_cast<const TrayUI*>(nullptr);
    }();
    if (!tray)
        return {};
    const Rect trayBox = LessonOverlay::worldRectOf(tray);
    if (!picture.containsPoint({trayBox.getMidX(), trayBox.getMidY()}))
        return {};
    std::vector<std::string> cut;
    const drive::Sight sight;
    for (const drive::SeenNode& seen : sight.nodes()) {
        const Rect box = seen.rectangle;
        if (box.size.width <= 0 || !seen.isOnScreen() || !isOnOpponentsTray(seen.node, trayBox))
            continue;
        const Rect covered = box.intersection(picture);
        const bool backdrop = box.size.width >= picture.size.width || box.size.height >= picture.size.height;
        if (covered.size.width > 1 && covered.size.height > 1 && !holds(picture, box) && !backdrop)
            cut.push_back(seen.kind() + " " + seen.node->getName() + " at " + std::to_string(int(box.getMinX())) + "," +
                          std::to_string(int(box.getMinY())) + " " + std::to_string(int(box.size.width)) + "x" +
                          std::to_string(int(box.size.height)));
    }
    return cut;
}

/// What reads as a word, a card or a part of a tray, such as its portrait, in a branch.
void collectReadable(const Node* node, std::vector<const Node*>& found) {
    const auto* text = dynamic_cast<const HasText*>(node);
    const bool trayPart = node->getParent() && dynamic_cast<const ContentCutout*>(node->getParent()) &&
                          isWithin<TrayUI>(node->getParent());
    if ((text && !text->getString().empty()) || dynamic_cast<const Card*>(node) || trayPart)
        found.push_back(node);
    for (const Node* child : node->getChildren())
        collectReadable(child, found);
}

/// The holes that the covers leave in the battle: words and cards near them that are hidden while all above them shows.
std::vector<std::string> holesBeside(const std::vector<Rect>& covers) {
    std::vector<std::string> holes;
    const auto* battle = ZVApp::layerManager()->activeLayer<BattleLayer*>();
    std::vector<const Node*> hidden;
    const std::function<void(const Node*)> walk = [&](const Node* node) {
        for (const Node* child : node->getChildren()) {
            if (child->isVisible())
                walk(child);
            else
                hidden.push_back(child);
        }
    };
    if (battle && battle->isVisible())
        walk(battle);
    // A button keeps a title for each of its states and shows one of them.
    const auto anotherTitleShows = [](const Node* title) {
        const auto* text = dynamic_cast<const HasText*>(title);
        return text && title->getParent() &&
               std::ranges::any_of(title->getParent()->getChildren(), [&](const Node* other) {
                   const auto* same = dynamic_cast<const HasText*>(other);
                   return other != title && other->isVisible() && same && same->getString() == text->getString();
               });
    };
    // The opponent's side bar has no pass button to show.
    const Node* ownBar = battle ? battle->getPlayerTray()->getSidebarUI() : nullptr;
    const auto onOpponentsBar = [ownBar](const Node* node) {
        return isWithin<SidebarUI>(node) && !isWithin(node, [ownBar](const Node* above) { return above == ownBar; });
    };
    for (const Node* root : hidden) {
        if (anotherTitleShows(root) || onOpponentsBar(root))
            continue;
        std::vector<const Node*> readable;
        collectReadable(root, readable);
        for (const Node* piece : readable) {
            const Rect box = LessonOverlay::worldRectOf(piece);
            const auto near = [&box](const Rect& cover) { return cover.intersectsRect(box); };
            if (box.size.width > 0 && std::ranges::any_of(covers, near)) {
                const auto* text = dynamic_cast<const HasText*>(piece);
                holes.push_back(text                       ? text->getString()
                                : piece->getName().empty() ? "a card or part"
                                                           : piece->getName());
            }
        }
    }
    return holes;
}

void expectNothingCutOrCovered() {
    const TutorialLayer* overlay = ZVApp::layerManager()->getTutorialLayer();
    if (!overlay || !ZVApp::layerManager()->activeLayer<BattleLayer*>())
        return;
    const bool dimmed = overlay->dimsTheScreen();
    // The player's counters stay whole beside the hand that a lesson points at, shaded or not.
    const TrayUI* tray = ZVApp::layerManager()->activeLayer<BattleLayer*>()->getPlayerTray()->getTrayUI();
    const std::map<std::string, TrayUI::NodeData> roots = tray->getRootNodeDataMap();
    for (const char* counter : {"m_defenseRootNode", "m_healthRootNode"}) {
        const auto found = roots.find(counter);
        if (found != roots.end() && found->second.get()) {
            EXPECT_TRUE(found->second->isVisible()) << counter << " makes way";
        }
    }
    std::vector<const TutorialText*> bubbles;
    std::vector<Rect> pictures;
    std::vector<Rect> arrows;
    for (Node* child : overlay->getChildren()) {
        if (!child->isVisible())
            continue;
        if (const auto* bubble = dynamic_cast<const TutorialText*>(child)) {
            bubbles.push_back(bubble);
            pictures.push_back(LessonOverlay::worldRectOf(bubble->getImage()));
        } else if (dynamic_cast<const Sprite*>(child)) {
            Rect reach = LessonOverlay::worldRectOf(child);
            reach.origin.y -= TutorialLayer::BOUNCE_DISTANCE;
            reach.size.height += 2 * TutorialLayer::BOUNCE_DISTANCE;
            arrows.push_back(reach);
        }
    }
    if (dimmed) {
        std::vector<Rect> covers = pictures;
        covers.insert(covers.end(), arrows.begin(), arrows.end());
        const std::vector<std::string> holes = holesBeside(covers);
        EXPECT_TRUE(holes.empty()) << "under the lesson's shade these make way:" << listed(holes);
        return;
    }
    for (std::size_t index = 0; index < bubbles.size(); ++index) {
        const std::vector<std::string> cut = battleTextsUnder(pictures[index], false, {});
        EXPECT_TRUE(cut.empty()) << "the bubble \"" << bubbles[index]->getLabel()->getString() << "\" cuts"
                                 << listed(cut);
        const std::vector<std::string> slivers = trayPartsCutBy(pictures[index]);
        EXPECT_TRUE(slivers.empty()) << "the bubble \"" << bubbles[index]->getLabel()->getString()
                                     << "\" leaves slivers of the opponent's tray peeking:" << listed(slivers);
    }
    for (const Rect& arrow : arrows) {
        const std::vector<std::string> covered = battleTextsUnder(arrow, true, pictures);
        EXPECT_TRUE(covered.empty()) << "an arrow stands on" << listed(covered);
    }
}

/// Whether a title of the button shows: a text under it, itself and all between them drawn.
bool showsItsTitle(const Node* node, std::string& title) {
    if (const auto* text = dynamic_cast<const HasText*>(node); text && !text->getString().empty()) {
        title = text->getString();
        return node->isVisible();
    }
    bool shows = false;
    for (const Node* child : node->getChildren())
        shows = showsItsTitle(child, title) || shows;
    return shows && node->isVisible();
}

/// The buttons under `node` that the picture lies partly on while their titles are hidden: blank faces peeking out.
void collectBlankFacesCut(const Node* node, const Rect& picture, std::vector<std::string>& found) {
    if (!node->isVisible())
        return;
    if (dynamic_cast<const ControlButton*>(node)) {
        std::string title;
        bool shown = false;
        for (const Node* child : node->getChildren())
            shown = showsItsTitle(child, title) || shown;
        const Rect box = LessonOverlay::worldRectOf(node);
        const Rect covered = box.intersection(picture);
        if (!title.empty() && !shown && covered.size.width > 1 && covered.size.height > 1 && !holds(picture, box))
            found.push_back(title + " at " + std::to_string(int(box.getMinX())) + "," +
                            std::to_string(int(box.getMinY())));
    }
    for (const Node* child : node->getChildren())
        collectBlankFacesCut(child, picture, found);
}

class ScriptedBattlesAtHeight : public testing::TestWithParam<int> {};
class ReviveLessonAtHeight : public testing::TestWithParam<int> {};
class DamageLessonAtHeight : public testing::TestWithParam<int> {};

/// Shows a lesson of the gallery at that height and answers its bubble once it has come in, or null.
const TutorialText* showLesson(drive::Session& game, const drive::Exhibit& lesson) {
    game.boot();
    lesson.show(game);
    game.wait(1);
    return game.find<TutorialText>();
}

bool isOnScreen(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

} // namespace

TEST_P(ScriptedBattlesAtHeight, NoTextShowsCutBesideABubbleOrUnderAnArrow) {
    drive::Session game({.profile = drive::Profile::NewGuest, .size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    drive::Newcomer(game, {.watcher = expectNothingCutOrCovered}).playUntil(ZVTutorial::Sequence::CompleteSecondZone);
}

INSTANTIATE_TEST_SUITE_P(Screen, ScriptedBattlesAtHeight, testing::Values(853, 960, 1136));

// The lesson dims the battle round the health bar that it lights: beside its bubble the board and the buttons stay
// whole.
TEST(ReviveLesson, ItsBubbleLeavesNoHoleBesideItOnAShortScreen) {
    const drive::Exhibit lesson = drive::exhibitsMatching("fight/revive-lesson").front();
    drive::Session game({.profile = lesson.profile, .size = desktop::PixelSize{640, 853}});
    const TutorialText* bubble = showLesson(game, lesson);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(ZVApp::layerManager()->getTutorialLayer()->dimsTheScreen());
    const std::vector<std::string> holes = holesBeside({LessonOverlay::worldRectOf(bubble->getImage())});
    EXPECT_TRUE(holes.empty()) << "beside it make way" << listed(holes);
}

// A button whose title the bubble cuts makes way with it: no blank face, such as the pass button's, peeks out.
TEST_P(ReviveLessonAtHeight, ItsBubbleLeavesNoButtonPeekingWithoutItsTitle) {
    const drive::Exhibit lesson = drive::exhibitsMatching("fight/revive-lesson").front();
    drive::Session game({.profile = lesson.profile, .size = desktop::PixelSize{640, GetParam()}});
    const TutorialText* bubble = showLesson(game, lesson);
    ASSERT_NE(bubble, nullptr);
    auto* battle = game.find<BattleLayer>();
    std::vector<std::string> blank;
    collectBlankFacesCut(battle, LessonOverlay::worldRectOf(bubble->getImage()), blank);
    EXPECT_TRUE(blank.empty()) << "beside it peek" << listed(blank);

    game.tap("OK");
    game.wait(1);
    ASSERT_EQ(game.find<TutorialText>(), nullptr) << "the lesson stays";
    EXPECT_TRUE(battle->getPlayerTray()->getSidebarUI()->getPassButton()->isVisible()) << "no pass after the lesson";
}

INSTANTIATE_TEST_SUITE_P(Screen, ReviveLessonAtHeight, testing::Values(853, 960, 1136));

// The lesson dims all but the opponent's health: where the bubble's foot lies across the board's top row, as on a short
// screen, the row stays whole under it, dimmed with the rest of the board.
TEST_P(DamageLessonAtHeight, ItsBubbleLeavesTheBoardWhole) {
    const drive::Exhibit lesson = drive::exhibitsMatching("tutorial/damage").front();
    drive::Session game({.profile = lesson.profile, .size = desktop::PixelSize{640, GetParam()}});
    const TutorialText* bubble = showLesson(game, lesson);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(ZVApp::layerManager()->getTutorialLayer()->dimsTheScreen());
    const CardManager* table = game.find<BattleLayer>()->getCardManager();
    int dealt = 0;
    for (int cell = 0; cell < CardManager::CELL_COUNT; ++cell) {
        const Card* card = table->getCardAt(Source::Board, cell);
        if (!card)
            continue;
        ++dealt;
        EXPECT_TRUE(isOnScreen(card)) << "cell " << cell << " makes way";
    }
    EXPECT_GE(dealt, 8);
    const std::vector<std::string> holes = holesBeside({LessonOverlay::worldRectOf(bubble->getImage())});
    EXPECT_TRUE(holes.empty()) << "beside it make way" << listed(holes);
}

INSTANTIATE_TEST_SUITE_P(Screen, DamageLessonAtHeight, testing::Values(853, 960, 1136));

// The pass button stays shut through the first battle; the lesson that points it out shows it lit, as it will be once
// it opens, and takes no touch on it.
TEST(PassingLesson, ShowsThePassButtonLitWhileItStaysShut) {
    const drive::Exhibit lesson = drive::exhibitsMatching("tutorial/passing").front();
    drive::Session game({.profile = lesson.profile});
    ASSERT_NE(showLesson(game, lesson), nullptr);
    const ZVControlButton* pass = game.find<BattleLayer>()->getPlayerTray()->getSidebarUI()->getPassButton();
    EXPECT_TRUE(pass->isEnabled()) << "it shows dull, as shut";
    EXPECT_TRUE(pass->getIgnoringTouches()) << "it takes a touch";

    game.tap("Next");
    game.wait(1);
    EXPECT_FALSE(pass->isEnabled());
}

class PassingLessonAtHeight : public testing::TestWithParam<int> {};

// Both bubbles of the lesson stand whole on the screen, the lower one with its button: on a short screen the one under
// the pass button ran past the screen's foot.
TEST_P(PassingLessonAtHeight, ItsBubblesStayWholeOnTheScreen) {
    const drive::Exhibit lesson = drive::exhibitsMatching("tutorial/passing").front();
    drive::Session game({.profile = lesson.profile, .size = desktop::PixelSize{640, GetParam()}});
    ASSERT_NE(showLesson(game, lesson), nullptr);
    const Rect screen(Vec2::ZERO, ZVApp::screenSize());
    int bubbles = 0;
    for (Node* child : ZVApp::layerManager()->getTutorialLayer()->getChildren()) {
        const auto* bubble = dynamic_cast<const TutorialText*>(child);
        if (!bubble || !bubble->isVisible())
            continue;
        ++bubbles;
        const Rect picture = bubble->pictureOnScreen();
        EXPECT_TRUE(holds(screen, picture))
            << '"' << bubble->getLabel()->getString() << "\" from " << picture.getMinY() << " to " << picture.getMaxY();
    }
    EXPECT_EQ(bubbles, 2);
}

INSTANTIATE_TEST_SUITE_P(Screen, PassingLessonAtHeight, testing::Values(853, 960, 1136));
