/*
 * Plays a story through a StoryPlayer and opens the next screen when it ends. One loadStory only
 * prepares a sequence for doAction to start, while the other starts its sequence at once; both
 * make sure there is a player. The player reports each stop to storyPlayerCallback, which goes on
 * by itself or waits for tapScreen. moveOn then plays the next entry or finishes, with m_hasMore
 * and m_waitingForTap carrying the state between these calls.
 */
#include "tutorial/story/StoryLayer.h"

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ScreenFactory.h"
#include "shell/ZVApp.h"
#include "tutorial/TutorialTracking.h"

#include <utility>

using namespace engine;
using TapMode = StoryPlayer::TapMode;

namespace {

const ScreenRegistration<StoryLayer> registration(ZVLayerType::Story);

// In the order of Story::Index.
constexpr std::array SEQUENCE_IDS = {
    "Intro",           "WorldIntroForest",   "PostBattleClone",    "PreBattleTitanTortoise", "WorldIntroSea",
    "PostBattleWaldo", "PreBattleSeaBane",   "WorldIntroFire",     "PreBattleDoppleganger",  "PreBattleHydra",
    "WorldIntroChaos", "PreBattleChaosBoss", "PostBattleChaosBoss"};

void startBattleAgainst(CharacterData* opponent) {
    ZVApp::layerManager()->createBattleLayer(ZVApp::playerData(), opponent, ZVLayerStackTransition::Push,
                                             ZVLayerType::ZoneMap);
}

} // namespace

bool StoryLayer::init() {
    RUReredManager::getInstance()->stopBGM();
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    return true;
}

void StoryLayer::loadStory(int index, CharacterData* opponent) {
    m_storyIndex = index;
    m_opponent = opponent;
    m_player = std::make_unique<StoryPlayer>();
    // The table covers 0 to 12, so PrizeMovie, at 13, gets "?" here.
    m_sequenceId = index >= 0 && index < std::ssize(SEQUENCE_IDS) ? SEQUENCE_IDS[index] : "?";
}

// Leaves m_sequenceId alone: while that is empty, doAction does nothing, and the sequence started
// here is not started a second time.
void StoryLayer::loadStory(int index, const std::string& sequenceId, const std::vector<Story::Item>& items, bool) {
    m_storyIndex = index;
    if (!m_player)
        m_player = std::make_unique<StoryPlayer>();
    play(sequenceId, items);
}

void StoryLayer::doAction() {
    if (!m_sequenceId.empty())
        play(m_sequenceId, {});
}

void StoryLayer::play(const std::string& sequenceId, const std::vector<Story::Item>& items) {
    m_player->playSequence(sequenceId, guarded(this, &StoryLayer::storyPlayerCallback), items);
}

void StoryLayer::pauseMovie() {
    if (m_player && !m_waitingForTap)
        m_player->pause();
}

void StoryLayer::resumeMovie() {
    if (m_player && !m_waitingForTap)
        m_player->resume();
}

void StoryLayer::storyPlayerCallback(bool hasMore, bool textShown) {
    m_hasMore = hasMore;
    if (!textShown)
        return moveOn();
    const TapMode mode = m_player->getTapMode();
    // Waiting stops until a tap, and Advancing plays on at once. Looping does both: it plays on,
    // yet still notes that a tap is awaited.
    if (mode != TapMode::Advancing)
        m_waitingForTap = true;
    if (mode != TapMode::Waiting)
        m_player->playNext();
}

void StoryLayer::onKeyPressed(KeyCode key, Event* event) {
    if (key != KeyCode::Back)
        return;
    // The press is the story's alone, even the one that ends it and turns the back key's own listener on again.
    if (event)
        event->stopPropagation();
    tapScreen();
}

void StoryLayer::tapScreen() {
    if (!m_player)
        return;
    m_player->hideTapText(true);
    // The flag is cleared in every mode, so a second tap does not move the story on twice.
    const bool wasWaiting = std::exchange(m_waitingForTap, false);
    // A tap on a looping entry only changes the mode; the story goes on at the player's next
    // report, which then no longer waits.
    if (m_player->getTapMode() == TapMode::Looping)
        m_player->setTapMode(TapMode::Advancing);
    else if (wasWaiting)
        moveOn();
}

void StoryLayer::moveOn() {
    if (m_hasMore)
        m_player->playNext();
    else
        m_player->finish(guarded(this, &StoryLayer::storyPlayerFinishedCallback));
}

void StoryLayer::storyPlayerFinishedCallback() {
    PlayerData* player = ZVApp::playerData();
    // The maximum keeps a replay from lowering the record: with 7 stored, watching story 4 leaves
    // 7.
    player->setHighestVideoPlayed(std::max(player->getHighestVideoPlayed(), m_storyIndex));
    // A stacked story just closes over the screen beneath it, without completing a sequence or
    // starting a battle.
    if (getStacked())
        return ZVApp::layerManager()->popLayer();

    switch (m_storyIndex) {
    case Story::Intro:
        // The sequence is completed before the battle is pushed, because the preparation that runs
        // ahead of a push goes by the current sequence.
        player->completeCurrentTutorialSequence();
        player->saveDataLocal();
        return startBattleAgainst(new CharacterData("plist/characters/npc_mob_tutorial_a_forest.plist"));
    case Story::PreBattleTitanTortoise:
    case Story::PreBattleSeaBane:
    case Story::PreBattleDoppleganger:
    case Story::PreBattleHydra:
    case Story::PreBattleChaosBoss:
        // The opponent was handed to the first loadStory; the second does not set it, so these
        // stories need the first when they lead into a battle.
        return startBattleAgainst(m_opponent);
    default:
        ZVApp::layerManager()->replaceWithLayer(ZVLayerType::ZoneMap);
        if (m_storyIndex == Story::WorldIntroForest)
            trackTutorialStep("25b");
    }
}
