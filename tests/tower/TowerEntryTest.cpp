// The ways into a tower and into a floor: the map's icon, the unlock notice, the prizes on offer and the price.

#include "data/PlayerData.h"
#include "drive/Gallery.h"
#include "drive/Social.h"
#include "drive/TowerVisit.h"
#include "map/hud/HUDLayer.h"
#include "map/world/WorldMap.h"
#include "map/world/WorldMapLayer.h"
#include "map/world/ZoneIcon.h"
#include "shell/LayerManager.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/util/Utils.h"
#include "tests/shop/Shopper.h"
#include "tests/support/Lettering.h"
#include "tower/Towers.h"
#include "tower/popups/TowerIcon.h"
#include "tower/popups/TowerLockedPopup.h"
#include "tower/popups/TowerUpdatePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace drive;

namespace {

class TowerEntry : public testing::Test {
protected:
    TowerEntry() { m_game.boot(); }

    Session m_game{{.profile = Profile::Middle}};
};

TEST_F(TowerEntry, TheIconShowsTheLeadingFriendAndLeadsInside) {
    prepareTower(m_game, "forest");
    player().setCurrentTower("");
    logInWithFriends(m_game);
    m_game.until(
        [this] {
            m_game.drag({320, 400}, {320, 700}, 1);
            m_game.wait(1);
            const engine::Node* tower = m_game.find("tower_forest");
            return tower && tower->convertToWorldSpaceAR({}).y > 200;
        },
        "the tower to scroll into view");
    m_game.until("leader_node");
    const auto& icon = dynamic_cast<TowerIcon&>(*m_game.find("tower_forest"));

    m_game.tap(icon.getButton());
    m_game.tap("closeBtn");
    Shopper(m_game).untilPopup(Popup::Type::None);
    EXPECT_EQ(player().getCurrentTower(), "");
    m_game.tap(icon.getButton());
    m_game.tap("ENTER");
    untilTowerState(m_game, TowerState::FloorSelect);
    EXPECT_EQ(player().getCurrentTower(), "forest");
}

TEST_F(TowerEntry, TheUnlockNoticeDownloadsTheTowerBeforeItEnters) {
    int result = Popup::NO_CHOICE;
    ZVApp::layerManager()->showPopupNotification(
        Popup::Type::TowerUpdate, [&result](int answer) { result = answer; }, 3);
    m_game.tap("btnLabel");
    m_game.until("100%");
    m_game.tap("CLOSE");
    EXPECT_EQ(player().getCurrentTower(), "");
    m_game.tap("btnLabel");
    Shopper(m_game).untilPopup(Popup::Type::None);
    EXPECT_EQ(result, TowerUpdatePopup::ENTERED);
    EXPECT_EQ(player().getCurrentTower(), "water");
}

TEST_F(TowerEntry, EveryListedSpellAndPieceOfGearExplainsItself) {
    showTower(m_game, "forest");
    m_game.tap("allPrizes");
    m_game.wait(1);
    std::set<Popup::Type> shown;
    for (int i = 0; i < 10; ++i) {
        auto& prize = dynamic_cast<PrizeButton&>(*m_game.find("prize" + std::to_string(i)));
        if (prize.getInfoText().empty())
            continue;
        m_game.tap(*prize.getButtons().begin());
        m_game.wait(1);
        shown.insert(ZVApp::layerManager()->currentPopupType());
        m_game.back();
        Shopper(m_game).untilPopup(Popup::Type::None);
    }
    EXPECT_EQ(shown, (std::set{Popup::Type::ItemInfo, Popup::Type::MagicInfo}));
    m_game.back();
    m_game.untilGone("prize0");
    m_game.tap("main_button");
    untilTowerState(m_game, TowerState::EnemySelect);
}

TEST_F(TowerEntry, CoinsBoughtForAFloorAreSpentOnlyByTheNextPress) {
    const Shopper shopper(m_game);
    const ProductInfo pack = shop().getScList().front();
    setPurse(0, 2 * static_cast<int>(pack.price));
    showTower(m_game, "forest");
    m_game.tap("main_button");
    shopper.untilPopup(Popup::Type::InsufficientCoins);
    m_game.back();
    shopper.untilPopup(Popup::Type::None);

    m_game.tap("main_button");
    shopper.tapPack(pack);
    shopper.untilPopup(Popup::Type::None);
    EXPECT_EQ(player().getCurrentFloor(), Towers::NO_FLOOR);
    EXPECT_EQ(shopper.textOf("sc_amount_label"), Utils::formatNumber(pack.amount));

    m_game.tap("addScBtn");
    shopper.tapPack(pack);
    shopper.untilPopup(Popup::Type::None);
    EXPECT_EQ(shopper.textOf("sc_amount_label"), Utils::formatNumber(2 * pack.amount));

    m_game.tap("main_button");
    untilTowerState(m_game, TowerState::EnemySelect);
    EXPECT_EQ(coins(), 2 * pack.amount - TowerData::read("forest").floors[0].cost);
}

TEST_F(TowerEntry, TheLockedNoticeSetsItsOutlinedMessageAsTightAsPlainText) {
    ZVApp::layerManager()->showPopupNotification(Popup::Type::TowerLocked, {}, engine::Value("water,20"));
    m_game.until("opens after Zone 20");
    EXPECT_LE(outlineSpread(dynamic_cast<engine::Label&>(*m_game.find("opens after Zone 20"))).width, 1);
}

// Every word of the notice is in white, the ink or a stop of the look's ramps.
TEST_F(TowerEntry, TheLockedNoticeWritesInTheLooksColours) {
    ZVApp::layerManager()->showPopupNotification(Popup::Type::TowerLocked, {}, engine::Value("water,20"));
    m_game.until("opens after Zone 20");
    const std::vector<std::string> look = {
        "ffffff", "1b1226", "3a2416", "fff1b0", "f2bd45", "a8681c", "b9c7d8", "62718c", "5a3a2a", "33201c", "fbf0d4",
        "e6cd9c", "3a2a58", "1d1533", "b6f06a", "4ea832", "2d7426", "bfeaff", "4aa5f0", "2554b0", "ff9a7a", "e0392f",
        "8e1a22", "fff0a0", "ff9330", "c22a1c", "f3c4ff", "b05cf0", "5a28a8", "2f8a5a", "14503c", "08231f"};
    int words = 0;
    const std::function<void(const engine::Node*)> check = [&](const engine::Node* node) {
        if (const auto* label = dynamic_cast<const engine::Label*>(node); label && !label->getString().empty()) {
            ++words;
            const engine::Color3B colour = label->getColor();
            char hex[8];
            std::snprintf(hex, sizeof hex, "%02x%02x%02x", colour.r, colour.g, colour.b);
            EXPECT_NE(std::ranges::find(look, hex), look.end()) << label->getString() << ": " << hex;
        }
        for (const engine::Node* child : node->getChildren())
            check(child);
    };
    check(m_game.find<TowerLockedPopup>());
    EXPECT_GE(words, 3) << "the title, the message and the line that says how to close it";
}

TEST_F(TowerEntry, TheLockedNoticeClosesAtATapOnItsCloseMarkOnceItHasSettled) {
    std::vector<int> results;
    ZVApp::layerManager()->showPopupNotification(
        Popup::Type::TowerLocked, [&results](int result) { results.push_back(result); }, engine::Value("water,20"));
    m_game.until("opens after Zone 20");
    const engine::Node* mark = m_game.find("closeMark");
    ASSERT_NE(mark, nullptr);
    const engine::Vec2 point = mark->convertToWorldSpaceAR({});

    m_game.tap(point);
    m_game.wait(0.8);
    EXPECT_TRUE(results.empty()) << "a tap in the first half second does nothing";
    EXPECT_EQ(ZVApp::layerManager()->currentPopupType(), Popup::Type::TowerLocked);
    // Still before the notice would close by itself.
    m_game.tap(point);
    m_game.wait(1);
    EXPECT_EQ(results, std::vector<int>{Popup::NO_CHOICE});
    m_game.wait(2);
    EXPECT_EQ(results.size(), 1U) << "the timer reports nothing after the tap";
}

// Escape is the back key. Each press does one thing: while the notice shows it is the notice's alone, and only a press
// after the notice has gone asks whether to quit.
TEST_F(TowerEntry, EachBackKeyOnTheLockedNoticeDoesOneThing) {
    constexpr const char* EXIT_QUESTION = "Would you like to exit?";
    std::vector<int> results;
    ZVApp::layerManager()->showPopupNotification(
        Popup::Type::TowerLocked, [&results](int result) { results.push_back(result); }, engine::Value("water,20"));
    m_game.until("opens after Zone 20");

    m_game.back();
    m_game.wait(0.3);
    EXPECT_TRUE(results.empty()) << "in the first half second the back key does nothing, as a tap does";
    EXPECT_FALSE(m_game.sees(EXIT_QUESTION));

    m_game.wait(0.4);
    m_game.back();
    m_game.wait(0.6);
    EXPECT_EQ(results, std::vector<int>{Popup::NO_CHOICE});
    EXPECT_FALSE(m_game.sees(EXIT_QUESTION)) << "the press that closed the notice asked to quit too";
    m_game.wait(2);
    EXPECT_EQ(results.size(), 1U);
    EXPECT_FALSE(m_game.sees(EXIT_QUESTION));

    m_game.back();
    m_game.until(EXIT_QUESTION, 1);
}

// The world map gives the HUD's event button its event again on every visit; its title stays on the button.
TEST(TowerEntryEarly, TheEventButtonsTitleStaysInPlaceVisitAfterVisit) {
    Session game({.profile = Profile::Early});
    game.boot();
    game.until("Storm the Towers");
    const auto titleY = [&game] { return game.find("event_name")->convertToWorldSpaceAR({}).y; };
    const float first = titleY();
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    for (int visit = 0; visit < 3; ++visit)
        ASSERT_TRUE(hud->initEventTimer());
    EXPECT_FLOAT_EQ(titleY(), first);
}

TEST(TowerEntryEarly, TheEventButtonNamesTheFirstTowerWhereverTheMapWasScrolled) {
    Session game({.profile = Profile::Early});
    game.boot();
    // Far up the map only the later worlds' icons are kept, none of which can be reached yet.
    game.until(
        [&game] {
            game.drag({320, 900}, {320, 300}, 0.5);
            return game.find("tower_chaos") && !game.find("tower_forest");
        },
        "the map to leave the first world behind");
    game.wait(1);
    game.tap("main_button");
    game.until("opens after Zone 7");
    EXPECT_EQ(ZVApp::layerManager()->currentPopupType(), Popup::Type::TowerLocked);
    const auto* message = dynamic_cast<const engine::Label*>(game.find("opens after Zone 7"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), "Thornwood Tower\nopens after Zone 7");
}

// SWAP lays the shop over the map, and closing it uncovers the same map: its notices must still be heard, or a tap on
// the event button showed nothing and left every zone and tower on the map deaf until the next screen.
TEST(TowerEntryEarly, TheMapAnswersAfterTheSwapPageOverItCloses) {
    Session game({.profile = Profile::Early});
    game.boot();
    game.until("Storm the Towers");
    game.tap("launchButton");
    game.tap("SWAP");
    game.until([] { return ZVApp::layerManager()->isTopLayer(ZVLayerType::Shop); }, "the swap page");
    game.tap("closeBtn");
    game.until([] { return ZVApp::layerManager()->isTopLayer(ZVLayerType::WorldMap); }, "the map to come back");
    // The map greets the player again, with the day's bonus and its like.
    game.until(
        [&game] {
            if (ZVApp::layerManager()->isShowingPopup())
                game.back();
            game.wait(2);
            return !ZVApp::layerManager()->isShowingPopup();
        },
        "the map's greetings to pass");

    game.tap("main_button");
    game.until("opens after Zone 7");
    game.back();
    Shopper(game).untilPopup(Popup::Type::None);
    const auto& map = *game.find<WorldMapLayer>()->getWorldMap();
    EXPECT_FALSE(map.getZoneIconForZoneId(player().getMaxZone())->getButton()->getIgnoringTouches());
    game.wait(1);
    game.tap("main_button");
    game.until("opens after Zone 7");
}

const ZVParticleNode* sparklesUnder(const engine::Node* node) {
    for (const engine::Node* child : node ? node->getChildren() : std::vector<engine::Node*>{}) {
        if (const auto* found = dynamic_cast<const ZVParticleNode*>(child))
            return found;
        if (const ZVParticleNode* found = sparklesUnder(child))
            return found;
    }
    return nullptr;
}

/// Where a node's own origin is drawn, and the middle of the picture that the sparkles stand about.
engine::Vec2 originInWorld(const engine::Node& node) {
    return node.convertToWorldSpace(engine::Vec2::ZERO);
}

engine::Vec2 middleInWorld(const engine::Node& node) {
    return node.convertToWorldSpace(node.getContentSize() / 2);
}

// The grand prize's sparkles twinkle about the prize, and not round its lower left corner, where they strayed over
// the caption under it; the shop's pages show a weapon's sparkles about its picture in the same way.
TEST_F(TowerEntry, APrizesSparklesStandAboutItsPicture) {
    prepareTower(m_game, "forest");
    showPopup(m_game, Popup::Type::Tower, "forest");
    m_game.wait(1);
    const ZVParticleNode* sparkles = sparklesUnder(m_game.find("weaponImageNode"));
    ASSERT_NE(sparkles, nullptr);
    const engine::Vec2 middle = middleInWorld(*sparkles->getParent());
    EXPECT_LT(originInWorld(*sparkles).distance(middle), 2) << "the sparkles stand off the prize";
    m_game.back();
    Shopper(m_game).untilPopup(Popup::Type::None);

    showPopup(m_game, Popup::Type::ItemInfo, engine::Value("weapon,Weapon27"));
    m_game.wait(1);
    const ZVParticleNode* shown = sparklesUnder(m_game.find("itemImageAnchor"));
    ASSERT_NE(shown, nullptr);
    const engine::Node* picture = nullptr;
    for (const engine::Node* sibling : shown->getParent()->getChildren()) {
        if (dynamic_cast<const engine::Sprite*>(sibling) && sibling->getContentSize().width > 100)
            picture = sibling;
    }
    ASSERT_NE(picture, nullptr);
    EXPECT_LT(originInWorld(*shown).distance(middleInWorld(*picture)), 2) << "the sparkles stand off the weapon";
}

} // namespace
