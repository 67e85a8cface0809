// The player's tray holds its cards, its bonus slot and its portrait inside its frame on every screen height, and
// each tray its effects.

#include "battle/BattleManager.h"
#include "battle/combatant/CharacterData.h"
#include "battle/spells/StatusEffect.h"
#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "battleui/BattleInfo.h"
#include "battleui/BattleLayer.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "data/PlayerData.h"
#include "data/content/ZVLookup.h"
#include "drive/Arena.h"
#include "drive/BattleBot.h"
#include "drive/Sight.h"
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/popups/NotificationBubble.h"
#include "shell/widgets/ZVControlButton.h"
#include "shell/widgets/ZVSpriteHole.h"
#include "tests/support/Ancestry.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialLayerBlocker.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// The frame's lower edge (ink, gold and ink again) stands this high above the screen's foot; its sides are as wide.
constexpr float FRAME_EDGE = 18;
/// The frame's upper edge ends this far below the top of the rail that draws it.
constexpr float UPPER_EDGE = 14;
/// A tip of the battle stands just above the player's frame, not adrift on the board.
constexpr float MOST_ABOVE_THE_FRAME = 40;

Rect onScreen(const Node* node) {
    return node->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, node->getContentSize()));
}

class TrayOnAScreen : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        game.boot();
        drive::startBattle(game, {.monster = "mob_wolf_forest"});
        game.untilScreenSettles();
        battle = game.find<BattleLayer>();
        game.until(
            [this] {
                return battle->getBattleManager()->getBattleState() == BattleManager::BattleState::WaitingForInput;
            },
            "the player's turn");
        tray = battle->getPlayerTray()->getTrayUI();
    }

    /// What of the tray lies over its frame's edges or off the screen.
    std::vector<std::string> overTheFrame(const std::vector<std::pair<std::string, const Node*>>& parts) const {
        const float width = battle->getContentSize().width;
        std::vector<std::string> over;
        for (const auto& [name, node] : parts) {
            const Rect box = onScreen(node);
            if (box.getMinY() < FRAME_EDGE || box.getMinX() < FRAME_EDGE || box.getMaxX() > width - FRAME_EDGE)
                over.push_back(name + " from (" + std::to_string(int(box.getMinX())) + ", " +
                               std::to_string(int(box.getMinY())) + ") to x " + std::to_string(int(box.getMaxX())));
        }
        return over;
    }

    drive::Session game{{.profile = drive::Profile::Middle, .size = desktop::PixelSize{640, GetParam()}}};
    BattleLayer* battle = nullptr;
    TrayUI* tray = nullptr;
};

TEST_P(TrayOnAScreen, HoldsItsCardsSlotsAndPortraitInsideItsFrame) {
    std::vector<std::pair<std::string, const Node*>> parts;
    for (const auto& [name, slot] : tray->getCardBackgroundSpriteData())
        parts.emplace_back(name, slot.get());
    parts.emplace_back("the bonus slot", tray->getBonusCardButtonData().get());
    const Node* portrait = tray->getCharacterContainerNode()->getChildByTag(TrayUI::CHARACTER_SPRITE_TAG);
    ASSERT_NE(portrait, nullptr);
    parts.emplace_back("the portrait", portrait);
    const CardManager::Cards hand = battle->getCardManager()->getHand(Source::Player1);
    ASSERT_FALSE(hand.empty());
    for (const Card* card : hand)
        parts.emplace_back("a hand card", card);
    EXPECT_EQ(overTheFrame(parts), std::vector<std::string>());
}

TEST_P(TrayOnAScreen, KeepsTheBonusCountOffThePlusOfItsSlot) {
    const auto* button = static_cast<const ZVControlButton*>(tray->getBonusCardButtonData().get());
    const Node* plus = button->getTitleLabelForState(ControlButton::State::Normal);
    ASSERT_NE(plus, nullptr);
    const Node* bubble = tray->getNotificationBubble();
    ASSERT_NE(bubble, nullptr);
    const drive::Sight sight;
    int seen = 0;
    for (const drive::SeenNode& part : sight.nodes()) {
        if (!isWithin(part.node.get(), [bubble](const Node* above) { return above == bubble; }))
            continue;
        ++seen;
        EXPECT_FALSE(part.rectangle.intersectsRect(onScreen(plus))) << part.describe();
    }
    EXPECT_GT(seen, 0) << "no count shows";
}

std::string describe(const Rect& box) {
    return "(" + std::to_string(int(box.getMinX())) + ", " + std::to_string(int(box.getMinY())) + ") to (" +
           std::to_string(int(box.getMaxX())) + ", " + std::to_string(int(box.getMaxY())) + ")";
}

// Each tray's row of effects, four of them at once, stands inside the tray's frame at the end of the health's row,
// clear of the gauges, the cards and the words: the row keeps to the room it has. (On a short screen the player's row
// meets the top of the portrait's ring, whose box reaches higher than the ring does.)
TEST_P(TrayOnAScreen, ShowsItsEffectsInsideItsFrameAndClearOfTheRest) {
    const float width = battle->getContentSize().width;
    const float height = battle->getContentSize().height;
    for (CharacterTray* side : {battle->getPlayerTray(), battle->getOpponentTray()}) {
        for (const char* name : {"Burn", "Poison", "Paralysis", "Bleed"}) {
            const auto effect = StatusEffect::parse(ZVApp::getPathForType(name, ZVLookup::Type::Effects));
            side->getCharacterData()->addStatusEffect(effect.get());
        }
        side->synchronizeStatusEffects();
    }
    game.wait(3);

    for (CharacterTray* side : {battle->getPlayerTray(), battle->getOpponentTray()}) {
        const TrayUI* ui = side->getTrayUI();
        const bool upper = side == battle->getOpponentTray();
        SCOPED_TRACE(upper ? "the monster's tray" : "the player's tray");
        const Node* row = ui->getStatusEffectsNodeData().get();
        ASSERT_NE(row, nullptr);
        std::vector<Rect> icons;
        for (const Node* child : row->getChildren()) {
            if (dynamic_cast<const Sprite*>(child))
                icons.push_back(row->getNodeToWorldTransform().apply(child->getBoundingBox()));
        }
        ASSERT_EQ(icons.size(), 4u);

        std::vector<std::pair<std::string, const Node*>> others = {{"the health", ui->getHealthNodeData().get()},
                                                                   {"the shield", ui->getRootNode("m_defenseRootNode")},
                                                                   {"the name", ui->getNameLabel()}};
        for (const auto& [name, slot] : ui->getCardBackgroundSpriteData())
            others.emplace_back(name, slot.get());
        const Rect frame = onScreen(ui->getFrameEdgeData().get());
        // The player's frame edge runs along the tray's top, the monster's along its foot.
        const float top = upper ? height - UPPER_EDGE : frame.getMaxY() - UPPER_EDGE;
        const float foot = upper ? frame.getMaxY() : FRAME_EDGE;
        for (const Rect& icon : icons) {
            const std::string where = "an effect from " + describe(icon);
            EXPECT_LE(icon.getMaxY(), top) << where << " over the frame's upper edge at " << top;
            EXPECT_GE(icon.getMinY(), foot) << where << " over the frame's lower edge at " << foot;
            EXPECT_LE(icon.getMaxX(), width - FRAME_EDGE) << where;
            for (const auto& [name, node] : others) {
                if (!node || !node->isVisible())
                    continue;
                // Edges that meet are not yet one over the other.
                const Rect common = icon.intersection(onScreen(node));
                EXPECT_FALSE(common.size.width > 1 && common.size.height > 1)
                    << where << " over " << name << " at " << describe(onScreen(node));
            }
        }
    }
}

// The heart at the head of the health bar stands clear of the shield's well beside it, and so does the light that
// the revive lesson throws on the health, a tenth wider than the bar and reaching out to its left.
TEST_P(TrayOnAScreen, KeepsTheHeartAndTheReviveLessonsLightOffTheShield) {
    const Rect shield = onScreen(tray->getRootNode("m_defenseRootNode"));
    const Node* heart = tray->getHealthNodeData()->getChildByName("heart");
    ASSERT_NE(heart, nullptr);
    EXPECT_LE(shield.getMaxX(), onScreen(heart).getMinX())
        << "the heart at " << describe(onScreen(heart)) << " over the shield at " << describe(shield);

    drive::BattleBot bot(game);
    bot.self().getCharacterData()->setHealth(1);
    while (bot.awaitTurn())
        bot.pass();
    game.until(ZVApp::stringForKey("banner_defeat"));
    ZVApp::playerData()->setTutorialReviveFlow(true);
    game.tap("m_reviveButton");
    game.until("half of your health");
    const Rect light = LessonOverlay::layer()->getBlocker()->getSpriteHole()->getHole();
    EXPECT_LE(shield.getMaxX(), light.getMinX())
        << "the light at " << describe(light) << " over the shield at " << describe(shield);
}

// A tip of the battle, such as the wild card's, shows on a plate just above the player's tray and clear of its frame,
// which a tall screen raises.
TEST_P(TrayOnAScreen, ShowsABattleTipClearAboveItsFrame) {
    battle->showBattleInfo(ZVApp::stringForKey("battleinfo_wild_card"));
    game.wait(0.5);
    const auto* tip = game.find<BattleInfo>();
    ASSERT_NE(tip, nullptr);
    const Node* plate = nullptr;
    for (const Node* child : tip->getChildren())
        for (const Node* part : child->getChildren())
            if (!plate && part->getContentSize().height > 0)
                plate = part;
    ASSERT_NE(plate, nullptr);
    const Rect tipBox = onScreen(plate);
    const Rect frame = onScreen(tray->getFrameEdgeData().get());
    EXPECT_GE(tipBox.getMinY(), frame.getMaxY())
        << "the tip at " << describe(tipBox) << " over the frame's edge at " << describe(frame);
    EXPECT_LE(tipBox.getMinY() - frame.getMaxY(), MOST_ABOVE_THE_FRAME) << "the tip adrift at " << describe(tipBox);
}

// The tip lies on the board's lowest row, which the opening leaves empty, on a short screen too: it hides no card of
// the rows above.
TEST_P(TrayOnAScreen, ShowsABattleTipOverNoCardOfTheBoard) {
    battle->showBattleInfo(ZVApp::stringForKey("battleinfo_wild_card"));
    game.wait(0.5);
    const auto* tip = game.find<BattleInfo>();
    ASSERT_NE(tip, nullptr);
    Rect tipBox;
    for (const Node* child : tip->getChildren())
        for (const Node* part : child->getChildren())
            if (tipBox.size.height <= 0 && part->getContentSize().height > 0)
                tipBox = onScreen(part);
    ASSERT_GT(tipBox.size.height, 0);
    const CardManager::Cards board = battle->getCardManager()->getBoardContents();
    ASSERT_FALSE(board.empty());
    for (const Card* card : board) {
        if (!card)
            continue;
        const Rect common = tipBox.intersection(onScreen(card));
        EXPECT_FALSE(common.size.width > 1 && common.size.height > 1)
            << "the tip at " << describe(tipBox) << " over a card at " << describe(onScreen(card));
    }
}

INSTANTIATE_TEST_SUITE_P(Screen, TrayOnAScreen, testing::Values(853, 960, 1136));

} // namespace

// While the tray comes in, its frame's edge zooms in from five times its size; the health and shield on that edge
// must not zoom with it, or the numbers sweep across the board drawn huge.
TEST(TrayOpening, BringsItsHealthAndShieldInAtTheirOwnSize) {
    drive::Session game{{.profile = drive::Profile::Middle, .size = desktop::PixelSize{640, 960}}};
    game.boot();
    drive::startBattle(game, {.monster = "mob_wolf_forest"});
    float widest = 0;
    game.until(
        [&] {
            const auto* battle = game.find<BattleLayer>();
            if (!battle || !battle->getPlayerTray())
                return false;
            const TrayUI* ui = battle->getPlayerTray()->getTrayUI();
            for (const Node* part : {ui->getHealthNodeData().get(), ui->getRootNode("m_defenseRootNode")})
                if (part && part->isVisible())
                    widest = std::max(widest, onScreen(part).size.width / part->getContentSize().width);
            return battle->getBattleManager()->getBattleState() == BattleManager::BattleState::WaitingForInput;
        },
        "the player's turn");
    EXPECT_LE(widest, 1.01f) << "the health or the shield was drawn " << widest << " times its width";
}
