/*
 * Runs a real game session and checks how the HUD's panels, status book, energy counter, refill
 * chip and loot popups behave. The Hud fixture boots the game and waits for the top bar; its tests
 * then switch panels through showPanelsOf, tap by node name or text, and compare the screen with
 * the player and session data. Those data are reached through ZVApp, so a test may change them
 * directly and watch the HUD follow. Layout tests take a Sight of the nodes and compare
 * rectangles. ChipBadgeAtHeight builds its own session instead, once for each screen height.
 */
#include "data/PlayerData.h"
#include "data/content/ZoneData.h"
#include "drive/Gallery.h"
#include "drive/Sight.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/LootPopup.h"
#include "map/hud/MapUI.h"
#include "map/hud/ZoneHealth.h"
#include "map/session/ZoneSessionData.h"
#include "map/zone/CheckpointSpot.h"
#include "map/zone/ZoneMap.h"
#include "map/zone/ZoneMapLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/popups/PopupFactory.h"
#include "tests/support/Ancestry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using ZoneSession::RewardType;

namespace {

// GoogleTest builds a new fixture for each test, so each one boots its own session. The accessors
// look their objects up at each call, and may be used only once SetUp has booted the game.
class Hud : public testing::Test {
protected:
    void SetUp() override {
        game.boot();
        game.until([this] { return hud().getMapUI()->isOpen(); }, "the top bar");
    }

    HUDLayer& hud() { return *ZVApp::layerManager()->getHUD(); }
    PlayerData& player() { return *ZVApp::playerData(); }
    ZoneSessionData& session() { return *player().getZoneSessionData(); }

    // Calls the HUD's layer hooks by hand in the order of a screen change: leaving, entered, then
    // the two panels opened. The layer itself is not shown, so only the HUD can be judged
    // afterwards. The half second gives the panels time to move before a test looks at them.
    void showPanelsOf(ZVLayerType type) {
        hud().transitioningToLayer(type, ZVLayerType::WorldMap, true);
        hud().enteredLayer(type, ZVLayerType::WorldMap, true);
        hud().openMapUI();
        hud().openZoneHealth();
        game.wait(0.5);
    }

    // Adds straight to the back of the session's queue, so rewards come out in the order a test
    // queues them.
    void queue(RewardType type, const Value& value) {
        session().rewardsQueue.push_back({.type = type, .isNew = true, .value = value});
    }

    drive::Session game{{.profile = drive::Profile::Early}};
};

TEST_F(Hud, EachMapScreenHasItsOwnPanels) {
    // Gives one letter per name, in the order of the list, so a failure shows which panel is
    // wrong. "x----x" means that only the shop and settings buttons are seen; "-xxxxx" means all
    // but the shop button.
    const auto shown = [this] {
        std::string names;
        for (const char* name : {"m_shopButton", "m_addEnergyButton", "m_treasureButton", "m_refillChipButton",
                                 "m_healthFill", "m_settingsButton"}) {
            names += game.sees(name) ? "x" : "-";
        }
        return names;
    };
    EXPECT_EQ(shown(), "x----x");
    showPanelsOf(ZVLayerType::ZoneMap);
    EXPECT_EQ(shown(), "-xxxxx");
    showPanelsOf(ZVLayerType::Tower);
    EXPECT_EQ(shown(), "----xx");

    // Only the first hook is called here, and that must be enough to drop both panels. From then
    // on the getters return null, so a panel pointer kept from an earlier screen must not be used.
    hud().transitioningToLayer(ZVLayerType::Battle, ZVLayerType::Tower, true);
    game.wait(0.5);
    EXPECT_EQ(hud().getMapUI(), nullptr);
    EXPECT_EQ(hud().getZoneHealth(), nullptr);
}

// Compares by identity, so two nodes of the same name or type are not confused.
bool isIn(const Node* node, const Node* ancestor) {
    return isWithin(node, [ancestor](const Node* above) { return above == ancestor; });
}

TEST_F(Hud, TheHealthGaugeShowsWholeInsideTheScreen) {
    showPanelsOf(ZVLayerType::ZoneMap);
    const Size screen = ZVApp::screenSize();
    std::vector<std::string> outside;
    const drive::Sight sight;
    for (const drive::SeenNode& seen : sight.nodes()) {
        const Rect& box = seen.rectangle;
        // A box that just touches an edge passes, since the comparisons are strict. Nodes that
        // fall outside are collected rather than asserted one by one, so a failure lists them
        // together.
        if (isIn(seen.node.get(), hud().getZoneHealth()) && seen.isOnScreen() &&
            (box.getMinX() < 0 || box.getMaxX() > screen.width || box.getMinY() < 0 || box.getMaxY() > screen.height)) {
            outside.push_back(seen.describe());
        }
    }
    EXPECT_THAT(outside, testing::IsEmpty());
}

TEST_F(Hud, TheRefillChipStandsClearOfTheHealthPanel) {
    showPanelsOf(ZVLayerType::ZoneMap);
    const Node* chip = game.find("m_refillChipButton");
    const Node* health = game.find("m_healthRootNode");
    ASSERT_TRUE(chip && health);
    const drive::Sight sight;
    Rect ring;
    // The chip's rectangle is found in a pass of its own, because sprites of the health panel may
    // come before the chip in the list.
    for (const drive::SeenNode& seen : sight.nodes()) {
        if (seen.node.get() == chip)
            ring = seen.rectangle;
    }
    std::vector<std::string> under;
    for (const drive::SeenNode& seen : sight.nodes()) {
        // Only the panel's Scale9Sprite pieces count as something the chip could stand on; labels
        // and other nodes under the health root are ignored.
        if (dynamic_cast<const Scale9Sprite*>(seen.node.get()) && isIn(seen.node.get(), health) &&
            seen.rectangle.intersectsRect(ring))
            under.push_back(seen.describe());
    }
    EXPECT_THAT(under, testing::IsEmpty());
}

TEST_F(Hud, TheTopBarWorksAfterAScreenChangeDuringItsSlideIn) {
    // The buttons start switched off and the bar starts to open. The screen then changes with no
    // wait between, so the opening is cut short and something else has to switch the buttons on
    // again.
    hud().getMapUI()->setBtnEnabled(false);
    hud().openMapUI();
    drive::showScreen(game, ZVLayerType::WorldMap);
    game.wait(1);
    EXPECT_TRUE(static_cast<ZVControlButton*>(game.find("m_shopButton"))->isEnabled());
}

TEST_F(Hud, HidingTheBookDuringItsSlideInClosesIt) {
    ASSERT_NE(hud().getStatusBook(), nullptr);
    // Both ways of hiding must finish an opening that is only 0.15 s old. The callback has to come
    // exactly once, neither lost with the broken-off movement nor called by both movements. The
    // wait of 1.5 s also keeps the counter alive until the callback has run.
    for (const bool immediately : {false, true}) {
        game.tap("launchButton");
        game.wait(0.15);
        int done = 0;
        hud().retractAndHide(immediately, false, [&done] { ++done; });
        game.wait(1.5);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(hud().getStatusBookActive());
        EXPECT_FALSE(hud().getStatusBook()->isVisible());
    }
    // A book that was closed halfway must still open afterwards, so no half-finished state may be
    // left behind.
    game.tap("launchButton");
    game.until([this] { return hud().getStatusBookActive(); }, "the book to open");
}

TEST_F(Hud, AMapThatShowsTheHudKeepsItWhileTheBookOfTheLastScreenSlidesOut) {
    game.tap("launchButton");
    game.until([this] { return hud().getStatusBookActive(); }, "the book to open");

    // A screen on top is left with the book open, and the map below hands over before the book is away.
    hud().retractAndHide(false, true);
    // Follows with no wait, so the HUD is asked to show itself while the hiding is still under
    // way. When the slide ends, its completion must not hide the HUD that the new screen has
    // claimed.
    hud().showLaunchButtonWithContentMode(StatusBook::ContentMode::Player, UserStatsContent::ContentMode::Normal);
    game.wait(1.5);
    EXPECT_FALSE(hud().getStatusBookActive());
    EXPECT_TRUE(hud().isVisible());
    EXPECT_TRUE(game.sees("m_shopButton"));
    game.tap("launchButton");
    game.until([this] { return hud().getStatusBookActive(); }, "the book to open again");
}

TEST_F(Hud, TheEnergyCounterRunsDownToFull) {
    player().consumeEnergyCount(1);
    showPanelsOf(ZVLayerType::ZoneMap);
    EXPECT_TRUE(game.sees("9"));
    // One point is missing, and the skip leaves at most 70 s of its refill. The counter then has
    // to tick on its own from about 01:10 to 01:05, which proves it runs; the second skip of 70 s
    // covers the 65 s or so that remain.
    game.skip(PlayerData::ENERGY_REFILL_SECONDS - 70);
    game.until("01:05");
    game.skip(70);
    game.until(ZVApp::stringForKey("full"));
}

TEST_F(Hud, OnlyTheFirstRefillIsFreeEvenWithALootedChip) {
    int offers = 0;
    // Replaces the refill popup's creator with one that counts its calls and returns null, so the
    // test sees that the offer was made without a popup covering the gauge.
    PopupFactory::add(Popup::Type::RefillChip, [&offers]() -> PopupBase* {
        ++offers;
        return nullptr;
    });
    showPanelsOf(ZVLayerType::ZoneMap);
    game.tap("m_refillChipButton");
    EXPECT_EQ(session().refillCoinCount, 1) << "a chip was spent at full health";

    // The free chip needs missing health: the tap at full health kept the count at 1, while this
    // one fills the gauge to its maximum and turns the badge to the plus.
    player().setHealth(10);
    game.tap("m_refillChipButton");
    EXPECT_EQ(player().getHealth(), player().getMaxHealth());
    EXPECT_TRUE(game.sees("m_refillPlusIcon"));

    // The chip won in battle raises the count again, yet the tap must lead to the offer and leave
    // health at 10. The free refill therefore can't be decided by the chip count alone.
    session().accrueRefillCoin(1, ZoneSession::RewardSource::Battle);
    player().setHealth(10);
    game.tap("m_refillChipButton");
    game.until([&offers] { return offers == 1; }, "the refill offer");
    EXPECT_EQ(player().getHealth(), 10);
}

// A chip from a chest flies to the gauge's badge; the badge counts it when it lands, not at the next refill.
TEST_F(Hud, AChipWonAfterTheFreeOneShowsOnTheBadgeWhenItLands) {
    showPanelsOf(ZVLayerType::ZoneMap);
    player().setHealth(10);
    game.tap("m_refillChipButton");
    ASSERT_TRUE(game.sees("m_refillPlusIcon")) << "the free chip is spent";

    session().accrueRefillCoin(1, ZoneSession::RewardSource::Chest);
    drive::showPopup(game, Popup::Type::Loot);
    game.tap("m_acceptButton");
    double waited = 0;
    // Polls in steps of 0.05 s and gives up at 5 s, well past the 1.5 s allowed. A late badge is
    // thus reported with its real delay: one that changes after 2 s fails with about 2 rather than
    // with a bare timeout.
    while (game.sees("m_refillPlusIcon") && waited < 5) {
        game.wait(0.05);
        waited += 0.05;
    }
    EXPECT_LT(waited, 1.5) << "the badge still showed the \"+\" " << waited << " s after COLLECT";
    const auto* count = dynamic_cast<const Label*>(game.find("m_refillChipLabelBM"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "1");
}

TEST_F(Hud, EachLootPopupTakesOneReward) {
    showPanelsOf(ZVLayerType::ZoneMap);
    queue(RewardType::Coins, 1250);
    queue(RewardType::RefillCoin, 3);
    for (const char* amount : {"1,250", "x 3"}) {
        const std::size_t queued = session().rewardsQueue.size();
        drive::showPopup(game, Popup::Type::Loot);
        EXPECT_TRUE(game.sees(amount));
        // Sets the open popup up a second time. It must succeed without taking another reward,
        // which the queue size below confirms: with two queued, one is left after the first popup
        // and none after the second.
        EXPECT_TRUE(game.find<LootPopup>()->setupPopup()) << "as when it comes back to the top";
        game.tap("m_acceptButton");
        game.untilGone("m_acceptButton");
        EXPECT_EQ(session().rewardsQueue.size(), queued - 1);
    }

    queue(RewardType::Magic, "Heal");
    queue(RewardType::Weapon, "NoSuchWeapon");
    // Both of these rewards must make setupPopup answer false. Each call uses a popup of its own,
    // so nothing set up by the first can affect the second.
    EXPECT_FALSE(LootPopup::createCCB()->setupPopup());
    EXPECT_FALSE(LootPopup::createCCB()->setupPopup());
}

TEST_F(Hud, TheLootAmountsShareOneInkAndOneSize) {
    showPanelsOf(ZVLayerType::ZoneMap);
    // Loads the sprite frames of the current zone's treasure, which the gold treasure reward draws
    // on.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(player().getZoneData()->getTreasurePlistPath());
    queue(RewardType::Coins, 1250);
    queue(RewardType::RefillCoin, 3);
    queue(RewardType::GoldTreasure, 4);
    std::vector<float> heights;
    for (const char* amount : {"1,250", "x 3", "x4"}) {
        drive::showPopup(game, Popup::Type::Loot);
        const auto* label = dynamic_cast<const Label*>(game.find(amount));
        ASSERT_NE(label, nullptr) << amount;
        EXPECT_EQ(label->getColor(), Color3B::BLACK) << amount;
        // Measured through the world transform, so that the scale of the label and of its parents
        // counts. The content size alone would be the same however much a parent enlarges it.
        const Rect box = label->getNodeToWorldTransform().apply(Rect({}, label->getContentSize()));
        heights.push_back(box.size.height);
        game.tap("m_acceptButton");
        game.untilGone("m_acceptButton");
    }
    // Enlarged with its figure, the treasure's count stood 1.4 times as tall as the others.
    const auto [lowest, highest] = std::ranges::minmax(heights);
    EXPECT_LT(highest / lowest, 1.2F) << heights[0] << " " << heights[1] << " " << heights[2];
}

class ChipBadgeAtHeight : public testing::TestWithParam<int> {};

// Once the knight is far up Orchard Lane the map shows its top, and its start sign comes down beside the refill chip:
// the chip's badge, the count as the "+" once the chips are spent, keeps off the sign's word.
TEST_P(ChipBadgeAtHeight, ItLeavesTheStartSignWhole) {
    // The session's options depend on the exhibit and on the height, so the session is made in the
    // test rather than in a fixture. The name must match at least one exhibit, since front() needs
    // a filled list.
    const drive::Exhibit start = drive::exhibitsMatching("zone/start-right").front();
    drive::Session game(drive::optionsFor(start, GetParam()));
    drive::showExhibit(game, start);
    auto* screen = game.find<ZoneMapLayer>();
    ZoneMap* map = screen->getZoneMap();
    map->setPosition(screen->getOffsetForZoneMapCenteredOnTarget(map->getExitSpot()->getPosition()));
    for (const int chips : {1, 0}) {
        ZVApp::playerData()->getZoneSessionData()->refillCoinCount = chips;
        // The count was written directly into the session data, so the gauge has to be told to
        // read it again before the badge is measured.
        ZVApp::layerManager()->getHUD()->getZoneHealth()->refreshData();
        game.wait(0.1);
        const Node* mark = game.find(chips > 0 ? "m_refillChipLabelBM" : "m_refillPlusIcon");
        ASSERT_TRUE(mark);
        const drive::Sight sight;
        Rect badge;
        Rect word;
        for (const drive::SeenNode& seen : sight.nodes()) {
            // The badge is the plate under the mark and the count.
            if (seen.node->getParent() == mark->getParent() && seen.node.get() != mark &&
                seen.node->getPosition().distance(mark->getPosition()) < 2 && seen.text.empty()) {
                badge = seen.rectangle;
            }
            if (seen.text == ZVApp::stringForKey("start_label") && isIn(seen.node.get(), map->getStartSpot())) {
                word = seen.rectangle;
            }
        }
        // A width of 0 means that the loop did not find the node. Without these two checks the
        // test could pass on an empty rectangle.
        ASSERT_GT(badge.size.width, 0);
        ASSERT_GT(word.size.width, 0);
        EXPECT_FALSE(badge.intersectsRect(word))
            << chips << " chips: badge " << badge.getMinX() << ".." << badge.getMaxX() << ", " << badge.getMinY()
            << ".." << badge.getMaxY() << "; word " << word.getMinX() << ".." << word.getMaxX() << ", "
            << word.getMinY() << ".." << word.getMaxY();
    }
}

INSTANTIATE_TEST_SUITE_P(Screen, ChipBadgeAtHeight, testing::Values(853, 960, 1136));

} // namespace
