/*
 * Puts a side bar alone on a bare scene, with no battle behind it, and drives it with simulated
 * taps. The tests lay a gauge, a spell tray or a pass button over that bar, then read the outcome
 * from the bar's own nodes or from callbacks. The session must exist before the bar is made, and
 * one step passes before a test touches it. The last fixture repeats this at three screen heights.
 */
#include "battle/combatant/CharacterData.h"
#include "battle/spells/Spell.h"
#include "battleui/PassButton.h"
#include "battleui/SidebarUI.h"
#include "battleui/SpellTray.h"
#include "battleui/WildCardGauge.h"
#include "drive/Session.h"
#include "engine/Engine.h"
#include "shell/util/Utils.h"
#include "shell/widgets/ZVControlButton.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using Hint = SidebarUI::Hint;

// The search path and the sprite frames come before the bar, so that both are in place when its
// layout is read. The scene takes the bar as a child, and the returned pointer only borrows it.
SidebarUI* showSidebar() {
    Utils::addSearchPath("ui");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_battle_forest.plist");
    SidebarUI* bar = SidebarUI::createCCB();
    bar->setPosition(200, 200);
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    scene->addChild(bar);
    Node::getEventDispatcher()->setEnabled(true);
    return bar;
}

class Sidebar : public testing::Test {
protected:
    void SetUp() override {
        bar = showSidebar();
        // One step lets the director take up the scene before a test taps or measures.
        game.step();
    }

    // Taps the button's anchor point in world coordinates, then lets half a second pass so that
    // the press has played out before the next check.
    void press(const Node* button) {
        game.tap(button->convertToWorldSpaceAR(Vec2::ZERO));
        game.wait(0.5);
    }

    drive::Session game;
    SidebarUI* bar = nullptr;
};

TEST_F(Sidebar, TheGaugeCanBePressedOnlyWhenFullAndUnlocked) {
    // Read before the gauge is made, since the gauge resizes this same node and the later heights
    // are fractions of the full one.
    const float fullHeight = bar->getGaugeFillData()->getContentSize().height;
    WildCardGauge gauge(Source::Player1, bar);
    int presses = 0;
    gauge.pressedCallback = [&](Source) { ++presses; };

    gauge.increment(3);
    press(bar->getWildCardButton());
    EXPECT_FLOAT_EQ(bar->getGaugeFillData()->getContentSize().height, fullHeight / 2);
    gauge.setLocked(true);
    // The lock stops presses, not filling: these 9 join the earlier 3, and the press after
    // unlocking works with nothing more added. The zero below covers two refusals, one of a
    // part-filled gauge and one of a full but locked one.
    gauge.increment(9);
    press(bar->getWildCardButton());
    EXPECT_EQ(presses, 0);

    gauge.setLocked(false);
    press(bar->getWildCardButton());
    EXPECT_EQ(presses, 1);

    gauge.reset();
    // An emptied gauge still shows an eighth of its height, where 3 showed a half.
    gauge.increment(0);
    game.wait(2);
    EXPECT_FLOAT_EQ(bar->getGaugeFillData()->getContentSize().height, fullHeight / 8);
}

TEST_F(Sidebar, SpellButtonsPreviewCastAndSayWhyTheyAreLocked) {
    CharacterData character;
    character.setActiveSpellForIndex(Spell::newSpellFromPath("plist/spells/Miracle.plist"), 0);
    character.setActiveSpellForIndex(Spell::newSpellFromPath("plist/spells/Chaos.plist"), 1);
    SpellTray tray(Source::Player1, bar, &character);
    std::string events;
    tray.setCallbacks([&](Source, Spell*) { events += "enter "; }, [&](Source, Spell*) { events += "exit "; },
                      [&](Source, Spell* spell) {
                          // The test plays the battle's part: it marks the spell used and locks
                          // the tray, the two states that the hints below tell apart.
                          events += "cast";
                          spell->setUsed(true);
                          tray.setLocked(true);
                          return true;
                      });
    // Four presses leave two events. The empty HardCurrency slot gives none, Free previews on its
    // first press and casts on its second, and SoftCurrency comes after the cast has locked the
    // tray.
    for (SpellMode mode : {SpellMode::HardCurrency, SpellMode::Free, SpellMode::Free, SpellMode::SoftCurrency}) {
        press(tray.getButtonForMode(mode));
    }
    EXPECT_EQ(events, "enter cast");

    const auto hints = [this] {
        std::vector<Hint> shown;
        for (const ZVControlButton* button : bar->getMagicHintButtons()) {
            // A hidden button counts as None, whatever user data it still carries.
            shown.push_back(button->isVisible() ? static_cast<Hint>(button->getUserData()) : Hint::None);
        }
        return shown;
    };
    EXPECT_EQ(hints(), (std::vector{Hint::OncePerGame, Hint::OnePerRound, Hint::None}));
    // On the other side's turn no hint shows. Unlocking then brings back OncePerGame alone: the
    // first spell stays used, while the second was held only by the lock.
    tray.updateUsability(Source::Player2);
    EXPECT_EQ(hints(), std::vector(3, Hint::None));
    tray.setLocked(false);
    EXPECT_EQ(hints(), (std::vector{Hint::OncePerGame, Hint::None, Hint::None}));
}

TEST_F(Sidebar, AnEmptyMagicSlotShowsNoSocketUntilASpellFillsIt) {
    CharacterData character;
    character.setActiveSpellForIndex(Spell::newSpellFromPath("plist/spells/Chaos.plist"), 1);
    SpellTray tray(Source::Player2, bar, &character);
    const auto shown = [&] {
        std::vector<bool> sockets;
        for (SpellMode mode : SPELL_MODES) {
            sockets.push_back(tray.getButtonForMode(mode)->isVisible());
        }
        return sockets;
    };
    EXPECT_EQ(shown(), (std::vector{false, true, false}));

    character.setActiveSpellForIndex(Spell::newSpellFromPath("plist/spells/Miracle.plist"), 2);
    tray.reinitializeSpellsWithData(&character);
    EXPECT_EQ(shown(), (std::vector{false, true, true}));
}

class SidebarAtHeight : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        bar = showSidebar();
        game.step();
    }

    drive::Session game{{.size = desktop::PixelSize{640, GetParam()}}};
    SidebarUI* bar = nullptr;
};

TEST_P(SidebarAtHeight, ThePassButtonsTitleStaysInsideItsFaceAtNoLessThanTheSmallestSizeOnScreen) {
    // The ink and gold edges of a button's face.
    constexpr float EDGE = 8;
    constexpr float SMALLEST_FONT = 20;
    constexpr float TITLE_FONT = 28;
    const PassButton pass(Source::Player1, bar);
    const ZVControlButton* button = pass.getButton();
    const Node* title = button->getTitleLabel();
    ASSERT_NE(title, nullptr);
    const Rect box = title->getBoundingBox();
    EXPECT_GE(box.getMinX(), EDGE);
    EXPECT_LE(box.getMaxX(), button->getContentSize().width - EDGE);
    // The title's own scale and the bar's both shrink the font: with the bar at 1, the title may
    // go down to about 0.714, as 28 times that is 20. The hundredth allows for float rounding.
    EXPECT_GE(title->getScale() * TITLE_FONT * bar->getScale(), SMALLEST_FONT - 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Heights, SidebarAtHeight, testing::Values(853, 960, 1136));

} // namespace
