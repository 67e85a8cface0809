/*
 * Runs the battle screen from its set-up to the change to the next screen. init copies the
 * settings, settles who owns the characters and registers with the HUD; transitionInComplete then
 * starts the sequencer. Touches go to the card table, filtered by a count of fingers, and the
 * status book or a popup pauses the parts through setBattlePaused. finishBattle undoes the set-up
 * and picks the next screen, and the destructor cuts the remaining ties to the HUD.
 */
#include "battleui/BattleLayer.h"

#include "battle/BattleManager.h"
#include "battle/table/CardManager.h"
#include "battleui/BackgroundFelt.h"
#include "battleui/BattleBackgroundUI.h"
#include "battleui/BattleInfo.h"
#include "battleui/SidebarUI.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "data/PlayerData.h"
#include "data/content/ShieldData.h"
#include "engine/Engine.h"
#include "map/hud/HUDLayer.h"
#include "rurered/RUReredManager.h"
#include "shell/AndroidUtil.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "tutorial/story/StoryLayer.h"

using namespace engine;

namespace {

constexpr Vec2 INFO_POSITION(240, 260);
constexpr float INFO_SECONDS = 3;
constexpr float INFO_FADE_SECONDS = 0.5f;

/// A victory that a cut-scene follows. It is known by its battle, or by its opponent and zone.
struct StoryGate {
    const char* battleId;
    const char* opponentName;
    int zone;
    int story;
};

// The first gate that matches wins, by battle id or by name and zone together: WALDO in zone 19
// leads to story 5 under any battle id.
constexpr std::array<StoryGate, 3> STORY_GATES = {
    {{"0000009002", "CLONE", 9, 2}, {"0000019002", "WALDO", 19, 5}, {"0000054018", "NIGHTMARE", 54, 12}}};
constexpr int OPENING_STORY = 0;

HUDLayer* hud() {
    return ZVApp::layerManager()->getHUD();
}

} // namespace

BattleLayer* BattleLayer::create(ZVLayerType type, CharacterData* player, CharacterData* opponent,
                                 const BattleSettings& settings) {
    auto* layer = createInit<BattleLayer>(player, opponent, settings, TransitionType::Custom);
    return layer && layer->initTypeId(type) ? layer : nullptr;
}

// Defined here because the header only forward-declares the classes that its unique_ptr members
// must be able to delete.
BattleLayer::BattleLayer() = default;

BattleLayer::~BattleLayer() {
    if (!m_hud) {
        return;
    }
    // finishBattle has already done this after a normal end; a layer that goes away without it
    // still has to unregister.
    m_hud->unregisterDelegate(this);
    if (StatusBook* book = m_hud->getStatusBook()) {
        // The owned characters are deleted right after this body, so the status book is told
        // beforehand.
        if (m_ownedPlayer) {
            book->invalidatePlayerData();
        }
        if (m_ownedOpponent) {
            book->invalidateOpponentData();
        }
    }
}

bool BattleLayer::init(CharacterData* player, CharacterData* opponent, const BattleSettings& settings,
                       TransitionType transition) {
    if (!ZVLayer::init()) {
        return false;
    }
    m_player = player;
    m_opponent = opponent;
    m_settings = settings;
    if (m_settings.getBattleType() == Battle::Type::Zone) {
        // Takes effect at the unload in finishBattle.
        m_settings.keepBattleSkinOnUnload();
    }
    m_settings.load();
    takeOverCharacters();
    m_transitionInType = transition;
    m_hud = hud();
    m_hud->registerDelegate(this);
    m_inTutorial = ZVApp::playerData()->inTutorial();

    for (CharacterData* character : {m_player, m_opponent}) {
        if (!m_settings.isSinglePlayer()) {
            character->setAvailableSpellsAsActive();
        }
        if (character->getIsNPC()) {
            character->resetHealth();
        }
        character->initializeForBattle();
    }

    createBackground();
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void BattleLayer::takeOverCharacters() {
    const CharacterData* profile = ZVApp::playerData();
    const bool twoPlayers = !m_settings.isSinglePlayer();
    // The profile is never owned here. Against it, the other character is taken over; between two
    // players, each one that is not the profile. In a single-player battle without the profile,
    // neither is.
    if (m_player != profile && (twoPlayers || m_opponent == profile)) {
        m_ownedPlayer.reset(m_player);
    }
    if (m_opponent != profile && (twoPlayers || m_player == profile)) {
        m_ownedOpponent.reset(m_opponent);
    }
}

void BattleLayer::onExit() {
    for (Node* part : std::initializer_list<Node*>{m_backgroundUI, m_felt, m_playerTrayUI, m_opponentTrayUI,
                                                   m_playerSidebar, m_opponentSidebar}) {
        if (part) {
            part->removeFromParent();
        }
    }
    ZVLayer::onExit();
}

void BattleLayer::transitionInComplete() {
    // doLayerResume calls this too, so both steps can be reached again within one battle.
    completeCardManagerConfiguration();
    if (m_battleManager) {
        m_battleManager->startBattle();
    }
}

void BattleLayer::doTransitionOut() {
    // The screen fades out as it gives way; the card table's batch does not pass its opacity on by itself, so the cards
    // would stay bright over a darkening board until the screen is taken away.
    Utils::recursiveSetCascadeOpacity(this, true);
}

void BattleLayer::doResumeAudio() {
    RUReredManager::getInstance()->keepBGM(m_opponent->getIsBoss() ? MusicLabel::Boss : MusicLabel::Battle);
}

bool BattleLayer::onTouchBegan(Touch* touch, Event*) {
    if (!m_battleManager || m_battleManager->getIsActivePlayerNPC()) {
        // A refused touch brings no later move or end events, so it must not be counted.
        return false;
    }
    // Only the first finger reaches the table, but all are counted, so that the release is passed
    // on when the last one lifts. With the status book open a touch is still claimed and counted.
    if (++m_touchCount == 1) {
        m_touchStart = touch->getLocation();
        if (!hud()->getStatusBookActive()) {
            m_cardManager->onTouchBegan(touch);
        }
    }
    return true;
}

void BattleLayer::onTouchMoved(Touch* touch, Event*) {
    // The distance is taken from where the touch began, so a slight tremble of the finger does not
    // count as a drag.
    if (m_touchCount == 1 && touch->getLocation().distance(m_touchStart) > AndroidUtil::TOUCH_SENSITIVITY_DISTANCE &&
        !hud()->getStatusBookActive()) {
        m_cardManager->onTouchMoved(touch);
    }
}

void BattleLayer::onTouchEnded(Touch* touch, Event*) {
    // The end of a turn or a cancelled touch sets the count to zero while fingers may still be
    // down. Lifting one then would give -1, and the next touch would no longer count as the first.
    m_touchCount = std::max(m_touchCount - 1, 0);
    if (m_touchCount == 0 && !m_battlePaused) {
        m_cardManager->onTouchEnded(touch);
    }
}

void BattleLayer::onTouchCancelled(Touch* touch, Event*) {
    m_touchCount = 0;
    m_cardManager->onTouchCancelled(touch);
}

void BattleLayer::statusBookEnabled() {
    setBattlePaused(true, true);
}

void BattleLayer::statusBookDisabled() {
    setBattlePaused(false, true);
}

void BattleLayer::statusPopupDisplayBlocking(bool blocking) {
    setBattlePaused(blocking, false);
}

void BattleLayer::setBattlePaused(bool paused, bool withOpponent) {
    // The exchange stands first so that the new state is stored even before there is a sequencer;
    // onTouchEnded reads it. A repeated request stops here, so the parts are not paused twice.
    if (std::exchange(m_battlePaused, paused) == paused || !m_battleManager) {
        return;
    }
    const auto apply = [paused](auto* part) { paused ? part->pause() : part->resume(); };
    apply(m_cardManager);
    apply(m_playerTray.get());
    // A blocking popup leaves the opponent's tray running; the status book stops both.
    if (withOpponent) {
        apply(m_opponentTray.get());
    }
    apply(m_battleManager);
}

void BattleLayer::showBattleInfo(const std::string& text) {
    if (!m_battleInfo) {
        m_battleInfo = BattleInfo::createCCB();
        m_battleInfo->setPosition(INFO_POSITION);
        if (m_playerTrayUI) {
            // Done once, on creation, because the shift adds up.
            m_battleInfo->followShortScreenFrame(m_playerTrayUI->shortScreenDrop());
        }
        addChild(m_battleInfo, FRONT_Z);
    }
    // A fade still pending from the last message would hide the new one early; after this the
    // three seconds start afresh.
    m_battleInfo->stopAllActions();
    m_battleInfo->setOpacity(OPAQUE);
    m_battleInfo->setMessage(text);
    m_battleInfo->runAction(Sequence::create(DelayTime::create(INFO_SECONDS), FadeOut::create(INFO_FADE_SECONDS)));
}

void BattleLayer::cancelBattleInfo() {
    if (m_battleInfo) {
        m_battleInfo->stopAllActions();
        m_battleInfo->setOpacity(0);
    }
}

void BattleLayer::finishBattle(ZVLayerType next, bool story) {
    LayerManager* screens = ZVApp::layerManager();
    screens->showLoadingWithText(ZVApp::randomBattleLoadingText(), false, false);
    hud()->unregisterDelegate(this);
    m_opponent->getShieldData()->revert();
    m_player->getShieldData()->revert();
    m_settings.unload();

    // A story that is due takes precedence over the next screen. It is looked up before the screen
    // is replaced, since dueStory reads the battle's sequencer and opponent.
    if (const std::optional<int> index = story ? dueStory() : std::nullopt) {
        screens->replaceWithLayer(ZVLayerType::Story);
        screens->loadStory(*index, nullptr);
    } else if (next != ZVLayerType::None) {
        screens->replaceWithLayer(next);
    } else {
        screens->replaceWithPreviousLayer();
    }
}

std::optional<int> BattleLayer::dueStory() const {
    const int zone = ZVApp::playerData()->getCurrentZone();
    for (const StoryGate& gate : STORY_GATES) {
        if (m_battleManager->getCurrentBattleId() == gate.battleId ||
            (m_opponent->getName() == gate.opponentName && zone == gate.zone)) {
            return gate.story;
        }
    }
    // Without a matching gate, the opening story is still played if StoryLayer asks for it.
    return StoryLayer::shouldLoadStory(OPENING_STORY) ? std::optional(OPENING_STORY) : std::nullopt;
}
