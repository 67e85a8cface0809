#include "drive/Loadout.h"

#include "battleui/loadout/PreBattleNode.h"
#include "data/PlayerData.h"
#include "data/PlayerSpellInventory.h"
#include "drive/Arena.h"
#include "drive/Gallery.h"
#include "map/hud/HUDLayer.h"
#include "map/session/ZoneSessionData.h"
#include "map/zone/ZoneMapLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

namespace drive {

namespace {

constexpr const char* MONSTER = "mob_wolf_forest";
constexpr const char* BOSS = "boss_titan_forest";
constexpr int ZONE = 6;
constexpr double OPENING_SECONDS = 0.6;

void showPage(Session& game, const char* tab, const char* opponent = BOSS) {
    PlayerData* player = ZVApp::playerData();
    player->setCurrentZone(ZONE);
    StatusBook* book = ZVApp::layerManager()->getStatusBook();
    book->setData(player->getStars(), characterNamed(opponent), player);
    book->setEnabledContent(true, true, true);
    book->adjustToLayer(ZVLayerType::ZoneMap);
    openStatusBook(game);
    game.tap(tab);
}

/// Opened by the zone's own screen, as in play, with the HUD as that screen leaves it.
PreBattleNode* showInZone(Session& game, CharacterData* target) {
    enterZone(game, ZONE)->createPreBattle(target);
    game.wait(OPENING_SECONDS);
    return game.find<PreBattleNode>();
}

/// The magic lesson, after that many presses of "Next".
void showLesson(Session& game, int presses) {
    ZoneMapLayer* zone = enterZone(game, ZONE);
    rewindTutorialTo(ZVTutorial::Sequence::MagicPreBattle);
    zone->createPreBattle(characterNamed(MONSTER));
    game.wait(OPENING_SECONDS);
    for (int press = 0; press < presses; ++press) {
        game.wait(1);
        game.tap("Next");
    }
}

void showLessonSpell(Session& game) {
    showLesson(game, 4);
    game.tap("m_spellSlotButton2");
    game.until("This magic is called");
}

const Registered<Exhibit> exhibits[] = {
    // Before the magic lessons, the panel points at the status book's tab.
    Exhibit{"loadout/lesson-book",
            [](Session& game) {
                ZoneMapLayer* zone = enterZone(game, ZONE);
                rewindTutorialTo(ZVTutorial::Sequence::StatusBook);
                zone->createPreBattle(characterNamed(MONSTER));
                game.until("size up your opponent");
            }},
    Exhibit{"loadout/lesson-slots", [](Session& game) { showLesson(game, 0); }},
    Exhibit{"loadout/lesson-unlocking", [](Session& game) { showLesson(game, 1); }},
    Exhibit{"loadout/lesson-free", [](Session& game) { showLesson(game, 2); }},
    Exhibit{"loadout/lesson-coins", [](Session& game) { showLesson(game, 3); }},
    Exhibit{"loadout/lesson-gems", [](Session& game) { showLesson(game, 4); }},
    Exhibit{"loadout/lesson-spell", showLessonSpell},
    Exhibit{"loadout/lesson-purchase",
            [](Session& game) {
                showLessonSpell(game);
                game.tap("Next");
            }},
    Exhibit{"loadout/before-magic",
            [](Session& game) {
                rewindTutorialTo(ZVTutorial::Sequence::FirstFreeBattle);
                showInZone(game, characterNamed("chest_gold"));
            }},
    // A chest on the zone's map opens the same panel, to be opened rather than fought.
    Exhibit{"loadout/chest", [](Session& game) { showInZone(game, characterNamed("chest_bronze")); }},
    Exhibit{"loadout/monster",
            [](Session& game) {
                ZVApp::playerData()->getSpellInventory()->awardSpell("Miracle", 2);
                showInZone(game, characterNamed(MONSTER));
            }},
    Exhibit{"loadout/tower",
            [](Session& game) {
                ZVApp::playerData()->setSelectedMagicId(SpellMode::Free, "Berserk");
                // A screen without the world map's tower button, as the tower's own is.
                enterZone(game, ZONE);
                showPreBattle(game, characterNamed(BOSS), Battle::Type::Tower)
                    ->setBoardMechanics(BoardEffects::Mechanics::Type::Shift, BoardEffects::Mechanics::Behavior::Down);
            }},
    Exhibit{"loadout/coin-slot",
            [](Session& game) {
                ZVApp::playerData()->setSelectedMagicId(SpellMode::Free, "Berserk");
                showInZone(game, characterNamed(MONSTER));
                game.tap("m_spellSlotButton1");
            }},
    Exhibit{"menus/book-player", openStatusBook},
    // A player who has come through the lessons fights his first battles with no shield.
    Exhibit{"menus/book-player-unshielded",
            [](Session& game) {
                ZVApp::playerData()->unequipShield();
                startBattle(game, {.monster = MONSTER});
                openStatusBook(game);
            },
            Profile::Early},
    Exhibit{"menus/book-opponent", [](Session& game) { showPage(game, "m_opponentStatsButton"); }},
    // The first goblin has neither magic nor an ability.
    Exhibit{"menus/book-opponent-plain",
            [](Session& game) { showPage(game, "m_opponentStatsButton", "mob_spades_a_forest"); }},
    Exhibit{"menus/book-stars", [](Session& game) { showPage(game, "m_starsButton"); }},
    Exhibit{"menus/magic-list",
            [](Session& game) {
                openStatusBook(game);
                game.tap("m_magicButton");
            }},
    // Over the book; the row cut at the list's foot fades out under the fade that says the list runs on.
    overlapping(Exhibit{"menus/effects-list",
                        [](Session& game) {
                            openStatusBook(game);
                            game.tap("m_effectsButton");
                        }},
                {{"", "m_edgeFade"}}),
    Exhibit{"menus/magic-info",
            [](Session& game) { showPopup(game, Popup::Type::MagicInfo, engine::Value("Berserk,Miracle")); }},
    Exhibit{"menus/magic-unlocked",
            [](Session& game) {
                ZVApp::playerData()->getZoneSessionData()->rewardsQueue.push_back(
                    {ZoneSession::RewardType::Magic, true, engine::Value("Berserk")});
                showPopup(game, Popup::Type::MagicUnlocked);
            }},
};

} // namespace

} // namespace drive
