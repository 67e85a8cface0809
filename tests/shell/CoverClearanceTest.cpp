// Whatever stands over the screen, a popup, the status book, the HUD's lists, leaves no word beside it half cut.

#include "drive/Gallery.h"
#include "drive/TextCover.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using drive::Session;

namespace {

struct Stand {
    const char* exhibit;
    int height;
};

std::ostream& operator<<(std::ostream& out, const Stand& stand) {
    return out << stand.exhibit << " at " << stand.height;
}

/// Popups, the book and the magic list, each where the last build showed the map's captions or the battle's counters
/// peeking out beside it.
const Stand STANDS[] = {
    {"help/topics", 853},
    {"settings/main", 853},
    {"liveops/daily-1", 853},
    {"menus/book-player", 853},
    {"menus/magic-list", 853},
    {"menus/book-player-unshielded", 853},
    {"menus/book-player-unshielded", 1136},
    {"shop/info-weapon", 960},
    {"packs/energy", 960},
    {"liveops/congratulations", 960},
};

drive::SessionOptions optionsFor(const drive::Exhibit& exhibit, int height) {
    return {.profile = exhibit.profile, .size = desktop::PixelSize{640, height}};
}

void show(Session& game, const drive::Exhibit& exhibit) {
    game.boot();
    exhibit.show(game);
    game.wait(exhibit.settleSeconds);
}

class CoverAtHeight : public testing::TestWithParam<Stand> {};

constexpr const char* SHOP_CAPTION = "m_shopLabelBM";

} // namespace

TEST_P(CoverAtHeight, LeavesNoWordCutBesideIt) {
    const drive::Exhibit exhibit = drive::exhibitsMatching(GetParam().exhibit).front();
    Session game(optionsFor(exhibit, GetParam().height));
    show(game, exhibit);
    for (const drive::CoveredText& cut : drive::findCutText())
        ADD_FAILURE() << cut.describe();
}

INSTANTIATE_TEST_SUITE_P(CoverClearance, CoverAtHeight, testing::ValuesIn(STANDS));

/// At 853 the settings popup's frame cuts the map's SHOP caption.
TEST(CoverClearance, HidesACutCaptionOnlyWhileItIsCut) {
    Session game({.profile = drive::Profile::Middle, .size = desktop::PixelSize{640, 853}});
    game.boot();
    game.until(SHOP_CAPTION);
    drive::showPopup(game, Popup::Type::Settings);
    game.wait(1);
    EXPECT_FALSE(game.sees(SHOP_CAPTION));
    game.tap("closeBtn");
    game.until([] { return !ZVApp::layerManager()->isShowingPopup(); }, "the settings popup to close");
    game.wait(0.5);
    EXPECT_TRUE(game.sees(SHOP_CAPTION));
}

/// A help page's text runs on below the popup's window, clipped there: what lies beyond the window hides nothing, so
/// the popup's foot still cuts the map's "Storm the Towers" at 853 and the caption must make way.
TEST(CoverClearance, ALongListClippedByItsWindowHidesNothingBeyondIt) {
    const drive::Exhibit help = drive::exhibitsMatching("help/zones").front();
    Session game(optionsFor(help, 853));
    show(game, help);
    for (const drive::CoveredText& cut : drive::findCutText()) {
        EXPECT_EQ(cut.describe().find("Storm the Towers"), std::string::npos) << cut.describe();
    }
}

/// At 960 the help popup hides the caption whole, and nothing need make way.
TEST(CoverClearance, LeavesACaptionThatThePopupHidesWholeAlone) {
    const drive::Exhibit help = drive::exhibitsMatching("help/topics").front();
    Session game(optionsFor(help, 960));
    show(game, help);
    EXPECT_TRUE(game.sees(SHOP_CAPTION));
}

namespace {

struct CutButton {
    const char* exhibit;
    const char* button;
};

std::ostream& operator<<(std::ostream& out, const CutButton& cut) {
    return out << cut.button << " in " << cut.exhibit;
}

/// The settings popup's close mark beside the achievements dialog's ribbon, the book's MAGIC under the magic list.
const CutButton CUT_BUTTONS[] = {{"settings/achievements", "closeBtn"}, {"menus/magic-list", "m_magicButton"}};

class ButtonUnderCover : public testing::TestWithParam<CutButton> {};

} // namespace

TEST_P(ButtonUnderCover, MakesWayWhileTheCoverCutsIt) {
    const drive::Exhibit exhibit = drive::exhibitsMatching(GetParam().exhibit).front();
    Session game(optionsFor(exhibit, 960));
    show(game, exhibit);
    EXPECT_FALSE(game.sees(GetParam().button));
}

INSTANTIATE_TEST_SUITE_P(CoverClearance, ButtonUnderCover, testing::ValuesIn(CUT_BUTTONS));

namespace {

struct Captioned {
    const char* exhibit;
    int height;
    const char* button;
    const char* caption;
};

std::ostream& operator<<(std::ostream& out, const Captioned& stand) {
    return out << stand.button << " in " << stand.exhibit << " at " << stand.height;
}

/// Where the last build left the map's shop bag standing with no "SHOP" under it, or the Storm the Towers bar empty:
/// beside popups whose frame cuts the caption, and under a popup's light rays, which cut nothing.
const Captioned CAPTIONED[] = {
    {"packs/energy", 960, "m_shopButton", SHOP_CAPTION},
    {"packs/not-enough-gems", 960, "m_shopButton", SHOP_CAPTION},
    {"shop/info-weapon", 960, "m_shopButton", SHOP_CAPTION},
    {"menus/magic-unlocked", 960, "m_shopButton", SHOP_CAPTION},
    {"settings/main", 853, "m_shopButton", SHOP_CAPTION},
    {"menus/magic-unlocked", 853, "main_button", "event_name"},
    {"settings/achievements", 853, "main_button", "event_name"},
};

class CaptionedButton : public testing::TestWithParam<Captioned> {};

} // namespace

TEST_P(CaptionedButton, ShowsWithItsCaptionOrNotAtAll) {
    const Captioned& stand = GetParam();
    const drive::Exhibit exhibit = drive::exhibitsMatching(stand.exhibit).front();
    Session game(optionsFor(exhibit, stand.height));
    show(game, exhibit);
    // Over several frames: what makes way must not come and go.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(game.sees(stand.button), game.sees(stand.caption))
            << "frame " << frame << ": the button " << (game.sees(stand.button) ? "shows" : "is hidden")
            << ", its caption " << (game.sees(stand.caption) ? "shows" : "is hidden");
        game.wait(1.0 / 60);
    }
}

INSTANTIATE_TEST_SUITE_P(CoverClearance, CaptionedButton, testing::ValuesIn(CAPTIONED));
