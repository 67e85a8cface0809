#include "battleui/loadout/PreBattleCenterContent.h"
#include "battleui/loadout/PreBattleNode.h"
#include "battleui/loadout/SpellHorizontalScroller.h"
#include "battleui/loadout/SpellPickerNode.h"
#include "data/PlayerData.h"
#include "data/PlayerSpellInventory.h"
#include "drive/Gallery.h"
#include "drive/Loadout.h"
#include "drive/TowerVisit.h"
#include "engine/Host.h"
#include "map/hud/HUDLayer.h"
#include "map/zone/ZoneMapLayer.h"
#include "shell/LayerManager.h"
#include "shell/Settings.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ScrollBar.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialText.h"

#include <gmock/gmock.h>

#include <regex>

namespace {

using testing::ElementsAre;
using Spells = std::map<std::string, MagicSpellCache::Data>;

class PreBattle : public testing::Test {
protected:
    void SetUp() override {
        game.boot();
        player = ZVApp::playerData();
    }

    void open(const std::string& id = "mob_wolf_forest", Battle::Type type = Battle::Type::Zone) {
        target = drive::characterNamed(id);
        panel = drive::showPreBattle(game, target, type);
        panel->completionCallback = [this](int result) { results.push_back(result); };
    }

    void edit(SpellMode mode) {
        game.tap("m_spellSlotButton" + std::to_string(slotOf(mode)));
        game.wait(1);
    }

    void act() {
        game.tap("m_actionButton");
        game.wait(1);
    }

    std::string textOf(const std::string& member) {
        return dynamic_cast<engine::Label*>(game.find(member))->getString();
    }

    MagicSpellCache::Data shownSpell() {
        for (const auto& [id, spell] : catalogue()) {
            if (spell.listed && spell.name == textOf("m_spellNameLabel")) {
                return spell;
            }
        }
        return {};
    }

    static Spells& catalogue() { return const_cast<Spells&>(MagicSpellCache::getInstance()->getLookup()); }

    /// Drags the strip to the left by that many cards.
    void scroll(float cards) {
        const auto* strip = game.find<SpellHorizontalScroller>();
        const engine::Vec2 middle = strip->convertToWorldSpaceAR(engine::Vec2::ZERO);
        const float pitch = strip->getNodeContentSize().width + strip->getTotalNodePadding();
        game.drag(middle, middle - engine::Vec2(cards * pitch, 0));
        game.wait(1);
    }

    void untilClosed() {
        game.until([this] { return !results.empty(); }, "the panel's result");
        game.wait(1);
    }

    drive::Session game{{.profile = drive::Profile::Middle}};
    PlayerData* player = nullptr;
    CharacterData* target = nullptr;
    PreBattleNode* panel = nullptr;
    std::vector<int> results;
};

TEST_F(PreBattle, LaunchesWithTheFreeSpellAndSpendsTheLastEnergyOnce) {
    open();
    player->consumeEnergyCount(player->getEnergyCount() - target->getCost());
    const int coins = player->getActualSoftCurrency();
    edit(SpellMode::Free);
    const std::string id = shownSpell().id;
    act();
    EXPECT_EQ(player->getSelectedMagicId(SpellMode::Free), id);

    game.tap("m_startButton");
    untilClosed();
    EXPECT_THAT(results, ElementsAre(PreBattleNode::LAUNCH));
    EXPECT_EQ(player->getEnergyCount(), 0);
    EXPECT_EQ(player->getActualSoftCurrency(), coins);
    EXPECT_NE(player->getActiveSpellForMode(SpellMode::Free), nullptr);
}

TEST_F(PreBattle, SpendsEnergyWithoutParticlesButNeverInATower) {
    Settings::setParticlesEnabled(false);
    open();
    const int energy = player->getEnergyCount();
    panel->prepareForBattle();
    untilClosed();
    EXPECT_EQ(player->getEnergyCount(), energy - target->getCost());

    ZVApp::layerManager()->hideLoading();
    player->consumeEnergyCount(player->getEnergyCount());
    results.clear();
    open("mob_wolf_forest", Battle::Type::Tower);
    game.tap("m_startButton");
    untilClosed();
    EXPECT_THAT(results, ElementsAre(PreBattleNode::LAUNCH));
}

TEST_F(PreBattle, StaysOpenWithoutEnoughEnergyUntilItIsRefilled) {
    open();
    player->consumeEnergyCount(player->getEnergyCount());
    game.tap("m_startButton");
    game.wait(4);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(panel->getResult(), PreBattleNode::NO_CHOICE);
    EXPECT_FALSE(panel->getStartButton()->isEnabled());

    game.tap("m_refillButton");
    game.until([this] { return panel->getStartButton()->isEnabled(); }, "the refill's answer");
    game.tap("m_startButton");
    untilClosed();
    EXPECT_THAT(results, ElementsAre(PreBattleNode::LAUNCH));
}

TEST_F(PreBattle, BackLeavesThePickerFirstAndThenThePanel) {
    open();
    edit(SpellMode::SoftCurrency);
    game.back();
    game.wait(2);
    EXPECT_FALSE(game.sees("m_actionButton"));
    EXPECT_TRUE(results.empty());
    game.back();
    untilClosed();
    EXPECT_THAT(results, ElementsAre(PreBattleNode::BACK));
}

TEST_F(PreBattle, APageThatTurnsBackWhileItSlidesStaysShown) {
    open();
    auto* content = game.find<PreBattleCenterContent>();
    content->setExpanded(true);
    game.wait(0.2);
    content->setExpanded(false);
    game.wait(2);
    EXPECT_TRUE(game.sees("m_backgroundDefault")) << "the picker turned back as it came in";

    content->setExpanded(true);
    game.wait(2);
    content->setExpanded(false);
    game.wait(0.2);
    content->setExpanded(true);
    game.wait(2);
    EXPECT_TRUE(game.sees("m_backgroundSpell")) << "the picker opened again as it went";
}

TEST_F(PreBattle, BuysRemovesAndEquipsAgainWithoutPayingTwice) {
    open();
    const int coins = player->getActualSoftCurrency();
    edit(SpellMode::SoftCurrency);
    const auto cheapest = shownSpell();
    scroll(2.3f);
    const auto spell = shownSpell();
    ASSERT_NE(spell.id, cheapest.id);
    EXPECT_GE(spell.softCurrencyCost, cheapest.softCurrencyCost);
    act();
    EXPECT_EQ(player->getSelectedMagicId(SpellMode::SoftCurrency), spell.id);

    // The chosen spell now stands first, just before the card in focus, and no other slot can take it.
    edit(SpellMode::Free);
    scroll(-1);
    EXPECT_TRUE(game.sees("IN USE"));
    act();
    EXPECT_EQ(player->getSelectedMagicId(SpellMode::Free), "");

    edit(SpellMode::SoftCurrency);
    scroll(-1);
    act();
    EXPECT_EQ(player->getSelectedMagicId(SpellMode::SoftCurrency), "");

    edit(SpellMode::SoftCurrency);
    for (std::size_t tries = 0; tries < catalogue().size() && shownSpell().id != spell.id; ++tries) {
        scroll(1);
    }
    act();
    EXPECT_EQ(player->getSelectedMagicId(SpellMode::SoftCurrency), spell.id);
    EXPECT_EQ(player->getActualSoftCurrency(), coins - spell.softCurrencyCost);
    EXPECT_EQ(player->getSpellInventory()->getCountForSpell(spell.id), 1);
}

TEST_F(PreBattle, KeepsTheSlotEmptyWhenThePlayerCannotPay) {
    player->spendSoftCurrency(player->getActualSoftCurrency());
    open();
    edit(SpellMode::SoftCurrency);
    const std::string id = shownSpell().id;
    act();
    EXPECT_EQ(player->getSelectedMagicId(SpellMode::SoftCurrency), "");
    EXPECT_EQ(player->getSpellInventory()->getCountForSpell(id), 0);

    game.tap("closeBtn");
    game.untilGone("closeBtn");
    edit(SpellMode::Free);
    act();
    EXPECT_NE(player->getSelectedMagicId(SpellMode::Free), "");
}

TEST_F(PreBattle, ALoneSpellWithTwoPricesSnapsBackAndCostsTheSlotsCurrency) {
    for (auto& [id, spell] : catalogue()) {
        spell.softCurrencyCost = id == "Miracle" ? 7 : 0;
    }
    const int coins = player->getActualSoftCurrency();
    const int gems = player->getActualHardCurrency();
    open();
    edit(SpellMode::HardCurrency);
    edit(SpellMode::SoftCurrency);
    scroll(1);
    EXPECT_EQ(game.find("m_actionButton")->getOpacity(), engine::OPAQUE);
    EXPECT_EQ(textOf("m_costLabel"), "7");
    act();
    EXPECT_EQ(player->getActualSoftCurrency(), coins - 7);
    EXPECT_EQ(player->getActualHardCurrency(), gems);
}

// The zone keeps one panel for all its fights, so a spell that a chest teaches between two of them must reach it.
TEST_F(PreBattle, OffersASpellLearntSinceThePanelWasBuilt) {
    // A coin spell of the catalogue's that this player has never met.
    const auto sample = std::ranges::find_if(catalogue(), [](const auto& entry) { return entry.second.isSC(); });
    ASSERT_NE(sample, catalogue().end());
    MagicSpellCache::Data spell = sample->second;
    spell.id = "zz_chest_lesson";
    spell.name = "Bramble Lesson";
    spell.unlocked = false;
    spell.listed = true;
    catalogue()[spell.id] = spell;
    const std::string learnt = spell.id;
    PlayerSpellInventory* spells = player->getSpellInventory();
    ASSERT_FALSE(spells->getUnlockedStatusForSpell(learnt));

    open();
    game.tap("m_closeButton");
    untilClosed();

    spells->setPermanentUnlockedStatusForSpell(learnt);
    spells->awardSpell(learnt, 1);
    panel->doOpen();
    game.wait(2);
    edit(SpellMode::SoftCurrency);
    bool offered = false;
    for (std::size_t tries = 0; tries < catalogue().size() && !offered; ++tries) {
        offered = shownSpell().id == learnt;
        scroll(1);
    }
    EXPECT_TRUE(offered) << learnt << " is not in the coin slot's strip";
}

TEST_F(PreBattle, ASlotWithoutSpellsOnlyShowsANotice) {
    for (auto& [id, spell] : catalogue()) {
        spell.softCurrencyCost = 0;
    }
    open();
    edit(SpellMode::Free);
    EXPECT_TRUE(game.sees("no magic for this slot"));
    game.untilGone("no magic for this slot");
    edit(SpellMode::HardCurrency);
    EXPECT_TRUE(game.sees("m_actionButton"));
}

// The bracket round the focused spell frames its card within the strip: it stands clear of the strip's scroll bar
// under the cards and of the spell's name under the strip.
TEST_F(PreBattle, ThePickersBracketStandsClearOfTheScrollBarAndTheName) {
    using LessonOverlay::worldRectOf;
    open();
    edit(SpellMode::SoftCurrency);
    const engine::Rect bracket = worldRectOf(game.find("m_focusedBracket"));
    const auto* bar = game.find<ScrollBar>();
    ASSERT_NE(bar, nullptr);
    const engine::Rect name = worldRectOf(game.find("m_spellNameLabel"));
    EXPECT_GT(bracket.getMinY(), worldRectOf(bar).getMaxY());
    EXPECT_GE(bracket.getMinY() - name.getMaxY(), 20) << "the name's top at " << name.getMaxY();
}

// The "Equipped" plate under the spell in use stands below the spell's circle, clear of its rim, and above the strip's
// scroll bar.
TEST_F(PreBattle, TheEquippedPlateStandsBetweenTheSpellsRimAndTheScrollBar) {
    using LessonOverlay::worldRectOf;
    player->setSelectedMagicId(SpellMode::Free, "Berserk");
    open();
    edit(SpellMode::SoftCurrency);
    const SpellPickerNode* inUse = nullptr;
    const engine::Node* shownPlate = nullptr;
    const std::function<void(const engine::Node*)> seek = [&](const engine::Node* node) {
        if (const auto* card = dynamic_cast<const SpellPickerNode*>(node)) {
            for (const engine::Node* plate : card->getChildren())
                for (const engine::Node* word : plate->getChildren())
                    if (const auto* label = dynamic_cast<const engine::Label*>(word);
                        label && plate->isVisible() && label->getString() == ZVApp::stringForKey("equipped")) {
                        inUse = card;
                        shownPlate = plate;
                    }
        }
        for (const engine::Node* child : node->getChildren())
            seek(child);
    };
    seek(game.find<SpellHorizontalScroller>());
    ASSERT_NE(inUse, nullptr) << "no spell shows as equipped";
    const engine::Rect plate = worldRectOf(shownPlate);
    // The spell's picture fills its anchor's box, rim and all.
    const engine::Rect circle = worldRectOf(inUse->getSpellAnchor());
    EXPECT_LE(plate.getMaxY(), circle.getMinY())
        << "the plate's top at " << plate.getMaxY() << ", the rim's foot at " << circle.getMinY();
    const auto* bar = game.find<ScrollBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_GE(plate.getMinY(), worldRectOf(bar).getMaxY())
        << "the plate's foot at " << plate.getMinY() << ", the bar's top at " << worldRectOf(bar).getMaxY();
}

// The wheel over the spell strip scrolls it as a drag would, a card at a time, and settles on a card with its words
// and buttons back; a wheel turned up or down, across the strip's only way, leaves it exactly as it was.
TEST_F(PreBattle, TheWheelOverTheSpellStripSettlesOnACardOrLeavesItBe) {
    open();
    edit(SpellMode::Free);
    const auto* strip = game.find<SpellHorizontalScroller>();
    const SpellScrollView* view = strip->getScrollView();
    const engine::Vec2 middle = strip->convertToWorldSpaceAR(engine::Vec2::ZERO);
    const float pitch = strip->getNodeContentSize().width + strip->getTotalNodePadding();
    const auto settled = [&] {
        return game.sees("m_spellNameLabel") && game.sees("m_actionButton") && game.sees("m_cancelButton");
    };
    const auto barX = [&] { return view->getScrollBar()->getPositionX(); };
    ASSERT_TRUE(settled());
    const engine::Vec2 start = view->getContentOffset();
    const float bar = barX();
    const std::string first = shownSpell().id;

    for (const float turns : {-1.f, 1.f, -0.25f}) {
        game.wheel(middle, turns);
        game.wait(1);
        EXPECT_EQ(view->getContentOffset(), start) << turns << " turns";
        EXPECT_FLOAT_EQ(barX(), bar) << turns << " turns";
        ASSERT_TRUE(settled()) << turns << " turns";
        EXPECT_EQ(shownSpell().id, first);
    }

    // To the right, in small turns as a touchpad gives them, past half a card: the strip settles on the next one.
    const int steps = static_cast<int>(std::ceil(pitch / 60 * 32 * 0.6f));
    for (int step = 0; step < steps; ++step) {
        engine::host::wheel(middle, {1.f / 32, 0});
        game.wait(1.f / 60);
    }
    game.wait(1);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, start.x - pitch);
    ASSERT_TRUE(settled());
    EXPECT_NE(shownSpell().id, first);
    // A whole turn back, less than half a card here or more, comes to rest on a card all the same.
    engine::host::wheel(middle, {-1, 0});
    game.wait(1);
    const float cards = (start.x - view->getContentOffset().x) / pitch;
    EXPECT_FLOAT_EQ(cards, std::round(cards));
    EXPECT_TRUE(settled());
    // And a drag still moves it; back on the first card, the scroll bar stands where it stood when the strip opened.
    scroll(1);
    EXPECT_TRUE(settled());
    EXPECT_NE(view->getContentOffset(), start);
    for (int back = 0; back < 3 && view->getContentOffset() != start; ++back) {
        scroll(-1);
    }
    EXPECT_EQ(view->getContentOffset(), start);
    EXPECT_FLOAT_EQ(barX(), bar);
}

// Orchard Lane is played before magic opens, under the locked magic row: the panel's tips there say nothing of the
// magic slots that the player cannot use yet, though they may speak of spells to learn.
TEST(PreBattleTips, BeforeMagicOpensSayNothingOfTheMagicSlots) {
    drive::Session game({.profile = drive::Profile::Middle});
    game.boot();
    ZoneMapLayer* zone = drive::enterZone(game, 3);
    drive::rewindTutorialTo(ZVTutorial::Sequence::CompleteFirstZone);
    ASSERT_FALSE(ZVApp::playerData()->hasMagicEnabled());
    zone->createPreBattle(drive::characterNamed("mob_rat_forest"));
    game.wait(1);
    const auto* panel = game.find<PreBattleNode>();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->getOverrideTip());
    ASSERT_TRUE(game.sees("m_unlockSpellsLabel"));
    ASSERT_FALSE(panel->getTipPool().empty());
    const std::regex slots("\\bmagic\\b|paid spell", std::regex::icase);
    for (const std::string& tip : panel->getTipPool()) {
        EXPECT_FALSE(std::regex_search(tip, slots)) << tip;
    }
    const std::string shown = dynamic_cast<engine::Label*>(game.find("m_notificationLabel"))->getString();
    EXPECT_THAT(panel->getTipPool(), testing::Contains(shown));
}

// A tower floor has no star goals, and its panel draws its tips from the pool of the zone last played.
TEST(PreBattleTips, OnATowerFloorSayNothingOfStarGoals) {
    drive::Session game({.profile = drive::Profile::Middle});
    game.boot();
    drive::showTower(game, "forest", 0, 1);
    game.tap("main_button");
    game.wait(1.5);
    const auto* panel = game.find<PreBattleNode>();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->getTipPool().empty());
    const std::regex goals("\\bstars?\\b|\\bgoals?\\b", std::regex::icase);
    for (const std::string& tip : panel->getTipPool()) {
        EXPECT_FALSE(std::regex_search(tip, goals)) << tip;
    }
}

// The zone keeps its HUD above the panel, so on the shortest screen the panel must end above the book tab, the refill
// chip and the health gauge; the picker sends them away, and the panel then reaches down to hold it.
TEST(PreBattleOnAShortScreen, EndsAboveTheZonesHUDAndHoldsThePickerWhenItOpens) {
    using LessonOverlay::worldRectOf;
    drive::Session game({.profile = drive::Profile::Middle, .size = desktop::PixelSize{640, 853}});
    game.boot();
    drive::enterZone(game, 6)->createPreBattle(drive::characterNamed("mob_wolf_forest"));
    game.wait(1);
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    const auto foot = [&] { return worldRectOf(game.find("m_panel")).getMinY(); };
    const engine::Node* parts[] = {game.find("m_refillChipButton"), game.find("m_healthRootNode"),
                                   hud->getLaunchButton()};
    for (const engine::Node* part : parts) {
        EXPECT_TRUE(part->isVisible());
        EXPECT_GT(foot(), worldRectOf(part).getMaxY()) << part->getMemberName();
    }

    game.tap("m_spellSlotButton1");
    game.wait(1);
    EXPECT_LT(foot(), worldRectOf(game.find("m_addSoftCurrencyButton")).getMinY());
    game.back();
    game.wait(2);
    EXPECT_GT(foot(), worldRectOf(game.find("m_refillChipButton")).getMaxY());
}

TEST_F(PreBattle, AMimicPassesForAChest) {
    open("mob_mimic_forest");
    EXPECT_EQ(textOf("m_name"), ZVApp::stringForKey("fake_chest_name"));
    EXPECT_EQ(panel->getStartButton()->getTitleForState(), ZVApp::stringForKey("btn_open"));
    EXPECT_FALSE(game.sees("m_cost"));
}

TEST_F(PreBattle, TheMagicLessonGivesMiracleForNoGems) {
    drive::rewindTutorialTo(ZVTutorial::Sequence::MagicPreBattle);
    const int gems = player->getActualHardCurrency();
    open();
    using LessonOverlay::worldRectOf;
    const auto footUnderSlots = [&] {
        return worldRectOf(game.find("m_spellSelectorArea")).getMinY() - worldRectOf(game.find("m_panel")).getMinY();
    };
    const auto headOverSlots = [&] {
        return worldRectOf(game.find("m_panel")).getMaxY() - worldRectOf(game.find("m_spellSelectorArea")).getMaxY();
    };
    // Each step's bubble lies on the panel where the step sets it, under the lesson's shade: the panel stays whole
    // behind it, dimmed, so that the lesson reads as one on the panel it teaches and leaves no bare frame.
    const std::vector<const char*> steps{"Players can equip", "must be unlocked", "one FREE magic", "with COINS",
                                         "with GEMS"};
    for (const char* text : steps) {
        game.until(text);
        game.wait(1);
        EXPECT_TRUE(LessonOverlay::layer()->dimsTheScreen()) << text;
        for (const char* part :
             {"m_npcImageNode", "m_name", "m_notificationLabel", "m_startButton", "m_closeButton", "m_closeMark"}) {
            EXPECT_TRUE(game.sees(part)) << part << " under \"" << text << '"';
        }
        EXPECT_GT(footUnderSlots(), 200) << text;
        EXPECT_GT(headOverSlots(), 100) << text;
        if (std::string(text) != "with GEMS") {
            game.tap("Next");
        }
    }
    game.tap("m_spellSlotButton2");
    // With the picker open the panel stands at its own top again and holds the picker down to its buttons.
    const auto holdsPicker = [&](const char* text) {
        game.until(text);
        game.wait(1);
        EXPECT_LT(worldRectOf(game.find("m_panel")).getMinY(),
                  worldRectOf(game.find("m_addSoftCurrencyButton")).getMinY())
            << text;
        EXPECT_GT(headOverSlots(), 100) << text;
    };
    holdsPicker("This magic is called");
    EXPECT_EQ(shownSpell().id, "Miracle");
    game.tap("Next");
    holdsPicker("Here's 20 GEMS");
    EXPECT_EQ(textOf("m_hardCurrencyLabel"), std::to_string(gems + 20));
    act();
    EXPECT_EQ(player->getSelectedMagicId(SpellMode::HardCurrency), "Miracle");
    EXPECT_EQ(player->getCurrentTutorialSequence(), ZVTutorial::Sequence::LaunchMagicBattle);
    game.wait(1);
    // Magic is open now: the slots that the lesson showed locked take spells, and no padlock says otherwise.
    const engine::SpriteFrame* padlock = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("locked.png");
    for (const char* caption : {"m_spellSlotLabel0", "m_spellSlotLabel1"}) {
        const auto* label = dynamic_cast<const engine::Sprite*>(game.find(caption));
        ASSERT_TRUE(label) << caption;
        EXPECT_FALSE(label->isFrameDisplayed(padlock)) << caption;
    }
    EXPECT_TRUE(game.sees("m_npcImageNode") && game.sees("m_name") && game.sees("m_notificationLabel"));
    EXPECT_GT(footUnderSlots(), 200);
    EXPECT_GT(headOverSlots(), 100);

    game.tap("m_startButton");
    untilClosed();
    EXPECT_EQ(player->getCurrentTutorialSequence(), ZVTutorial::Sequence::MagicBattle);
    EXPECT_EQ(player->getActualHardCurrency(), gems);
}

TEST_F(PreBattle, TheBookLessonEndsAtTheFirstTab) {
    drive::rewindTutorialTo(ZVTutorial::Sequence::StatusBook);
    open();
    game.until("size up your opponent");
    drive::openStatusBook(game);
    // The panel is wider than the book: its frame, magic row and tip would peek out cut between the book's tabs.
    EXPECT_FALSE(game.sees("m_panel") || game.sees("m_unlockSpellsLabel") || game.sees("m_notificationLabel"));
    EXPECT_FALSE(game.sees("m_magicButton"));
    game.tap("m_opponentStatsButton");
    game.wait(1);
    EXPECT_EQ(player->getCurrentTutorialSequence(), ZVTutorial::Sequence::FirstFreeBattle);
    EXPECT_TRUE(game.sees("m_magicButton"));
    EXPECT_EQ(game.find("m_charNameLabel")->getDisplayedOpacity(), engine::OPAQUE);
    game.tap("m_opponentStatsButton");
    game.wait(1);
    EXPECT_TRUE(game.sees("m_panel") && game.sees("m_name") && game.sees("m_unlockSpellsLabel") &&
                game.sees("m_notificationLabel"));
}

TEST_F(PreBattle, TheBookLessonsPageLeavesNoCloseMarkPeekingAndTheGaugeBehindItWhole) {
    ZoneMapLayer* zone = drive::enterZone(game, 6);
    drive::rewindTutorialTo(ZVTutorial::Sequence::StatusBook);
    zone->createPreBattle(drive::characterNamed("mob_wolf_forest"));
    game.until("size up your opponent");
    ASSERT_TRUE(ZVApp::layerManager()->getHUD()->getZoneHealth());
    drive::openStatusBook(game);
    // The close mark would peek out between the book's tabs. The health gauge lies half under the book's foot, as the
    // screen behind the book's shade, whole and dimmed with it.
    EXPECT_FALSE(game.sees("m_closeButton"));
    EXPECT_TRUE(game.sees("m_healthCurrentLabelBM") && game.sees("m_healthTotalLabelBM"));
    game.tap("m_opponentStatsButton");
    game.wait(1);
    game.tap("m_opponentStatsButton");
    game.wait(1);
    EXPECT_TRUE(game.sees("m_closeButton"));
    EXPECT_TRUE(game.sees("m_healthCurrentLabelBM"));
}

} // namespace

// The strip runs on past its first and last cards so that each can stand in the bracket; its scroll bar keeps one
// length from the first card to the last, within its track, and meets the track's ends at the list's ends.
TEST_F(PreBattle, TheSpellStripsScrollBarKeepsItsLengthAndItsTrackFromEndToEnd) {
    using LessonOverlay::worldRectOf;
    open();
    for (const SpellMode mode : {SpellMode::Free, SpellMode::HardCurrency}) {
        edit(mode);
        const auto* strip = game.find<SpellHorizontalScroller>();
        const SpellScrollView* view = strip->getScrollView();
        const float pitch = strip->getNodeContentSize().width + strip->getTotalNodePadding();
        const int cards = static_cast<int>(std::lround(strip->getContent()->getContentSize().width / pitch)) + 1;
        ASSERT_GT(cards, 2) << "mode " << static_cast<int>(mode);
        const engine::Rect track = worldRectOf(strip->getFrame());
        const float length = worldRectOf(view->getScrollBar()).size.width;
        EXPECT_LT(length, track.size.width) << "mode " << static_cast<int>(mode);
        for (int card = 0; card < cards; ++card) {
            const engine::Rect bar = worldRectOf(view->getScrollBar());
            EXPECT_NEAR(bar.size.width, length, 0.5) << "mode " << static_cast<int>(mode) << ", card " << card;
            EXPECT_GE(bar.getMinX(), track.getMinX() - 0.5) << "mode " << static_cast<int>(mode) << ", card " << card;
            EXPECT_LE(bar.getMaxX(), track.getMaxX() + 0.5) << "mode " << static_cast<int>(mode) << ", card " << card;
            if (card == 0) {
                EXPECT_NEAR(bar.getMinX(), track.getMinX(), 0.5) << "mode " << static_cast<int>(mode);
            }
            if (card == cards - 1) {
                EXPECT_NEAR(bar.getMaxX(), track.getMaxX(), 0.5) << "mode " << static_cast<int>(mode);
            }
            scroll(1);
        }
        game.tap("m_cancelButton");
        game.wait(1);
    }
}
