#include "tutorial/story/Story.h"
#include "battleui/BattleLayer.h"
#include "data/PlayerData.h"
#include "drive/Gallery.h"
#include "drive/Session.h"
#include "drive/TowerVisit.h"
#include "engine/Engine.h"
#include "engine/Host.h"
#include "engine/io/FileUtils.h"
#include "shell/Exports.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tests/support/TemporaryFolder.h"
#include "tutorial/story/StoryPlayer.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

class Stories : public testing::Test {
protected:
    static LayerManager& screens() { return *ZVApp::layerManager(); }

    /// Puts one story of the test's own in place of the game's.
    void author(const engine::ValueMap& entry) {
        std::filesystem::create_directory(content.path() + "plist");
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->writeToFile({{"Own", engine::ValueVector{entry}}}, content.path() + "plist/story.plist");
        files->addSearchPath(content.path(), true);
    }

    void untilStoryEnds() {
        game.until([] { return !screens().isTopLayer(ZVLayerType::Story); }, "the story's end");
        game.untilScreenSettles();
    }

    TemporaryFolder content;
    drive::Session game{{.profile = drive::Profile::Middle}};
};

class EveryStory : public Stories, public testing::WithParamInterface<int> {};
class EveryPrizeMovie : public Stories, public testing::WithParamInterface<const char*> {};

} // namespace

TEST_P(EveryStory, PlaysToItsEndAndOpensTheRightScreen) {
    const int index = GetParam();
    const bool beforeBoss = std::set{3, 6, 8, 9, 11}.contains(index);
    game.boot();
    ZVApp::playerData()->setCurrentZone(5);
    screens().replaceWithLayer(ZVLayerType::Story);
    screens().loadStory(index, beforeBoss ? new CharacterData("plist/characters/boss_titan_forest.plist") : nullptr);

    while (screens().isTopLayer(ZVLayerType::Story)) {
        game.until("Tap to Continue");
        index % 2 ? game.back() : game.tap("Tap to Continue");
    }
    EXPECT_EQ(screens().getTopLayerType(),
              beforeBoss || index == Story::Intro ? ZVLayerType::Battle : ZVLayerType::ZoneMap);
    EXPECT_GE(ZVApp::playerData()->getHighestVideoPlayed(), index);
    EXPECT_FALSE(game.sees("caption"));
    // The key that ends the story is the story's alone: it does not also ask whether to quit.
    game.untilScreenSettles();
    EXPECT_FALSE(game.sees("Would you like to exit?"));
    if (beforeBoss || index == Story::Intro) {
        // The battle is against the boss that waited, or the intro's first tutorial monster.
        const std::string opponent = beforeBoss ? "boss_titan_forest" : "npc_mob_tutorial_a_forest";
        const auto* battle = dynamic_cast<BattleLayer*>(screens().peekTopLayer());
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(battle->getOpponentData()->getLoadedFilePath(), "plist/characters/" + opponent + ".plist");
    }
}

INSTANTIATE_TEST_SUITE_P(Index, EveryStory, testing::Range<int>(Story::Intro, Story::PrizeMovie));

TEST_P(EveryPrizeMovie, ShowsEachPrizeInTurnAndGoesBackToTheTower) {
    game.boot();
    drive::showTower(game, "forest");
    const int highest = ZVApp::playerData()->getHighestVideoPlayed();
    const char* picture = "textures/story_hero.png";
    screens().loadGacha(GetParam(), {{picture, "Coins", 2500, 1}, {picture, "Sword", 1, 1}}, true);

    game.until("2,500");
    EXPECT_FALSE(game.sees("Sword"));
    game.until("Sword");
    EXPECT_FALSE(game.sees("2,500"));
    untilStoryEnds();
    EXPECT_EQ(screens().getTopLayerType(), ZVLayerType::Tower);
    EXPECT_EQ(ZVApp::playerData()->getHighestVideoPlayed(), std::max(highest, static_cast<int>(Story::PrizeMovie)));
    EXPECT_FALSE(game.sees("Sword"));
}

// The four chests of the towers, and whether the prize is a rare one.
INSTANTIATE_TEST_SUITE_P(Chest, EveryPrizeMovie,
                         testing::Values("GachaNormal", "GachaNormalRare", "GachaPremium", "GachaPremiumRare"));

TEST_F(Stories, ALoopingLastEntryEndsAfterItsPrizesAndLeavesNothingBehind) {
    game.boot();
    author({{"movie", "ChestOpens.mp4"}, {"loop", true}, {"tap_text_key", "btn_ok"}, {"tap_text_delay", 20000}});
    screens().loadGacha("Own", {{"textures/story_hero.png", "Sword", 1, 1}}, true);
    game.until("Sword");
    game.wait(8);
    ASSERT_TRUE(screens().isTopLayer(ZVLayerType::Story));

    game.tap(engine::Vec2(320, 480));
    untilStoryEnds();

    Java_jp_dravik_zvkrealm_ZVKActivity_movieDone(nullptr, nullptr);
    game.wait(25);
    EXPECT_FALSE(game.sees("prompt"));
    EXPECT_EQ(screens().getTopLayerType(), ZVLayerType::WorldMap);
}

TEST_F(Stories, AStoryAskedForWhileAnotherScreenComesInPlaysWhenItsScreenFollows) {
    game.boot();
    ZVApp::playerData()->setCurrentZone(5);
    screens().replaceWithLayer(ZVLayerType::Shop);
    ASSERT_FALSE(screens().canTransition());
    screens().replaceWithLayer(ZVLayerType::Story);
    EXPECT_TRUE(screens().loadStory(Story::WorldIntroForest, nullptr));

    game.until([] { return screens().isTopLayer(ZVLayerType::Story); }, "the story screen");
    while (screens().isTopLayer(ZVLayerType::Story)) {
        game.until("Tap to Continue");
        game.tap("Tap to Continue");
    }
    EXPECT_EQ(screens().getTopLayerType(), ZVLayerType::ZoneMap);
    EXPECT_GE(ZVApp::playerData()->getHighestVideoPlayed(), static_cast<int>(Story::WorldIntroForest));
}

TEST_F(Stories, APrizesShortCaptionStandsOnAPlateOfItsOwnSize) {
    game.boot();
    drive::showTower(game, "forest");
    screens().loadGacha("GachaNormal", {{"textures/story_hero.png", "", 2500, 1}}, true);
    game.until("2,500");
    const engine::Node* caption = game.find("2,500");
    const engine::Node* plate = caption->getParent();
    const auto box = [](const engine::Node* node) {
        return engine::Rect(node->convertToWorldSpace(engine::Vec2::ZERO), node->getBoundingBox().size);
    };
    // It was the whole story panel, 600 wide and 150 high.
    EXPECT_LT(box(plate).size.width, 300);
    EXPECT_LT(box(plate).size.height, 100);
    EXPECT_TRUE(box(plate).containsPoint(box(caption).getCenter()));
}

/// The sprite that shows that texture, or null.
const engine::Sprite* spriteShowing(const engine::Node* node, const engine::Texture* texture) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node); sprite && sprite->getTexture() == texture)
        return sprite;
    for (const engine::Node* child : node->getChildren()) {
        if (const engine::Sprite* found = spriteShowing(child, texture))
            return found;
    }
    return nullptr;
}

/// On the shortest screen the Ace of Spades that rises before the last battle leaves as much sky above it as the other
/// foes leave, all the way up and at its height, where its picture reached to within a unit of the screen's top.
TEST(StoryFoe, TheCardLeavesAShortScreensTopSkyAllTheWayUp) {
    constexpr float SHORT_SCREEN = 853;
    // Above the picture, which has a margin of its own around the card's face.
    constexpr float SKY = 30;
    const drive::Exhibit exhibit = drive::exhibitsMatching("story/whisper").front();
    drive::Session game(drive::optionsFor(exhibit, static_cast<int>(SHORT_SCREEN)));
    game.boot();
    ZVApp::layerManager()->replaceWithLayer(ZVLayerType::Story);
    ZVApp::layerManager()->loadStory(Story::PreBattleChaosBoss, nullptr);
    game.until("Tap to Continue");
    game.tap("Tap to Continue");
    const engine::Texture* face = engine::TextureCache::getInstance()->addImage("textures/story_ace_spades.png");
    ASSERT_NE(face, nullptr);
    float highest = 0;
    int seen = 0;
    for (double waited = 0; waited < 5; waited += 0.05) {
        game.wait(0.05);
        // The host draws the story's scenes above the game's.
        const engine::Sprite* card = spriteShowing(&engine::host::overlay(), face);
        if (!card)
            continue;
        ++seen;
        highest = std::max(highest, card->convertToWorldSpace(engine::Vec2(card->getContentSize())).y);
    }
    EXPECT_GT(seen, 0);
    EXPECT_LE(highest, SHORT_SCREEN - SKY) << highest;
}
