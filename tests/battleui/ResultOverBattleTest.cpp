// The result's panels and the boss's banner stand over the battle. Under the panels' shade the battle stays whole; what
// the banner's edge would cut makes way while it stands, and comes back when it goes.

#include "battle/BattleManager.h"
#include "battleui/BattleLayer.h"
#include "battleui/BossIntro.h"
#include "battleui/SidebarUI.h"
#include "battleui/result/BattleResult.h"
#include "battleui/tray/CharacterTray.h"
#include "drive/Arena.h"
#include "drive/OpaquePart.h"
#include "drive/Sight.h"
#include "drive/TextCover.h"
#include "engine/Engine.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tests/support/Ancestry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace engine;

namespace {

bool isOfBattle(const Node* node) {
    const auto overlay = [](const Node* above) {
        return dynamic_cast<const BattleResult*>(above) || dynamic_cast<const BossIntro*>(above);
    };
    return isWithin<BattleLayer>(node) && !isWithin(node, overlay);
}

/// Everything of the battle that is drawn and not hidden, by its kind, name and text: its cards, the trays' portraits,
/// gauges and numbers, the round and turn, the side bars.
std::vector<std::string> battleDrawn() {
    std::vector<std::string> drawn;
    const drive::Sight sight;
    for (const drive::SeenNode& seen : sight.nodes()) {
        const Node* node = seen.node.get();
        const bool draws = dynamic_cast<const HasTexture*>(node) || dynamic_cast<const Scale9Sprite*>(node) ||
                           dynamic_cast<const HasText*>(node);
        if (draws && isOfBattle(node))
            drawn.push_back(seen.kind() + ' ' + seen.name() + " \"" + seen.text + '"');
    }
    std::ranges::sort(drawn);
    return drawn;
}

/// What `after` lacks of `before`.
std::vector<std::string> gone(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::vector<std::string> missing;
    std::ranges::set_difference(before, after, std::back_inserter(missing));
    return missing;
}

class ResultOverBattle : public testing::TestWithParam<int> {
protected:
    void SetUp() override { game.boot(); }

    void open(const std::string& monster = "mob_wolf_forest") {
        drive::startBattle(game, {.monster = monster});
        game.untilScreenSettles();
        battle = game.find<BattleLayer>();
        game.until([this] { return isWaiting(); }, "the player's turn");
    }

    bool isWaiting() const {
        return battle->getBattleManager()->getBattleState() == BattleManager::BattleState::WaitingForInput;
    }

    BattleResult* addResult() {
        constexpr int ABOVE_THE_BATTLE = 5000;
        BattleResult* result = BattleResult::create(battle->getOpponentTray()->getCharacterData(), &settings);
        battle->addChild(result, ABOVE_THE_BATTLE);
        return result;
    }

    /// Where the boss's banner stands once it has come to rest.
    Rect bossBannerAtRest() {
        constexpr double BANNER_AT_REST_SECONDS = 0.8;
        drive::startBattle(game, {.monster = "boss_briar_forest"});
        // Its holders come last and are shown when it plays; the banner's holder comes before the boss's.
        const auto playing = [this] {
            const BossIntro* intro = game.find<BossIntro>();
            return intro && intro->getChildren().back()->isVisible();
        };
        game.until(playing, "the boss's banner");
        game.wait(BANNER_AT_REST_SECONDS);
        const std::vector<Node*> parts = game.find<BossIntro>()->getChildren();
        const Node* banner = parts[parts.size() - 2]->getChildren().front();
        return banner->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, banner->getContentSize()));
    }

    drive::Session game{{.profile = drive::Profile::Middle, .size = desktop::PixelSize{640, GetParam()}}};
    BattleLayer* battle = nullptr;
    BattleSettings settings;
};

constexpr double PANEL_IN_SECONDS = 1.5;

// Each panel's shade dims the battle, which stays whole under it: no bare card slot or empty portrait well beside the
// panel reads as if the monster held nothing.
TEST_P(ResultOverBattle, KeepsTheBattleWholeUnderEachPanel) {
    open();
    const std::vector<std::string> before = battleDrawn();
    ASSERT_TRUE(game.sees("Round 1"));
    BattleResult* result = addResult();
    result->showBattleWin(1200, 35, false);
    game.wait(PANEL_IN_SECONDS + 2);
    EXPECT_EQ(gone(before, battleDrawn()), std::vector<std::string>()) << "under the victory";

    result->showBattleLoss(true);
    game.wait(PANEL_IN_SECONDS);
    EXPECT_EQ(gone(before, battleDrawn()), std::vector<std::string>()) << "under the revive offer";
    game.tap("m_forfeitButton");
    game.wait(PANEL_IN_SECONDS);
    EXPECT_EQ(gone(before, battleDrawn()), std::vector<std::string>()) << "under the forfeit question";
}

/// The defeat's ribbon covers the monster's name whole or stands clear below it, where on the tallest screen its top
/// ran through the name's foot.
TEST_P(ResultOverBattle, TheDefeatsRibbonLeavesTheMonstersNameWhole) {
    open();
    ASSERT_TRUE(game.sees("Grey Prowler"));
    addResult()->showBattleLoss(true);
    game.wait(PANEL_IN_SECONDS);
    for (const drive::CoveredText& cut : drive::findCutText(drive::UnderShade::LookedAt)) {
        EXPECT_FALSE(isOfBattle(cut.text.node.get()) && cut.text.name() == "m_name") << cut.describe();
    }
}

TEST_P(ResultOverBattle, GoesOnWithTheBattleWholeWhenTheForfeitIsCancelled) {
    open();
    const std::vector<std::string> before = battleDrawn();
    battle->getBattleManager()->forfeit();
    game.until([this] { return game.find<BattleResult>() != nullptr; }, "the forfeit question");
    game.wait(PANEL_IN_SECONDS);
    EXPECT_EQ(gone(before, battleDrawn()), std::vector<std::string>());

    game.tap("m_cancelButton");
    game.wait(PANEL_IN_SECONDS);
    ASSERT_TRUE(isWaiting());
    EXPECT_EQ(gone(before, battleDrawn()), std::vector<std::string>());
    EXPECT_TRUE(battle->getPlayerTray()->getSidebarUI()->getPassButton()->isVisible());
}

TEST_P(ResultOverBattle, LetsThePassButtonMakeWayWhileTheBossBannerCutsIt) {
    const Rect bannerBox = bossBannerAtRest();
    const Node* pass = game.find<BattleLayer>()->getPlayerTray()->getSidebarUI()->getPassButton();
    const Rect passBox = pass->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, pass->getContentSize()));
    const Rect under = passBox.intersection(bannerBox);
    const bool cut = under.size.width > 0 && under.size.height > 0 && under != passBox;
    EXPECT_FALSE(cut && pass->isVisible()) << "the banner cuts it";

    game.until([this] { return game.find<BossIntro>() == nullptr; }, "the end of the entrance");
    EXPECT_TRUE(pass->isVisible());
}

TEST_P(ResultOverBattle, TheBossBannerEndsShortOfTheSideBars) {
    const Rect bannerBox = bossBannerAtRest();
    std::vector<std::string> under;
    const drive::Sight sight;
    for (const drive::SeenNode& seen : sight.nodes()) {
        const Rect shared = seen.rectangle.intersection(bannerBox);
        const Node* node = seen.node.get();
        const bool drawn = dynamic_cast<const HasTexture*>(node) || dynamic_cast<const Scale9Sprite*>(node);
        if (drawn && node->getDisplayedOpacity() > 0 && isWithin<SidebarUI>(node) && shared.size.width > 1 &&
            shared.size.height > 1)
            under.push_back(seen.describe());
    }
    EXPECT_EQ(under, std::vector<std::string>());
}

/// Even at their largest while they stand, the victory's and the defeat's banners end short of the spell buttons on
/// either side of the board, where their ribbons' tails lay over the third button's ring.
TEST_P(ResultOverBattle, TheResultBannersEndShortOfTheSideBars) {
    constexpr double BANNER_AT_ITS_LARGEST_SECONDS = 1.0;
    open();
    for (const char* file : {"textures/banner_victory.png", "textures/banner_defeat.png"}) {
        Sprite* banner = Sprite::create(file);
        ASSERT_TRUE(banner) << file;
        ZVApp::layerManager()->showCustomBattleBannerResultNotification(banner, "", "WORD", {Color3B::WHITE}, {0}, 0,
                                                                        0);
        game.wait(BANNER_AT_ITS_LARGEST_SECONDS);
        const Rect box = banner->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, banner->getContentSize()));
        const std::optional<drive::OpaquePart> drawn = drive::OpaquePart::of(*banner, box);
        ASSERT_TRUE(drawn) << "drawn without a GL context";
        std::vector<std::string> under;
        const drive::Sight sight;
        for (const drive::SeenNode& seen : sight.nodes()) {
            const Rect shared = seen.rectangle.intersection(drawn->bounds());
            const Node* node = seen.node.get();
            const bool pictured = dynamic_cast<const HasTexture*>(node) || dynamic_cast<const Scale9Sprite*>(node);
            if (pictured && node->getDisplayedOpacity() > 0 && isWithin<SidebarUI>(node) && shared.size.width > 1 &&
                shared.size.height > 1)
                under.push_back(seen.describe());
        }
        EXPECT_EQ(under, std::vector<std::string>()) << file;
        // It leaves in an eighth of a second, before the next one comes.
        game.wait(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Screen, ResultOverBattle, testing::Values(853, 960, 1136));

} // namespace
