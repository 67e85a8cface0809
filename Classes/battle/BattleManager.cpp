/*
 * Sets up a battle between two sides and drives it as a set of stepped sequences. The constructor
 * connects the table and the trays to member callbacks, prepares both sides and creates an AI if
 * one of them is an NPC. From startBattle on, runSequence is the central entry: it notes the
 * current sequence, resets its step counter on request and calls the function that runs the next
 * step. Those functions lead back into runSequence, directly or through the calls that thenRun
 * builds. The getters near the end work out sides and banner placement from the active index.
 */
#include "battle/BattleManager.h"

#include "battle/SpellVisuals.h"
#include "battle/ai/Skynet.h"
#include "battle/combatant/BattleSettings.h"
#include "battle/combatant/BattleStats.h"
#include "battle/spells/Abilities.h"
#include "battle/spells/Spell.h"
#include "battle/table/BoardEffects.h"
#include "battle/table/CardManager.h"
#include "battleui/BossIntro.h"
#include "battleui/MonsterAbility.h"
#include "battleui/SpellTray.h"
#include "battleui/WildCardGauge.h"
#include "battleui/result/BattleResult.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "data/PlayerData.h"
#include "data/content/BagData.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "engine/Engine.h"
#include "liveops/BonusCardData.h"
#include "menus/StatusBook.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVParticleNode.h"

using namespace engine;

namespace {

constexpr int SIDE_PARTICLE_BUDGET = 500;
constexpr int SIDE_PARTICLE_Z = 2000;
constexpr float BANNER_OFFSET_Y = 100;
constexpr float UPSIDE_DOWN = 180;

/// The opponent cannot plan a healing spell, so a copy leaves the slot of one empty.
void dropHealingSpells(CharacterData& character) {
    for (const SpellMode mode : SPELL_MODES) {
        const Spell* spell = character.getActiveSpellForMode(mode);
        if (spell && spell->getSpellBehavior() == SpellBehavior::Restoration) {
            character.clearActiveSpellForMode(mode);
        }
    }
}

// Gives one side the other's shield, weapon and spells, and a share of its maximum health, rounded
// down: a share of 0.5 of 125 gives a capacity of 62. Healing spells are dropped before the spell
// tray is rebuilt, so the tray is filled from the final set.
void copyCombatant(BattlePlayer& copycat, const BattlePlayer& model, float healthShare) {
    copycat.getBagData()->setCapacity(static_cast<int>(healthShare * static_cast<float>(model.getMaxHealth())));
    copycat.getShieldData()->setPermanently(*model.getShieldData());
    copycat.getWeaponData()->setPermanently(*model.getWeaponData());
    copycat.getCharacterData()->cloneOtherSpellsForBattle(model.getCharacterData(), copycat.getId());
    dropHealingSpells(*copycat.getCharacterData());
    copycat.getTray()->getSpellTray()->reinitializeSpellsWithData(copycat.getCharacterData());
}

void recordLoadout(const BattlePlayer& side, BattleStats& stats) {
    const CharacterData* character = side.getCharacterData();
    stats.recordMagicEquipped(character->getActiveSpellForMode(SpellMode::Free),
                              character->getActiveSpellForMode(SpellMode::SoftCurrency),
                              character->getActiveSpellForMode(SpellMode::HardCurrency));
    stats.recordItemsEquipped(side.getWeaponData(), side.getShieldData());
    stats.recordHealthStarting(side.getHealth());
}

} // namespace

BattleManager* BattleManager::create(BattleSettings* settings, CardManager* cardManager, CharacterTray* playerTray,
                                     CharacterTray* opponentTray, const FinishCallback& finished) {
    return createObject<BattleManager>(settings, cardManager, playerTray, opponentTray, finished);
}

// Both sides exist before the body runs, which prepareAbility needs because it may look at the
// other side. Their order must match the values of Source, since getPlayer uses the value as an
// index.
BattleManager::BattleManager(BattleSettings* settings, CardManager* cardManager, CharacterTray* playerTray,
                             CharacterTray* opponentTray, const FinishCallback& finished)
    : m_players{std::make_unique<BattlePlayer>(playerTray, Source::Player1),
                std::make_unique<BattlePlayer>(opponentTray, Source::Player2)},
      m_cardManager(cardManager), m_settings(settings), m_hintCardIds(POKER_HAND_SIZE, NO_HINT_CARD),
      m_battleId(ZVApp::playerData()->getCurrentBattleId()), m_finishCallback(finished) {
    BoardEffects::registerCardManager(m_cardManager);
    // For each side prepareAbility comes before prepareSide, so that the health and loadout shown
    // and recorded there already include what a copycat took over. The AI is created after the
    // loop because it receives the characters' data.
    for (const auto& side : m_players) {
        createSpellParticles(*side);
        configureTrayCallbacks(*side);
        prepareAbility(*side);
        prepareSide(*side);
    }
    createOpponentAI();
    configureCardManagerCallbacks();
}

// The damage modifier is kept in the player's data, which outlasts this object, so it is cleared
// here however the battle ended.
BattleManager::~BattleManager() {
    BoardEffects::unregisterCardManager(m_cardManager);
    ZVApp::playerData()->clearDamageModifier();
}

// Builds names such as "player_0_frame_edge", which keep the two sides' nodes apart. If a node
// cannot be created, the side is handed null for that particle system.
void BattleManager::createSpellParticles(BattlePlayer& side) {
    const auto addNode = [&](const char* purpose, Vec2 position) {
        const std::string name = "player_" + std::to_string(static_cast<int>(side.getId())) + purpose;
        ZVParticleNode* node = ZVParticleNode::create(SIDE_PARTICLE_BUDGET, name);
        if (node) {
            node->setPosition(position);
            addChild(node, SIDE_PARTICLE_Z);
        }
        return node;
    };
    const TrayUI* display = side.getTrayUI();
    side.setFrameEdgeParticleSystem(
        addNode("_frame_edge", SpellVisuals::pointBelow(display->getFrameParticleWindow())));
    side.setFreeBuffParticleSystem(addNode("_free_buff", SpellVisuals::pointOf(display->getShieldWindow())));
}

// The callbacks hold a bare `this`, and the trays outlive the battle, so they must not be called
// once this object is gone. Member pointers to virtual methods still dispatch virtually, so a
// derived battle's overrides of the gauge and spell handlers are reached.
void BattleManager::configureTrayCallbacks(BattlePlayer& side) {
    CharacterTray* tray = side.getTray();
    tray->configureWildCardGaugeCallback(std::bind_front(&BattleManager::wildCardGaugePressed, this));
    tray->configurePassButtonCallback(std::bind_front(&BattleManager::passButtonPressed, this));
    tray->configureSpellTrayCallbacks(std::bind_front(&BattleManager::spellButtonEnter, this),
                                      std::bind_front(&BattleManager::spellButtonExit, this),
                                      std::bind_front(&BattleManager::spellButtonPressed, this));
    tray->configureBonusCardCallback(std::bind_front(&BattleManager::bonusCardPressed, this));
}

void BattleManager::prepareAbility(BattlePlayer& side) {
    AbilityData* ability = side.getAbilityData();
    if (!ability) {
        return;
    }
    // Both sides share one ability node, made for the first side that has an ability and kept
    // hidden until it is needed.
    if (!m_monsterAbility) {
        m_monsterAbility = MonsterAbility::createCCB();
        m_monsterAbility->setPosition(ZVApp::screenCenter());
        m_monsterAbility->setVisible(false);
        addChild(m_monsterAbility);
    }

    if (const auto* copycat = dynamic_cast<CopycatAbility*>(ability)) {
        ability->refresh(side.getCharacterData());
        copyCombatant(side, *otherThan(side), copycat->getHealthPercentage());
        refreshStatusBookPage(side);
    } else if (side.hasAbility(AbilityData::Type::Camo)) {
        ability->refresh(side.getCharacterData());
        side.getTray()->initCharacterThrob();
        refreshStatusBookPage(side);
    }
}

// Only a human side of a single-player battle is given stats here. The loadout is recorded last,
// because the starting health must be read after an NPC's health has been reset.
void BattleManager::prepareSide(BattlePlayer& side) {
    if (side.isNPC()) {
        side.getCharacterData()->resetHealth();
    } else if (m_settings->isSinglePlayer()) {
        const PlayerData* profile = ZVApp::playerData();
        side.getTrayUI()->setBonusCardCounter(profile->getBonusCardData()->total());
        side.getTray()->setWildCardGaugeFill(profile->getWildCardGaugeFill());
        side.createStats();
    }
    side.getTrayUI()->setHealth(side.getHealth(), side.getMaxHealth());
    side.setTrayLocked(true);
    if (BattleStats* stats = side.getStats()) {
        recordLoadout(side, *stats);
    }
}

// Without an NPC m_skynet stays null, so the AI sequence may only run in a battle that has one.
void BattleManager::createOpponentAI() {
    for (const auto& side : m_players) {
        if (side->isNPC()) {
            const BattlePlayer* other = otherThan(*side);
            m_skynet =
                Skynet::online(side->getId(), side->getCharacterData(), other->getId(), other->getCharacterData());
            return;
        }
    }
}

void BattleManager::configureCardManagerCallbacks() {
    m_cardManager->configureHandValidationCallback(std::bind_front(&BattleManager::handValidationCallback, this));
    m_cardManager->configureBatchHandValidationCallback(&BattleManager::batchHandValidationCallback);
    m_cardManager->configureCardPlacedCallback(std::bind_front(&BattleManager::cardPlacedCallback, this));
    m_cardManager->configureFirstCardSelectedCallback(std::bind_front(&BattleManager::firstCardSelectedCallback, this));
    m_cardManager->configureCardUsageCallback(std::bind_front(&BattleManager::cardUsageCallback, this));
    m_cardManager->configureBoardEffectResyncCallback(std::bind_front(&BattleManager::boardResyncCallback, this));
}

void BattleManager::startBattle() {
    if (StatusBook* book = ZVApp::layerManager()->getStatusBook()) {
        book->updateContent(true);
    }
    runSequence(BattleSequence::StartBattle, true);
}

void BattleManager::endBattle() {
    // Set before the sequence runs, so that its first step already sees the battle as over. The
    // reset below matters because opening and ending share a counter: without it the ending would
    // begin at the step where the opening stopped.
    m_battleOver = true;
    runSequence(BattleSequence::EndBattle, true);
}

void BattleManager::runSequence(BattleSequence sequence, bool reset, SequenceArgument argument) {
    // A sequence that enters itself for its next step leaves both fields equal, so
    // m_previousSequence names a different sequence only during the first step after a change.
    m_previousSequence = std::exchange(m_currentSequence, sequence);
    // None has no counter, so there is nothing to reset.
    if (int* counter = stepCounterOf(sequence); counter && reset) {
        *counter = 0;
    }

    switch (sequence) {
    case BattleSequence::StartBattle:
        if (reset) {
            ZVApp::layerManager()->setBattleInfoEnable(false);
        }
        return startBattleSequence();
    case BattleSequence::EndBattle:
        return endBattleSequence();
    case BattleSequence::StartRound:
        return startRoundSequence();
    case BattleSequence::EndRound:
        return endRoundSequence();
    case BattleSequence::StartTurn:
        return startTurnSequence(argument.flag);
    case BattleSequence::EndTurn:
        return endTurnSequence();
    case BattleSequence::Spell:
        return spellSequence(argument.spell);
    case BattleSequence::Pass:
        return passSequence();
    case BattleSequence::WildCard:
        return wildCardSequence();
    case BattleSequence::AI:
        // The AI gets its picture of the table once, when its sequence starts afresh. Later steps
        // work from that picture unless it is shown again.
        if (reset) {
            showTableToAI(false);
        }
        return aiSequence(argument.flag);
    case BattleSequence::Damage:
        return damageSequence(argument.flag);
    case BattleSequence::Bonus:
        return bonusSequence();
    case BattleSequence::None:
        return;
    }
}

// Looks the counter up by enum value, so a new sequence needs an entry at the same position.
// EndTurn, for example, has the value 5 and gets the sixth entry, m_turnStep. A value beyond the
// table makes at() throw.
int* BattleManager::stepCounterOf(BattleSequence sequence) {
    // In the order of BattleSequence.
    const std::array<int*, static_cast<std::size_t>(BattleSequence::None) + 1> counters = {
        &m_battleStep, &m_battleStep,   &m_roundStep, &m_roundStep,  &m_turnStep,  &m_turnStep, &m_spellStep,
        &m_passStep,   &m_wildCardStep, &m_aiStep,    &m_damageStep, &m_bonusStep, nullptr};
    return counters.at(static_cast<std::size_t>(sequence));
}

// The arguments are stored when the action is built and used when it runs, so a spell passed here
// must live until then.
CallFunc* BattleManager::thenRun(BattleSequence sequence, bool reset, SequenceArgument argument) {
    return then(&BattleManager::runSequence, sequence, reset, argument);
}

void BattleManager::after(float seconds, CallFunc* call) {
    runAction(Sequence::create(DelayTime::create(seconds), call));
}

// Needs an active side and an AI. The active side is taken as the one that the AI plays, and both
// hands are passed on, though a bonus card is only ever asked for on the active side. The spell
// list holds bare pointers; m_globalSpells remains the owner.
void BattleManager::showTableToAI(bool withBonusCard) {
    const BattlePlayer* other = getNextPlayer();
    Skynet::Spells spells;
    for (const auto& spell : m_globalSpells) {
        spells.push_back(spell.get());
    }
    m_skynet->remember(
        m_cardManager->getBoardContents(), m_cardManager->getHand(m_activePlayer->getId(), withBonusCard),
        m_cardManager->getHand(other->getId(), false), m_activePlayer->getTray()->getWildCardGauge()->getGaugeData(),
        other->getTray()->getWildCardGauge()->getGaugeData(), m_turn, std::move(spells));
}

void BattleManager::setBattleState(BattleState state) {
    m_state = state;
    StatusBook* book = ZVApp::layerManager()->getStatusBook();
    // The book is left alone during set-up. After that it gets false only while a human side's
    // input is awaited, and true when the battle is busy or an NPC is active.
    if (book && state != BattleState::SettingUp) {
        book->adjustForGameNode(state == BattleState::Busy || getIsActivePlayerNPC());
    }
}

void BattleManager::refreshStatusBookPage(const BattlePlayer& side) {
    if (StatusBook* book = ZVApp::layerManager()->getStatusBook()) {
        book->setContentDirtyForMode(side.getId() == Source::Player1 ? StatusBook::ContentMode::Player
                                                                     : StatusBook::ContentMode::Opponent);
        book->updateContent(true);
    }
}

bool BattleManager::getIsActivePlayerNPC() const {
    return m_activePlayer && m_activePlayer->isNPC();
}

// Wraps around the two sides, so 0 gives 1 and 1 gives 0. Before the first turn the active index
// is -1, and the default argument then gives side 0.
BattlePlayer* BattleManager::getNextPlayer(int index) const {
    const int side = index < 0 ? m_activeIndex : index;
    return m_players[static_cast<std::size_t>(side + 1) % m_players.size()].get();
}

// Returns the active side unless that is the NPC of a single-player battle, in which case the
// human is the other one. Before the first turn this is null, as there is no active side.
BattlePlayer* BattleManager::getPlayerFromActive() const {
    return m_settings->isSinglePlayer() && getIsActivePlayerNPC() ? getNextPlayer() : m_activePlayer;
}

// Counterpart of getPlayerFromActive: if the next side is the human of a single-player battle, the
// monster must be the active one. That too is null before the first turn.
BattlePlayer* BattleManager::getOpponentFromNext() const {
    BattlePlayer* next = getNextPlayer();
    return m_settings->isSinglePlayer() && !next->isNPC() ? m_activePlayer : next;
}

// Turns the banner by 180 degrees only for a human on side 1 of a battle that is not
// single-player. An index of 0, or of -1 before the first turn, gives 0.
float BattleManager::getBannerRotationForActivePlayer() const {
    return m_settings->isSinglePlayer() || getIsActivePlayerNPC() || m_activeIndex <= 0 ? 0 : UPSIDE_DOWN;
}

// Moves the banner a full screen width to the right for side 0 and to the left otherwise: on a
// screen 1080 wide that is (1080, 100) or (-1080, 100). An index of -1 counts as the second case,
// as it does for the glow path.
Vec2 BattleManager::getBannerOffsetForActivePlayer() const {
    const float width = ZVApp::screenSize().width;
    return {m_activeIndex == 0 ? width : -width, BANNER_OFFSET_Y};
}

std::string BattleManager::getGlowPathForActivePlayer() const {
    return m_activeIndex == 0 ? "textures/banner_frame_glow_yellow.png" : "textures/banner_frame_glow_red.png";
}

// The table, each tray's display and each wild card gauge keep their own particle systems, so each
// has to be told separately.
void BattleManager::destroyAllParticleSystems() {
    m_cardManager->destroyParticleSystems();
    for (const auto& side : m_players) {
        side->getTrayUI()->destroyParticleSystems();
        side->getTray()->getWildCardGauge()->destroyParticleSystems();
    }
}
