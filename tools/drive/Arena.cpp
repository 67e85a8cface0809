/*
 * Starts a battle straight from content ids, with no map in between. startBattle() first writes
 * the match into the player of a booted game, then loads and adjusts the monster, and at last
 * pushes the battle layer with both. An id that fits no weapon, shield, bag or monster ends in a
 * Failure before that push, though the player may already be changed by then.
 */
#include "drive/Arena.h"

#include "battle/spells/Spell.h"
#include "data/PlayerData.h"
#include "data/content/BagData.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "engine/io/FileUtils.h"
#include "liveops/BonusCardData.h"
#include "map/session/ZoneSessionData.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "system/Clock.h"

#include <filesystem>

namespace drive {
namespace {

constexpr int FIRST_ZONE = 3;
constexpr int SECONDS_PER_DAY = 24 * 60 * 60;

void equip(ItemData& item, const std::string& kind, const std::string& id) {
    if (!id.empty() && !item.importDataFromPath(contentPath(kind, id), true))
        throw Failure("there is no " + id + " among the " + kind);
}

// The old spells go even when the list is empty, so a match that names none leaves the player
// without active spells. The slots are filled from 0 in the list's order.
void teach(CharacterData& character, const std::vector<std::string>& spells) {
    character.clearAllActiveSpells();
    int slot = 0;
    for (const std::string& id : spells)
        character.setActiveSpellForIndex(Spell::newSpellFromPath(contentPath("spells", id)), slot++);
}

void giveBonusCards(PlayerData& player, int count) {
    std::vector<RequestData> cards(count);
    for (RequestData& card : cards) {
        // The count runs down as the ids are made: 3 gives arena3, arena2 and arena1, so the cards
        // of one call never share an id.
        card.requestId = "arena" + std::to_string(count--);
        card.expirationTime = static_cast<int>(sys::Clock::unixSeconds()) + SECONDS_PER_DAY;
    }
    player.getBonusCardData()->addBonusCardData(cards);
}

} // namespace

std::string contentPath(const std::string& kind, const std::string& id) {
    return "plist/" + kind + '/' + id + ".plist";
}

std::vector<std::string> contentIds(const std::string& kind) {
    // The manifest only serves to find the folder on disk in which the kinds have theirs.
    const std::filesystem::path manifest =
        engine::FileUtils::getInstance()->fullPathForFilename("plist/manifest.plist");
    std::vector<std::string> ids;
    for (const auto& file : std::filesystem::directory_iterator(manifest.parent_path() / kind))
        ids.push_back(file.path().stem());
    // A directory is listed in no set order; sorting keeps the result the same from run to run.
    std::ranges::sort(ids);
    return ids;
}

void startBattle(Session& game, const Match& match) {
    PlayerData& player = *ZVApp::playerData();
    player.setCurrentZone(FIRST_ZONE);
    player.setCurrentBattleId(match.battleId);
    player.getZoneSessionData()->revivesRemaining = match.towerRevives;
    equip(*player.getWeaponData(), "weapons", match.weapon);
    equip(*player.getShieldData(), "shields", match.shield);
    equip(*player.getBagData(), "bags", match.bag);
    player.resetHealth();
    teach(player, match.spells);
    if (match.bonusCards > 0)
        giveBonusCards(player, match.bonusCards);

    auto monster = std::make_unique<CharacterData>();
    if (!monster->loadConfiguration(contentPath("characters", match.monster)))
        throw Failure("there is no monster " + match.monster);
    if (!match.monsterSpells.empty())
        teach(*monster, match.monsterSpells);
    // Runs last, so that it can override both the loaded configuration and the spells just taught.
    if (match.prepare)
        match.prepare(*monster);

    const int revives = match.type == Battle::Type::Tower ? match.towerRevives : BattleSettings::UNLIMITED_REVIVES;
    const BattleSettings settings(match.type, match.mechanic, match.direction, revives, match.world);
    LayerManager* screens = ZVApp::layerManager();
    // Until this release the unique_ptr frees the monster when a Failure is thrown.
    screens->pushLayer(ZVLayerType::Battle, &player, monster.release(), settings);
    game.until([screens] { return screens->isTopLayer(ZVLayerType::Battle); }, "the battle to come in");
}

} // namespace drive
