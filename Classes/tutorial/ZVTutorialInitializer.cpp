/*
 * Brings the player's data into the state that the current tutorial sequence needs, and reopens
 * the fitting screen when a sequence is resumed. One switch rewrites the map position or the
 * inventories; the other chooses between story, battle and zone map. Both go by the current
 * sequence of the one PlayerData that ZVApp holds, and leave alone the sequences they don't name.
 */
#include "tutorial/ZVTutorialInitializer.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "data/PlayerSpellInventory.h"
#include "data/ProgressData.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tutorial/story/StoryLayer.h"

namespace {

using enum ZVTutorial::Sequence;

constexpr int VILLAGE_ZONE = 0;
constexpr int SECOND_ZONE = 4;
constexpr int INTRO_STORY = 0;

PlayerData& player() {
    return *ZVApp::playerData();
}

// Replaces the lists instead of adding to them, so running it again for the same sequence gives
// the same state.
void standInVillage(int node, std::vector<int> cleared, std::vector<int> next) {
    player().setCurrentZone(VILLAGE_ZONE);
    ProgressData* progress = player().getProgressData();
    progress->currentNode = node;
    progress->clearedNodes = std::move(cleared);
    progress->nextNodes = std::move(next);
}

void prepareFirstShop() {
    PlayerItemInventory* items = player().getItemInventory();
    items->addOwnedItem("Weapon0", true);
    items->addOwnedItem("Weapon1", true);
    items->setEquippedWeapon("Weapon0");
}

void prepareMagicBattle() {
    // Tops the count up to one: a player who has a Miracle gets no more, however often this runs.
    if (PlayerSpellInventory* spells = player().getSpellInventory(); spells->getCountForSpell("Miracle") < 1)
        spells->awardSpell("Miracle", 1);
}

void prepareSecondShop() {
    // With SECOND_ZONE at 4, the highest completed zone becomes 4 and the highest zone 5.
    player().setHighestZoneCompleted(SECOND_ZONE);
    player().setMaxZone(SECOND_ZONE + 1);
    // The shield comes off before its item is removed, so that nothing stays equipped that is no
    // longer owned.
    player().unequipShield();
    player().getItemInventory()->removeOwnedItem("Shield0");
}

void startBattleAgainst(const char* characterFile) {
    // The battle takes the opponent over.
    ZVApp::layerManager()->createBattleLayer(&player(), new CharacterData(characterFile), ZVLayerStackTransition::Push,
                                             ZVLayerType::ZoneMap);
}

} // namespace

void ZVTutorialInitializer::preprocessCurrentTutorialSequence() {
    // The village runs through nodes 0, 1 and 2. A walk stands on the node cleared last with the
    // following one open, and a battle stands on the node being fought for: {0} cleared and {1}
    // next serve both the walk to node 1 and the battle there, and only the current node differs.
    switch (player().getCurrentTutorialSequence()) {
    case FirstBattle:
        standInVillage(0, {}, {});
        return player().setCurrentBattleId("0000000000");
    case WalkToSecondBattle:
        return standInVillage(0, {0}, {1});
    case SecondBattle:
        return standInVillage(1, {0}, {1});
    case WalkToThirdBattle:
        return standInVillage(1, {0, 1}, {2});
    case ThirdBattle:
        return standInVillage(2, {0, 1}, {});
    case LeaveVillage:
        return standInVillage(2, {0, 1, 2}, {});
    case FirstShop:
        return prepareFirstShop();
    case LaunchMagicBattle:
        return prepareMagicBattle();
    case SecondShop:
        return prepareSecondShop();
    default:
        return;
    }
}

bool ZVTutorialInitializer::processTutorialRestore() {
    LayerManager* screens = ZVApp::layerManager();
    switch (player().getCurrentTutorialSequence()) {
    case IntroStory:
        if (StoryLayer::shouldLoadStory(INTRO_STORY)) {
            screens->replaceWithLayer(ZVLayerType::Story);
            screens->loadStory(INTRO_STORY, nullptr);
            return true;
        }
        // When the story is not to be loaded, its sequence is completed and saved here. Without
        // that the player would stay in IntroStory while already in the first battle.
        player().completeCurrentTutorialSequence();
        player().saveDataLocal();
        [[fallthrough]];
    case FirstBattle:
        startBattleAgainst("plist/characters/npc_mob_tutorial_a_forest.plist");
        return true;
    case SecondBattle:
        startBattleAgainst("plist/characters/npc_mob_tutorial_b_forest.plist");
        return true;
    case ThirdBattle:
        startBattleAgainst("plist/characters/npc_mob_tutorial_c_forest.plist");
        return true;
    // Only the screen is chosen here; the player's place on the map comes from standInVillage.
    case WalkToSecondBattle:
    case WalkToThirdBattle:
    case LeaveVillage:
        screens->replaceWithLayer(ZVLayerType::ZoneMap, ZVLayerType::WorldMap);
        return true;
    default:
        return false;
    }
}
