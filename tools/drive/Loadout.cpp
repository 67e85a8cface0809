/*
 * Stages what comes before a battle: characters loaded by id, the panel over the current screen,
 * the tutorial's position and the status book. The functions work on the global managers and
 * player data, so they need a booted game with its map interface.
 */
#include "drive/Loadout.h"

#include "battle/combatant/CharacterData.h"
#include "battleui/loadout/PreBattleNode.h"
#include "data/PlayerData.h"
#include "drive/Arena.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/popups/LayerBlocker.h"

#include <list>

namespace drive {

namespace {

constexpr engine::Color4B SHADE{0, 0, 0, 160};
constexpr int PANEL_Z = 1000;
constexpr double OPENING_SECONDS = 0.6;

} // namespace

CharacterData* characterNamed(const std::string& id) {
    // A list never moves its elements, so pointers handed out earlier stay good as more are added.
    // Each call loads a fresh character, which is kept until the program ends.
    static std::list<CharacterData> characters;
    return &characters.emplace_back(contentPath("characters", id));
}

PreBattleNode* showPreBattle(Session& game, CharacterData* target, Battle::Type type) {
    const engine::Size size = ZVApp::screenSize();
    LayerBlocker* shade = LayerBlocker::create(SHADE, size.width, size.height);
    shade->setEnabled(true);
    PreBattleNode* panel = PreBattleNode::createCCB(target, type);
    panel->setPosition(ZVApp::screenCenter());
    panel->setAttributeText(ZVApp::stringForKey("tip"));

    engine::Node* screen = ZVApp::layerManager()->peekTopLayer();
    // Both have the same z, so the shade is added first to lie beneath the panel.
    screen->addChild(shade, PANEL_Z);
    screen->addChild(panel, PANEL_Z);
    ZVApp::layerManager()->getHUD()->getMapUI()->setBlocked(true, false);
    panel->doOpen();
    game.wait(OPENING_SECONDS);
    return panel;
}

void rewindTutorialTo(ZVTutorial::Sequence sequence) {
    // This only steps back; a player at or before the sequence stays there.
    while (ZVApp::playerData()->getCurrentTutorialSequence() > sequence) {
        ZVApp::playerData()->debug__PrevTutorialSequence();
    }
    // A sequence without an entry leaves the current battle as it was.
    if (const auto place = ZVTutorial::SEQUENCE_DATA.find(sequence); place != ZVTutorial::SEQUENCE_DATA.end()) {
        ZVApp::playerData()->setCurrentBattleId(place->second.battleId);
    }
}

void openStatusBook(Session& game) {
    game.tap("launchButton");
    game.until([] { return ZVApp::layerManager()->getHUD()->getStatusBookActive(); }, "the status book");
}

} // namespace drive
