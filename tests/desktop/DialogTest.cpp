#include "tests/desktop/EmptyStage.h"

#include "drive/Gallery.h"
#include "engine/Host.h"
#include "engine/io/Device.h"
#include "shell/DeviceBackButtonListener.h"
#include "shell/widgets/ScrollBar.h"

#include <gmock/gmock.h>

using desktop::Dialog;
using testing::ElementsAre;

class Dialogs : public EmptyStage {
protected:
    void show(Dialog dialog) {
        dialog.onButton = [this](int button) { m_answers.push_back(button); };
        m_session.host().showDialog(std::move(dialog));
    }

    std::vector<int> m_answers;
};

TEST_F(Dialogs, TakeAllInputEvenWhileTheGamesIsOffAndComeInOrder) {
    int presses = 0;
    int keys = 0;
    addButton("Game", {320, 40}, presses);
    auto* keyListener = engine::KeyListener::create();
    keyListener->onKeyReleased = [&keys](auto, auto) { ++keys; };
    m_scene->getEventDispatcher()->addListener(keyListener, m_scene);

    show({.title = "First", .buttons = {{"No"}, {"Yes"}}, .backButton = 0});
    show({.title = "Second", .buttons = {{"No"}, {"Yes"}}});
    m_session.tap(engine::Vec2(320, 40));
    EXPECT_FALSE(m_session.sees("Second"));
    m_session.back();
    m_session.back();
    EXPECT_THAT(m_answers, ElementsAre(0));
    EXPECT_EQ(presses + keys, 0);

    m_scene->getEventDispatcher()->setEnabled(false);
    m_session.tap("Yes");
    EXPECT_THAT(m_answers, ElementsAre(0, 1));
    EXPECT_FALSE(m_session.host().isShowingDialog());
}

TEST_F(Dialogs, AListScrollsWithoutChoosingAndReportsTheTappedRow) {
    Dialog dialog{.title = "Pick", .buttons = {{"Cancel"}}};
    for (int row = 0; row < 8; ++row)
        dialog.rows.push_back({.title = "Row " + std::to_string(row)});
    std::vector<int> rows;
    dialog.onRow = [&rows](int row) { rows.push_back(row); };
    show(dialog);
    m_session.wait(0.5);

    EXPECT_FALSE(m_session.sees("Row 7"));
    m_session.drag({320, 350}, {320, 700});
    m_session.tap("Row 7");
    EXPECT_THAT(rows, ElementsAre(7));
    EXPECT_THAT(m_answers, ElementsAre());
}

Dialog listOf(int rowCount) {
    Dialog dialog{.title = "Pick", .buttons = {{"Cancel"}}};
    for (int row = 0; row < rowCount; ++row)
        dialog.rows.push_back({.title = "Row " + std::to_string(row)});
    return dialog;
}

TEST_F(Dialogs, AListShowsItsScrollBarAndEdgeFadeOnlyWhenItsRowsRunOnBelowIt) {
    for (const int rowCount : {1, 8}) {
        show(listOf(rowCount));
        m_session.wait(0.5);
        EXPECT_EQ(m_session.find<ScrollBar>() != nullptr, rowCount > 1) << rowCount << " rows";
        EXPECT_EQ(m_session.sees("edge_fade"), rowCount > 1) << rowCount << " rows";
        m_session.tap("Cancel");
        m_session.wait(1);
    }
}

TEST_F(Dialogs, AListsEdgeFadeStaysAtTheFootOfItsWindowUntilTheLastRowIsInView) {
    show(listOf(8));
    m_session.wait(0.5);
    const auto footOf = [](const engine::Node* node) { return node->convertToWorldSpace({0, 0}).y; };
    const engine::Node* window = m_session.find<engine::ScrollView>();
    ASSERT_NE(window, nullptr);

    m_session.drag({320, 350}, {320, 410});
    m_session.wait(1);
    ASSERT_TRUE(m_session.sees("Row 0"));
    const engine::Node* fade = m_session.find("edge_fade");
    ASSERT_NE(fade, nullptr);
    EXPECT_NEAR(footOf(fade), footOf(window), 0.5);

    m_session.drag({320, 350}, {320, 800});
    m_session.wait(1);
    EXPECT_TRUE(m_session.sees("Row 7"));
    EXPECT_FALSE(m_session.sees("edge_fade"));
}

/// The card of the dialog on screen, as a box on the screen.
engine::Rect shownCard() {
    const engine::Node* card = engine::host::overlay().getChildren().back()->getChildren().back();
    const engine::Vec2 low = card->convertToWorldSpace({0, 0});
    const engine::Vec2 high = card->convertToWorldSpace(engine::Vec2(card->getContentSize()));
    return {low, engine::Size(high - low)};
}

/// A button of the game under a card: with a title, or a mark without one as a popup's close mark; in the middle,
/// under the ribbon, or beside the ribbon's end as a close mark stands; fading in, as a popup does when it comes back
/// after another.
struct UnderCard {
    const char* what;
    float y;
    bool titled = true;
    bool besideTheRibbon = false;
    bool fadingIn = false;
    /// Else the card is to keep its natural edge there.
    bool coveredOrClear = true;
};

TEST_F(Dialogs, ACardCoversTheGamesButtonsWholeOrLeavesThemClear) {
    const Dialog dialog{.title = "Ask", .body = "Shall we?", .buttons = {{"OK"}}};
    show(dialog);
    m_session.wait(0.5);
    const engine::Rect natural = shownCard();
    m_session.tap("OK");

    constexpr float MARK_WIDTH = 60;
    const float besideTheRibbon = natural.getMaxX() - MARK_WIDTH;
    int presses = 0;
    for (const UnderCard& under : {
             UnderCard{"across the foot", natural.getMinY()},
             UnderCard{"in the foot", natural.getMinY() + 20},
             UnderCard{"far below", natural.getMinY() - 200},
             UnderCard{"in the middle", natural.getMidY()},
             UnderCard{"across the top", natural.getMaxY(), true, true},
             UnderCard{"a mark across the top", natural.getMaxY(), false, true},
             UnderCard{"fading in across the top", natural.getMaxY(), true, true, true},
             // The ribbon, which stands above the top edge, covers what that edge would cut between its ends.
             UnderCard{"under the ribbon", natural.getMaxY() - 10, true, false, false, false},
             // The foot stays where it was over marks, which stand over the map's plates at the screen's foot.
             UnderCard{"a mark across the foot", natural.getMinY(), false, false, false, false},
         }) {
        const engine::Vec2 place(under.besideTheRibbon ? besideTheRibbon : natural.getMidX(), under.y);
        engine::ControlButton* button =
            addButton(under.titled ? "Game" : "", place, presses, under.besideTheRibbon ? MARK_WIDTH : 220);
        if (under.fadingIn) {
            button->setOpacity(0);
            button->runAction(engine::FadeIn::create(0.3f));
        }
        show(dialog);
        m_session.wait(0.5);
        const engine::Rect card = shownCard();
        const engine::Rect box = button->getBoundingBox();
        const bool covered = card.getMinY() < box.getMinY() && card.getMaxY() > box.getMaxY();
        const bool clear = !card.intersectsRect(box);
        if (under.coveredOrClear) {
            EXPECT_TRUE(covered || clear) << under.what;
        } else {
            EXPECT_EQ(card.size.height, natural.size.height) << under.what;
        }
        if (clear) {
            EXPECT_EQ(card.size.height, natural.size.height) << under.what;
        }
        m_session.tap("OK");
        button->removeFromParent();
    }
    EXPECT_EQ(presses, 0);
}

/// On the shortest screen a card is drawn smaller, as the game's popups are there, and its foot stays above the map's
/// "Storm the Towers" plate, where a card of full size ran through the tops of its words.
struct MapExhibit {
    const char* name;
    const char* exhibit;
};

class ShortScreenDialog : public testing::TestWithParam<MapExhibit> {};

TEST_P(ShortScreenDialog, StandsClearOfTheMapsPlate) {
    const drive::Exhibit exhibit = drive::exhibitsMatching(GetParam().exhibit).front();
    drive::Session game(drive::optionsFor(exhibit, 853));
    drive::showExhibit(game, exhibit);
    game.wait(0.5);
    const engine::Node* plate = game.find("Storm the Towers");
    ASSERT_NE(plate, nullptr);
    const float plateTop = plate->convertToWorldSpace(engine::Vec2(0, plate->getContentSize().height)).y;
    EXPECT_GT(shownCard().getMinY(), plateTop);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ShortScreenDialog,
                         testing::Values(MapExhibit{"HostList", "host/list"},
                                         MapExhibit{"Achievements", "settings/achievements"}),
                         [](const testing::TestParamInfo<MapExhibit>& info) { return info.param.name; });

TEST_F(Dialogs, ATimedCardCannotBeSkippedAndReportsOnce) {
    show({.title = "Break", .seconds = 5});
    m_session.back();
    m_session.wait(4.9);
    EXPECT_THAT(m_answers, ElementsAre());
    m_session.wait(3);
    EXPECT_THAT(m_answers, ElementsAre(Dialog::TIMED_OUT));
}

TEST_F(Dialogs, ExitAsksOnceAndQuitsOnlyWhenToldTo) {
    DeviceBackButtonListener::showExitConfirmation();
    DeviceBackButtonListener::showExitConfirmation();
    m_session.back();
    EXPECT_FALSE(m_session.host().isShowingDialog());
    EXPECT_FALSE(m_session.host().hasQuit());

    DeviceBackButtonListener::showExitConfirmation();
    m_session.tap("Exit");
    EXPECT_TRUE(m_session.host().hasQuit());
}

/// The shares of the pixels within the area, which is from the bottom left, that are plainly red and plainly blue: the
/// ribbons' colours, not the parchment's, the gold edges' or the white and ink of the title.
std::pair<double, double> redAndBlueIn(const engine::Image& picture, const engine::Rect& area) {
    const auto pixels = picture.getPixels();
    int red = 0, blue = 0, counted = 0;
    for (int y = static_cast<int>(area.getMinY()); y < static_cast<int>(area.getMaxY()); ++y) {
        const int row = picture.getHeight() - 1 - y;
        for (int x = static_cast<int>(area.getMinX()); x < static_cast<int>(area.getMaxX()); ++x) {
            const std::size_t at =
                (static_cast<std::size_t>(row) * picture.getWidth() + x) * engine::Image::BYTES_PER_PIXEL;
            const int r = pixels[at], g = pixels[at + 1], b = pixels[at + 2];
            red += r > g + 80 && r > b + 80;
            blue += b > r + 80 && b > g + 30;
            ++counted;
        }
    }
    return {static_cast<double>(red) / counted, static_cast<double>(blue) / counted};
}

/// The game's message box tells that a session ended and asks to sign in again: its ribbon is the red of the game's
/// error alerts, where it was the blue of a question; the exit question keeps its blue.
struct RibbonCase {
    const char* title;
    std::function<void()> show;
    bool red;
};

TEST_F(Dialogs, AFailureStandsUnderARedRibbonAndAQuestionUnderABlueOne) {
    for (const RibbonCase& ribbon : {
             RibbonCase{"ACCOUNT ISSUE",
                        [] {
                            engine::Device::showMessageBox(
                                "This account's session is no longer active. Please sign in again.", "Account Issue");
                        },
                        true},
             RibbonCase{"EXIT GAME", [] { DeviceBackButtonListener::showExitConfirmation(); }, false},
         }) {
        ribbon.show();
        m_session.wait(0.5);
        const engine::Node* title = m_session.find(ribbon.title);
        ASSERT_NE(title, nullptr) << ribbon.title;
        const engine::Node* band = title->getParent();
        const engine::Vec2 low = band->convertToWorldSpace({0, 0});
        const engine::Vec2 high = band->convertToWorldSpace(engine::Vec2(band->getContentSize()));
        const auto [red, blue] = redAndBlueIn(m_session.picture(), {low, engine::Size(high - low)});
        EXPECT_GT(ribbon.red ? red : blue, 0.2) << ribbon.title << ": red " << red << ", blue " << blue;
        EXPECT_LT(ribbon.red ? blue : red, 0.02) << ribbon.title << ": red " << red << ", blue " << blue;
        m_session.back();
        m_session.wait(0.5);
    }
}
