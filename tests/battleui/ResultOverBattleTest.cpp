// The result's panels and the boss's banner stand over the battle; what of the battle their edges would cut makes way
// while they stand, and comes back when they go.

#include "battle/BattleManager.h"
#include "battle/table/Card.h"
#include "battleui/BattleLayer.h"
#include "battleui/BossIntro.h"
#include "battleui/SidebarUI.h"
#include "battleui/result/BattleResult.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "drive/Arena.h"
#include "drive/Sight.h"
#include "drive/TextCover.h"
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "tests/support/Ancestry.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

bool isOfBattle(const Node* node) {
    const auto overlay = [](const Node* above) {
        return dynamic_cast<const BattleResult*>(above) || dynamic_cast<const BossIntro*>(above);
    };
    return isWithin<BattleLayer>(node) && !isWithin(node, overlay);
}

/// The battle's words that some letters of show beside a cover while others lie under it, and its cards that a panel
/// or ribbon of the overlay covers in part.
std::vector<std::string> cutWordsOfTheBattle() {
    std::vector<std::string> cut;
    // The battle makes way under its result's shade by its own choice.
    for (const drive::CoveredText& found : drive::findCutText(drive::UnderShade::LookedAt)) {
        if (isOfBattle(found.text.node))
            cut.push_back(found.describe());
    }
    const drive::Sight sight;
    std::vector<Rect> frames;
    for (const drive::SeenNode& seen : sight.nodes()) {
        if (dynamic_cast<const Scale9Sprite*>(seen.node.get()) && !isOfBattle(seen.node) &&
            isWithin<BattleResult>(seen.node))
            frames.push_back(seen.rectangle);
    }
    for (const drive::SeenNode& seen : sight.nodes()) {
        if (!dynamic_cast<const Card*>(seen.node.get()) || !isOfBattle(seen.node))
            continue;
        const Rect& card = seen.rectangle;
        const auto holds = [&card](const Rect& frame) {
            return frame.getMinX() <= card.getMinX() && frame.getMaxX() >= card.getMaxX() &&
                   frame.getMinY() <= card.getMinY() && frame.getMaxY() >= card.getMaxY();
        };
        const auto overlaps = [&card](const Rect& frame) { return card.intersectsRect(frame); };
        if (std::ranges::any_of(frames, overlaps) && !std::ranges::any_of(frames, holds))
            cut.push_back("the card " + seen.describe());
    }
    return cut;
}

bool isDrawn(const Node* node) {
    return dynamic_cast<const HasTexture*>(node) || dynamic_cast<const Scale9Sprite*>(node) ||
           dynamic_cast<const HasText*>(node);
}

/// The trays' gauges and portraits that a panel of the result tucks under it by more than their rims while the rest
/// of them shows beside it: an empty well or a ring peeking out.
std::vector<std::string> traysPartsCutBesideAPanel(const BattleLayer* battle) {
    // A gauge's rim may slip under a panel's edge this far and still read whole.
    constexpr float RIM = 8;
    const drive::Sight sight;
    const Size screen = Director::getInstance()->getWinSize();
    std::vector<Rect> covers;
    for (const drive::SeenNode& seen : sight.nodes()) {
        const Rect& box = seen.rectangle;
        const bool shade = box.size.width >= screen.width && box.size.height >= screen.height;
        if (isDrawn(seen.node.get()) && seen.isOnScreen() && !shade && isWithin<BattleResult>(seen.node))
            covers.push_back(box);
    }
    std::vector<std::string> cut;
    for (const CharacterTray* side : {battle->getPlayerTray(), battle->getOpponentTray()}) {
        const TrayUI* tray = side->getTrayUI();
        const std::pair<std::string, const Node*> parts[] = {{"health", tray->getHealthNodeData().get()},
                                                             {"shield", tray->getRootNode("m_defenseRootNode")},
                                                             {"portrait", tray->getCharacterContainerNode()}};
        for (const auto& [name, part] : parts) {
            Rect reach;
            for (const drive::SeenNode& seen : sight.nodes()) {
                if (isDrawn(seen.node.get()) && seen.isOnScreen() &&
                    isWithin(seen.node.get(), [part](const Node* n) { return n == part; }))
                    reach = reach.size.width > 0 ? reach.unionWithRect(seen.rectangle) : seen.rectangle;
            }
            if (reach.size.width <= 0)
                continue;
            const auto holds = [&reach](const Rect& cover) {
                return cover.getMinX() <= reach.getMinX() && cover.getMaxX() >= reach.getMaxX() &&
                       cover.getMinY() <= reach.getMinY() && cover.getMaxY() >= reach.getMaxY();
            };
            const auto tucks = [&reach](const Rect& cover) {
                const Rect under = cover.intersection(reach);
                return under.size.width > RIM && under.size.height > RIM;
            };
            if (!std::ranges::any_of(covers, holds) && std::ranges::any_of(covers, tucks))
                cut.push_back((side == battle->getPlayerTray() ? "the player's " : "the monster's ") + name);
        }
    }
    return cut;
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

TEST_P(ResultOverBattle, LeavesNoWordOfTheBattleCutBesideAPanel) {
    open();
    BattleResult* result = addResult();
    result->showBattleWin(1200, 35, false);
    game.wait(PANEL_IN_SECONDS + 2);
    EXPECT_EQ(cutWordsOfTheBattle(), std::vector<std::string>()) << "beside the victory";

    result->showBattleLoss(true);
    game.wait(PANEL_IN_SECONDS);
    EXPECT_EQ(cutWordsOfTheBattle(), std::vector<std::string>()) << "beside the revive offer";
    game.tap("m_forfeitButton");
    game.wait(PANEL_IN_SECONDS);
    EXPECT_EQ(cutWordsOfTheBattle(), std::vector<std::string>()) << "beside the forfeit question";
}

TEST_P(ResultOverBattle, LeavesNoGaugeOrPortraitOfTheTraysCutBesideAPanel) {
    open();
    BattleResult* result = addResult();
    result->showBattleWin(1200, 35, false);
    game.wait(PANEL_IN_SECONDS + 2);
    EXPECT_EQ(traysPartsCutBesideAPanel(battle), std::vector<std::string>()) << "beside the victory";

    result->showBattleLoss(true);
    game.wait(PANEL_IN_SECONDS);
    EXPECT_EQ(traysPartsCutBesideAPanel(battle), std::vector<std::string>()) << "beside the revive offer";
    game.tap("m_forfeitButton");
    game.wait(PANEL_IN_SECONDS);
    EXPECT_EQ(traysPartsCutBesideAPanel(battle), std::vector<std::string>()) << "beside the forfeit question";
}

TEST_P(ResultOverBattle, TheRoundAndItsTurnMakeWayTogether) {
    open();
    addResult()->showBattleWin(1200, 35, false);
    game.wait(PANEL_IN_SECONDS + 2);
    EXPECT_EQ(game.sees("Round 1"), game.sees("Turn 1/10"));
}

TEST_P(ResultOverBattle, GivesTheBattleItsWordsBackWhenTheForfeitIsCancelled) {
    open();
    ASSERT_TRUE(battle->getPlayerTray()->getSidebarUI()->getPassButton()->isVisible());
    battle->getBattleManager()->forfeit();
    game.until([this] { return game.find<BattleResult>() != nullptr; }, "the forfeit question");
    game.wait(PANEL_IN_SECONDS);
    EXPECT_EQ(cutWordsOfTheBattle(), std::vector<std::string>());

    game.tap("m_cancelButton");
    game.wait(PANEL_IN_SECONDS);
    ASSERT_TRUE(isWaiting());
    EXPECT_TRUE(game.sees("Round 1"));
    EXPECT_TRUE(game.sees("Turn 1/10"));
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

INSTANTIATE_TEST_SUITE_P(Screen, ResultOverBattle, testing::Values(853, 960, 1136));

} // namespace
