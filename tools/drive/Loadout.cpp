#include "drive/Loadout.h"

#include "battle/combatant/CharacterData.h"
#include "battleui/loadout/PreBattleNode.h"
#include "map/hud/HUDLayer.h"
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
    static auto* characters = new std::list<CharacterData>;
    return &characters->emplace_back("plist/characters/" + id + ".plist");
}

PreBattleNode* showPreBattle(Session& game, CharacterData* target, Battle::Type type) {
    const engine::Size size = ZVApp::screenSize();
    LayerBlocker* shade = LayerBlocker::create(SHADE, size.width, size.height);
    shade->setEnabled(true);
    PreBattleNode* panel = PreBattleNode::createCCB(target, type);
    panel->setPosition(ZVApp::screenCenter());
    panel->setAttributeText(ZVApp::stringForKey("tip"));

    engine::Node* screen = ZVApp::layerManager()->peekTopLayer();
    screen->addChild(shade, PANEL_Z);
    screen->addChild(panel, PANEL_Z);
    panel->doOpen();
    game.wait(OPENING_SECONDS);
    return panel;
}

void openStatusBook(Session& game) {
    game.tap("launchButton");
    game.until([] { return ZVApp::layerManager()->getHUD()->getStatusBookActive(); }, "the status book");
}

} // namespace drive
