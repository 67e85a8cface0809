// How the monkey gets on in the game, which chance alone would take too long to do.

#include "battle/BattleManager.h"
#include "battleui/BattleLayer.h"
#include "data/PlayerData.h"
#include "drive/BattleBot.h"
#include "drive/Monkey.h"
#include "drive/Newcomer.h"
#include "map/world/WorldMap.h"
#include "map/world/WorldMapLayer.h"
#include "map/world/ZoneIcon.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

using namespace engine;

namespace drive {
namespace {

// Goes into 1 + below(6), so an errand covers one to six places.
constexpr int LONGEST_ERRAND = 6;
// Counted within one place and only during an errand. The 601st step there ends the run.
constexpr int STEPS_IN_A_DEAD_END = 600;
/// The ready-made profiles are poorly armed, and a long fight shows little that a short one does not.
constexpr int STEPS_OF_FAIR_FIGHT = 15;
// Far below STEPS_IN_A_DEAD_END, so that Newcomer's way on has some 500 steps left to get out of
// the tower.
constexpr int STEPS_BEFORE_LEAVING_TOWER = 100;
constexpr float LONGEST_SCROLL = 350;

// Screens that are not listed are still counted in m_visits, but travels() leaves them out.
const std::map<ZVLayerType, std::string> SCREEN_NAMES = {
    {ZVLayerType::Account, "account"}, {ZVLayerType::Story, "story"},   {ZVLayerType::WorldMap, "world"},
    {ZVLayerType::ZoneMap, "zone"},    {ZVLayerType::Battle, "battle"}, {ZVLayerType::Shop, "shop"},
    {ZVLayerType::Tower, "tower"}};

/// About how long it plays there before it sets out on an errand: longer where there is more to open.
int stepsOfLeisureOn(ZVLayerType screen) {
    // The number is a limit for below(), so an errand begins with a chance of 1 in 50 or 1 in 300
    // at each step.
    return screen == ZVLayerType::Battle || screen == ZVLayerType::ZoneMap || screen == ZVLayerType::Story ? 50 : 300;
}

} // namespace

// Runs before each move. A place is a screen together with a tutorial sequence, so a new sequence
// on the same screen also brings the errand forward, though it is no new visit.
void Monkey::followErrand() {
    const std::pair place(ZVApp::layerManager()->getTopLayerType(),
                          static_cast<int>(ZVApp::playerData()->getCurrentTutorialSequence()));
    if (place.first != m_place.first)
        ++m_visits[place.first];
    // Stores the new place and compares the old one. Since an errand can only run out here,
    // m_errandSteps is 0 whenever none is under way.
    if (std::exchange(m_place, place) != place) {
        m_errandPlaces = std::max(0, m_errandPlaces - 1);
        m_errandSteps = 0;
    }
    if (m_errandPlaces == 0 && below(stepsOfLeisureOn(place.first)) == 0)
        m_errandPlaces = 1 + below(LONGEST_ERRAND);
    if (m_errandPlaces > 0 && ++m_errandSteps > STEPS_IN_A_DEAD_END)
        throw Failure("there is no way on from this screen");
}

void Monkey::goOn() {
    // Touches made straight through m_game are not remembered, so this line stands for them in
    // recentMoves().
    remember("# the way on");
    const LayerManager* screens = ZVApp::layerManager();
    if (m_game.host().isShowingDialog())
        return answerDialog();
    if (!screens->isShowingPopup()) {
        if (screens->isTopLayer(ZVLayerType::Battle))
            return goOnInBattle();
        if (screens->isTopLayer(ZVLayerType::WorldMap))
            return goOnInWorld();
        if (screens->isTopLayer(ZVLayerType::Tower) && m_errandSteps < STEPS_BEFORE_LEAVING_TOWER)
            return goOnInTower();
    }
    Newcomer(m_game).act();
}

void Monkey::goOnInBattle() {
    const BattleManager* battle = ZVApp::layerManager()->activeLayer<BattleLayer*>()->getBattleManager();
    // Without a manager there is nothing to play yet, and the next step looks again.
    if (!battle || m_game.tryButton("m_closeButton"))
        return;
    if (battle->isBattleOver())
        return pressButton();
    BattleBot bot(m_game);
    if (bot.isMyTurn()) {
        bot.checkTable();
        // The opponent is weakened from the 16th step in this place, and not before the tutorial
        // is finished. The sequence is the one that followErrand() stored in this step.
        if (m_errandSteps > STEPS_OF_FAIR_FIGHT && m_place.second >= static_cast<int>(ZVTutorial::Sequence::Finished)) {
            CharacterData* opponent = bot.opponent().getCharacterData();
            opponent->setDefense(0);
            opponent->setHealth(1);
        }
    }
    Newcomer(m_game).act();
}

void Monkey::goOnInWorld() {
    const WorldMap* map = ZVApp::layerManager()->activeLayer<WorldMapLayer*>()->getWorldMap();
    if (const ZoneIcon* icon = map ? map->getZoneIconForZoneId(ZVApp::playerData()->getMaxZone()) : nullptr) {
        const Vec2 center = ZVApp::screenCenter();
        const float away = center.y - icon->convertToWorldSpaceAR({}).y;
        // An icon 600 above the center gives away = -600, hence a drag of 350 downwards. Half the
        // time it leaves the move to Newcomer, in case the map scrolls no further.
        if (std::abs(away) > LONGEST_SCROLL && below(2) == 0)
            return m_game.drag(center, center + Vec2(0, std::copysign(LONGEST_SCROLL, away)));
    }
    Newcomer(m_game).act();
}

void Monkey::goOnInTower() {
    // At most one button a step, the first in this order that can be pressed.
    for (const char* button : {"m_startButton", "m_button", "m_closeButton", "main_button"}) {
        if (m_game.tryButton(button))
            return;
    }
}

std::string Monkey::travels() const {
    std::string text;
    for (const auto& [screen, name] : SCREEN_NAMES) {
        if (const auto visits = m_visits.find(screen); visits != m_visits.end())
            text += ' ' + name + ' ' + std::to_string(visits->second) + ',';
    }
    return text + " up to zone " + std::to_string(ZVApp::playerData()->getMaxZone());
}

} // namespace drive
