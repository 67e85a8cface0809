/*
 * Registers the pictures of the battle's trays, banners and result panels. Some scenes open a
 * battle, wait out its beginning and then call the tray, banner or panel directly, while the
 * victory and defeat scenes let a bot fight to the end so that the game brings in its own panel.
 * Battle scenes share one monster unless they need a special one. State that a panel shows, such
 * as the session's loot or the used tutorial revive, is set before the panel comes in.
 */
#include "battle/BattlePlayer.h"
#include "battle/combatant/BattleSettings.h"
#include "battle/spells/StatusEffect.h"
#include "battle/table/PokerHandsLogic.h"
#include "battleui/BattleLayer.h"
#include "battleui/BossIntro.h"
#include "battleui/MonsterAbility.h"
#include "battleui/result/BattleLossRevive.h"
#include "battleui/result/BattleResult.h"
#include "battleui/result/BattleWin.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/EffectsPopup.h"
#include "battleui/tray/TrayUI.h"
#include "data/PlayerData.h"
#include "data/content/ZVLookup.h"
#include "drive/Arena.h"
#include "drive/BattleBot.h"
#include "drive/Gallery.h"
#include "engine/Engine.h"
#include "map/hud/HUDLayer.h"
#include "map/session/ZoneSessionData.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

namespace drive {
namespace {

using namespace engine;

constexpr int ABOVE_BATTLE = 5000;
constexpr double OPENING_SECONDS = 10;
constexpr const char* MONSTER = "mob_wolf_forest";

// Waits a fixed time for the opening to pass and does not ask whose turn it is, so callers should
// rely on the layer only, not on an open turn.
BattleLayer* openBattle(Session& game, const Match& match = {.monster = MONSTER}) {
    startBattle(game, match);
    game.wait(OPENING_SECONDS);
    return game.find<BattleLayer>();
}

void hit(CharacterTray* tray, float amount) {
    // These are here because takeDamage takes them; nothing reads them afterwards.
    int health = 0;
    int shield = 0;
    int overkill = 0;
    tray->takeDamage(static_cast<int>(amount), false, Color3B::YELLOW, health, shield, overkill);
}

void showHits(Session& game) {
    const BattleLayer* battle = openBattle(game);
    for (CharacterTray* tray : {battle->getPlayerTray(), battle->getOpponentTray()}) {
        // The blow is the whole defence and half the health: 40 and 300 make 190. It is worked out
        // for each side from its own figures, so both trays are hit in proportion.
        hit(tray, tray->getCharacterData()->getDefense() + tray->getCharacterData()->getHealth() / 2);
    }
}

void showStatusEffects(Session& game) {
    const BattleLayer* battle = openBattle(game, {.monster = MONSTER, .bonusCards = 3, .world = "water"});
    for (CharacterTray* tray : {battle->getPlayerTray(), battle->getOpponentTray()}) {
        for (const char* name : {"Burn", "Poison", "Paralysis"}) {
            const auto effect = StatusEffect::parse(ZVApp::getPathForType(name, ZVLookup::Type::Effects));
            tray->getCharacterData()->addStatusEffect(effect.get());
        }
        // The effects went onto the character's data, not the tray, so the tray is brought into
        // line once, after all three are added.
        tray->synchronizeStatusEffects();
    }
}

/// As after the player's hand: its banner, and from under it the effect that the hand carried and that something
/// turned away.
engine::Node* showHandBanner(PokerHand hand) {
    LayerManager* screens = ZVApp::layerManager();
    screens->showCustomBattleBannerHandNotification(
        ZVApp::stringForKey(PokerHandsLogic::getLocalizedStringKeyForHand(hand)),
        PokerHandsLogic::getUniformColorsForHand(hand), PokerHandsLogic::getUniformStepsForHand(hand),
        "se_poker_hand_organize", 0);
    // The mitigation scenes hand this node to the tray as the banner their effect comes out from,
    // so the banner must be shown before the effect is played.
    return screens->getNotificationTarget();
}

/// The monster's ability keeps off the burn.
void showMitigations(Session& game) {
    const BattleLayer* battle = openBattle(game);
    Node* banner = showHandBanner(PokerHand::Flush);
    battle->getOpponentTray()->playEffectMitigationFromAbility(StatusEffectId::Burn, nullptr, banner);
}

/// A debuff on the player makes the hand's poison forgotten.
void showForgottenEffect(Session& game) {
    const BattleLayer* battle = openBattle(game);
    Node* banner = showHandBanner(PokerHand::Straight);
    battle->getPlayerTray()->playEffectMitigationFromDebuff(StatusEffectId::Poison, nullptr, banner);
}

void showBossIntro(Session& game) {
    for (const std::string& id : contentIds("characters")) {
        // The first id with this prefix is fought and the function returns, so the order of
        // contentIds decides which boss is pictured.
        if (id.starts_with("boss_")) {
            startBattle(game, {.monster = id});
            // The intro may exist before all of it is in view; its last child turning visible is
            // taken as the sign that it has come in.
            game.until(
                [&] { return game.find<BossIntro>() && game.find<BossIntro>()->getChildren().back()->isVisible(); },
                "the boss");
            return;
        }
    }
}

void showTransformation(Session& game) {
    startBattle(game, {.monster = "mob_mimic_forest"});
    // The portrait below is fetched once and kept for the wait, so the battle's layer and tray
    // must already be there.
    game.untilScreenSettles();
    const Node* portrait = game.find<BattleLayer>()->getOpponentTray()->getTrayUI()->getPortrait();
    // Stops when the portrait has faded out completely, the turning point between the two looks.
    game.until([&] { return portrait->getOpacity() == 0; }, "the transformation");
}

void showAbility(Session& game) {
    BattleLayer* battle = openBattle(game);
    MonsterAbility* banner = MonsterAbility::createCCB();
    banner->setPosition(ZVApp::screenCenter());
    battle->addChild(banner, ABOVE_BATTLE);
    banner->show("Natural Healing", nullptr);
}

/// Over a battle still in play, as when the player asks to leave it.
BattleResult* addResult(Session& game, const BattleSettings& settings = {}) {
    // The result gets a pointer to the settings and lives on after this call, so they are kept in
    // a static and not in the caller's temporary. Each call overwrites them, so only the latest
    // result can count on its own settings.
    static BattleSettings kept;
    kept = settings;
    BattleLayer* battle = openBattle(game);
    BattleResult* result = BattleResult::create(battle->getOpponentTray()->getCharacterData(), &kept);
    battle->addChild(result, ABOVE_BATTLE);
    ZVApp::layerManager()->getHUD()->hideLaunchButton();
    return result;
}

// The fields are filled by position, so the order here must follow that of BattleSettings.
BattleSettings tower(int revives) {
    return {Battle::Type::Tower, BattleSettings::MechanicsType::None, BattleSettings::MechanicsBehavior::Down, revives,
            ""};
}

/// Fights the battle out, its loser left with a point of health, until the panel that ends it comes in.
template <class Panel>
void playToResult(Session& game, bool win, Match match = {.monster = MONSTER}) {
    startBattle(game, match);
    BattleBot bot(game);
    (win ? bot.opponent() : bot.self()).getCharacterData()->setHealth(1);
    // The loop runs until the bot is told of no further turn. To win, it plays its best hand and
    // passes only if it could play none; to lose, it passes each time without trying, and the
    // opponent takes the last point of health.
    while (bot.awaitTurn()) {
        if (!win || !bot.playBestHand())
            bot.pass();
    }
    game.until(
        [&game] {
            // The panel can be in the tree before it is shown, so being found is not enough.
            const Panel* panel = game.find<Panel>();
            return panel && panel->isVisible();
        },
        "the result");
}

void showVictory(Session& game) {
    playToResult<BattleWin>(game, true);
}

void showDefeat(Session& game, bool free) {
    // The flag says that the free revive is spent, so it is the reverse of the argument: free =
    // true stores false. It has to be stored before the battle ends in the panel.
    ZVApp::playerData()->setTutorialReviveUsed(!free);
    playToResult<BattleLossRevive>(game, false);
}

// The two rows pass 2 and 0, for a defeat with revives left and one with none.
void showTowerDefeat(Session& game, int revives) {
    playToResult<BattleLossRevive>(game, false,
                                   {.monster = MONSTER, .type = Battle::Type::Tower, .towerRevives = revives});
}

void showRichForfeit(Session& game) {
    BattleResult* result = addResult(game);
    // The loot is written after addResult has opened the battle and before showBattleForfeit
    // brings up the panel. Set earlier, it would be exposed to whatever the start of a battle does
    // to the session.
    ZoneSessionData* session = ZVApp::playerData()->getZoneSessionData();
    session->monsterDrop = 1250;
    session->goldTreasureCount = 1;
    session->bronzeTreasureCount = 12;
    session->itemUnlocks = {"Weapon3"};
    session->magicUnlocks = {{"Heal", "Heal.png"}};
    result->showBattleForfeit();
}

/// Through the HUD, which shades what lies behind the list.
void showEffectsList(Session& game) {
    ZVApp::layerManager()->getHUD()->showEffectsPopup();
    // Waits only until the popup exists; no battle is started for this scene.
    game.until([&game] { return game.find<EffectsPopup>() != nullptr; }, "the list of effects");
}

const Registered<Exhibit> exhibits[] = {
    Exhibit{"trays/hits", showHits, Profile::Middle, 0.95},
    Exhibit{"trays/status-effects", showStatusEffects, Profile::Middle, 2},
    Exhibit{"trays/mitigations", showMitigations, Profile::Middle, 0.5},
    Exhibit{"trays/forgotten-effect", showForgottenEffect, Profile::Middle, 0.5},
    Exhibit{"trays/boss-intro", showBossIntro, Profile::Middle, 0.8},
    Exhibit{"trays/transformation", showTransformation, Profile::Middle, 0.45},
    Exhibit{"trays/ability", showAbility, Profile::Middle, 0.6},
    // The row cut at the window's foot fades out there, under the fade that says the list runs on.
    overlapping(Exhibit{"trays/effects-list", showEffectsList}, {{"", "m_edgeFade"}}),
    Exhibit{"result/victory", showVictory, Profile::Middle, 3},
    Exhibit{"result/defeat", [](Session& game) { showDefeat(game, false); }},
    // The lesson's bubble stands just above the revive button, over the line that the lesson speaks for.
    overlapping(Exhibit{"result/defeat-free", [](Session& game) { showDefeat(game, true); }, Profile::Early},
                {{"m_reviveInfo", ""}}),
    Exhibit{"result/defeat-tower", [](Session& game) { showTowerDefeat(game, 2); }},
    Exhibit{"result/defeat-tower-last", [](Session& game) { showTowerDefeat(game, 0); }},
    Exhibit{"result/forfeit", showRichForfeit},
    Exhibit{"result/forfeit-tower", [](Session& game) { addResult(game, tower(2))->showBattleForfeit(); }},
};

} // namespace
} // namespace drive
