#pragma once

#include "battle/BattlePlayer.h"
#include "battle/spells/Spell.h"
#include "battle/spells/StatusEffectId.h"
#include "battle/table/BoardMechanics.h"
#include "battle/table/PokerHand.h"
#include "engine/actions/InstantActions.h"
#include "engine/scene/Node.h"
#include "shell/ZVLayerType.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animation;
class Sprite;
class SpriteBatchNode;
} // namespace engine

class BattleResult;
class BattleSettings;
class BossIntro;
class BuffSpell;
class Card;
class CardManager;
class CharacterTray;
class CustomSpell;
class MonsterAbility;
class RearrangementSpell;
class ReciprocativeSpell;
class ReinforcementSpell;
class ReplacementSpell;
class RestorationSpell;
class Skynet;
class StatusEffect;
class TutorialText;
class ZVParticleNode;
struct AICardData;

/// The rules of one battle. It runs as twelve sequences; each entry into a sequence's function runs its next step.
/// A step either enters the function again at once, or starts an animation whose closing call does.
class BattleManager : public engine::Node {
public:
    /// Gets the next screen (None for the one before the battle) and whether a story chapter follows.
    using FinishCallback = std::function<void(const ZVLayerType&, const bool&)>;
    using SpellList = std::vector<std::unique_ptr<Spell>>;

    enum class BattleSequence {
        StartBattle,
        EndBattle,
        StartRound,
        EndRound,
        StartTurn,
        EndTurn,
        Spell,
        Pass,
        WildCard,
        AI,
        Damage,
        Bonus,
        None,
    };
    enum class BattleState { SettingUp, Busy, WaitingForInput };

    /// What became of the status effect of a hand.
    enum class EffectOutcome {
        /// Also for a hand without an effect.
        Attached,
        BlockedByAbility,
        BlockedByForget,
        BlockedByShield,
        AlreadyCarried,
        ActsForAttacker,
        BlockedByCure,
        NotApplicable,
    };

    /// The spell of the spell sequence, or the flag of the start-turn, AI or damage sequence.
    struct SequenceArgument {
        SequenceArgument(bool value = false) : flag(value) {}
        SequenceArgument(Spell* value) : spell(value) {}

        bool flag = false;
        Spell* spell = nullptr;
    };

    static constexpr int MAX_START_BATTLE_SEQUENCE_STEP = 12;
    static constexpr int MAX_DAMAGE_SEQUENCE_STEP = 4;
    static constexpr int MAX_SPELL_SEQUENCE_STEP = 3;
    static constexpr int MAX_START_TURN_SEQUENCE_STEP = 5;
    static constexpr int MAX_END_TURN_SEQUENCE_STEP = 3;
    static constexpr int MAX_END_BATTLE_SEQUENCE_STEP = 4;

    static constexpr int TURNS_PER_ROUND = 10;
    static constexpr int CARDS_PER_TURN = 2;
    /// Stands for the active side wherever a side's index is asked for.
    static constexpr int ACTIVE_SIDE = -1;

    /// The settings, the table and the trays must outlive the battle.
    static BattleManager* create(BattleSettings* settings, CardManager* cardManager, CharacterTray* playerTray,
                                 CharacterTray* opponentTray, const FinishCallback& finished);
    BattleManager(BattleSettings* settings, CardManager* cardManager, CharacterTray* playerTray,
                  CharacterTray* opponentTray, const FinishCallback& finished);
    ~BattleManager() override;

    void startBattle();
    /// Acts only while a human side's turn is open.
    void forfeit();
    /// Without `reset` the sequence goes on at the step where it stands.
    void runSequence(BattleSequence sequence, bool reset, SequenceArgument argument = false);
    void setBattleState(BattleState state);

    BattleState getBattleState() const { return m_state; }
    BattleSequence getCurrentSequence() const { return m_currentSequence; }
    bool isBattleOver() const { return m_battleOver; }
    int getRound() const { return m_round; }
    int getTurn() const { return m_turn; }
    const std::string& getCurrentBattleId() const { return m_battleId; }
    const SpellList& getGlobalSpells() const { return m_globalSpells; }

    // --- Sides ---

    BattlePlayer* getPlayer(Source side) const { return m_players[static_cast<std::size_t>(side)].get(); }
    /// Null before the first turn.
    BattlePlayer* getActivePlayer() const { return m_activePlayer; }
    bool getIsActivePlayerNPC() const;
    BattlePlayer* getNextPlayer(int index = ACTIVE_SIDE) const;
    BattlePlayer* getPrevPlayer(int index = ACTIVE_SIDE) const { return getNextPlayer(index); }
    /// In a single-player battle these are the human and the monster; otherwise the active side and the other.
    BattlePlayer* getPlayerFromActive() const;
    BattlePlayer* getOpponentFromNext() const;

    float getBannerRotationForActivePlayer() const;
    engine::Vec2 getBannerOffsetForActivePlayer() const;
    std::string getGlowPathForActivePlayer() const;
    void destroyAllParticleSystems();

    // --- Sequences ---

    void startBattleSequence();
    void endBattleSequence();
    virtual void startRoundSequence();
    void endRoundSequence();
    void startTurnSequence(bool skipExtraTurn = false);
    void endTurnSequence();
    void spellSequence(Spell* spell);
    void passSequence();
    void wildCardSequence();
    void aiSequence(bool flag = false);
    void damageSequence(bool bonus);
    void bonusSequence();

    // --- What the trays, the table and the result overlay call ---

    void passButtonPressed(Source side);
    virtual void wildCardGaugePressed(Source side);
    /// True when the spell is being cast.
    virtual bool spellButtonPressed(Source side, Spell* spell);
    void spellButtonEnter(Source side, Spell* spell);
    void spellButtonExit(Source side, Spell* spell);
    void bonusCardPressed(Source side);

    /// The code is a cell, or one of the table's CARD_INDEX constants.
    void cardPlacedCallback(int code);
    void firstCardSelectedCallback(bool selected);
    void cardUsageCallback(bool inUse);
    void boardResyncCallback(bool show);
    /// Once both cards of the turn are placed this also scores the hand, and an empty one ends the turn.
    bool handValidationCallback(const std::vector<Card*>& cards, bool bonus);
    /// Drops the border lines that make no hand. True when any is left beside the main line.
    static bool batchHandValidationCallback(std::vector<Card*>* cards);

    void battleResultResponse(bool stay);

    virtual void checkForHint(bool force);
    void checkForHint() { checkForHint(false); }
    void cancelHint();

    // --- Damage and spells in force ---

    /// Writes the id of the hand's effect, or None, to `effectId`.
    EffectOutcome checkForStatusEffects(PokerHand hand, BattlePlayer* attacker, BattlePlayer* defender,
                                        StatusEffectId& effectId);
    void dealHandDamage(bool bonus);
    /// True when the defender's health is below 1 afterwards.
    bool applyDamage(BattlePlayer* attacker, BattlePlayer* defender, int amount, bool penetrate = false,
                     StatusEffectId effect = StatusEffectId::None,
                     const engine::Color3B& color = engine::Color3B::WHITE);
    /// Goes on with the next hand afterwards.
    void dealReflectDamage(int amount, BattlePlayer* from, BattlePlayer* to);
    void addSpellToGlobal(const Spell* spell, Source owner);
    /// False for the end of the list.
    bool removeSpellFromGlobal(SpellList::const_iterator position);

protected:
    // Hooks for scripted battles. One that answers true has taken over, and must enter the sequence again itself.
    virtual bool doCustomPreStartBattleSequence() { return false; }
    virtual bool doCustomStartBattleSequence() { return false; }
    virtual bool doCustomPreEndBattleCompleteSequence() { return false; }
    virtual bool doCustomStartRoundSequence() { return false; }
    virtual bool doCustomPreStartTurnSequence() { return false; }
    virtual bool doCustomStartTurnSequence() { return false; }
    virtual bool doCustomEndTurnSequence() { return false; }
    virtual bool doCustomPreAISequence(bool /*flag*/) { return false; }
    virtual bool doCustomDamageSequence(bool /*bonus*/) { return false; }
    virtual bool doMagicEffectsForPreDamage(bool bonus);

    /// The closing call of an animation: `then(&BattleManager::passSequence)`.
    template <class Method, class... Arguments>
    engine::CallFunc* then(Method method, Arguments... arguments) {
        return engine::CallFunc::create(this, method, arguments...);
    }
    engine::CallFunc* thenRun(BattleSequence sequence, bool reset, SequenceArgument argument = false);
    void after(float seconds, engine::CallFunc* call);

    void setNextPlayer();
    void unlockTrayForPlayer(int index = ACTIVE_SIDE);
    void incrementTargetGaugeBy(BattlePlayer* side, float amount);
    void displayReviveTutorialStep();
    void tutorialButtonPressed(TutorialText* text);

    std::array<std::unique_ptr<BattlePlayer>, 2> m_players;
    int m_activeIndex = -1;
    BattlePlayer* m_activePlayer = nullptr;
    int m_round = 0;
    int m_turn = 0;
    int m_cardsPlaced = 0;
    bool m_battleOver = false;
    BattleState m_state = BattleState::SettingUp;
    BattleSequence m_currentSequence = BattleSequence::None;
    BattleSequence m_previousSequence = BattleSequence::None;
    PokerHand m_currentHand = PokerHand::NoPair;
    std::vector<Card*> m_currentHandCards;
    SpellList m_globalSpells;
    std::unique_ptr<Skynet> m_skynet;
    CardManager* m_cardManager;
    BattleSettings* m_settings;

    // The step that each sequence runs next. A start and its end share a counter.
    int m_battleStep = 0;
    int m_roundStep = 0;
    int m_turnStep = 0;
    int m_spellStep = 0;
    int m_passStep = 0;
    int m_wildCardStep = 0;
    int m_aiStep = 0;
    int m_damageStep = 0;
    int m_bonusStep = 0;

private:
    /// A hand's hit while the spells and effects shape it.
    struct Hit;

    static constexpr int NO_HINT_CARD = -10;

    /// Counts the entry, and gives the step that it is to run.
    template <class Step>
    static Step takeStep(int& counter) {
        return static_cast<Step>(counter++);
    }

    // BattleManager.cpp
    void createSpellParticles(BattlePlayer& side);
    void configureTrayCallbacks(BattlePlayer& side);
    void prepareAbility(BattlePlayer& side);
    void prepareSide(BattlePlayer& side);
    void createOpponentAI();
    void configureCardManagerCallbacks();
    int* stepCounterOf(BattleSequence sequence);
    void showTableToAI(bool withBonusCard);
    BattlePlayer* otherThan(const BattlePlayer& side) const { return getPlayer(opponentOf(side.getId())); }
    void refreshStatusBookPage(const BattlePlayer& side);
    void endBattle();

    // BattleManagerOpening.cpp
    void openBattle();
    void announceBoss(BattlePlayer& boss);
    void dealCenterBlock();
    void dealHand(BattlePlayer& side, int slotsLeftEmpty, engine::CallFunc* done);
    void announceAbility(BattlePlayer& side);
    void dropDisguise(BattlePlayer& side);
    void showLaunchButtonOnce();
    void openFirstTurn();

    // BattleManagerRounds.cpp
    void openRound();
    void closeRound();
    void endRoundEffectsOf(BattlePlayer& side);
    void endRoundAbilityOf(BattlePlayer& side);
    void letMonsterEscape(BattlePlayer& monster);
    bool applyAbilityFeedback(BattlePlayer& side, AbilityData::Trigger trigger);
    bool applyDamageOverTime(BattlePlayer& side, StatusEffectId effect, float share);
    void refreshBoardBehavior();
    void showBoardTrail(engine::CallFunc* done);
    void manipulateBoard(engine::CallFunc* done);

    // BattleManagerTurns.cpp
    void changeSides(bool skipExtraTurn);
    bool isRoundOver() const;
    bool applyTurnStartDamage();
    void countTurn();
    void discardCards();
    void openTurn();
    void closeTurn();

    // BattleManagerActions.cpp
    bool acceptsInputFrom(Source side) const;
    void announcePass();
    void finishPass();
    void carryOutAIDecision();
    void placeAICard(const AICardData& placement);

    // BattleManagerHands.cpp
    void announceHand(bool bonus);
    void showEffectOutcome(StatusEffectId effect, engine::CallFunc* done);

    // BattleManagerDamage.cpp
    void recordEffect(BattlePlayer* attacker, BattlePlayer* defender, StatusEffectId effect);
    void applyAbilities(Hit& hit);
    void applySpellsInForce(Hit& hit, bool bonus);
    void applyWeaponEffect(Hit& hit);
    void applyReflection(Hit& hit);
    void applyRestoration(const Hit& hit);
    void followHit(const Hit& hit);

    // BattleManagerMagicEffects.cpp
    void doMagicEffectForBonus();
    void doBonusTurboSelectorAt(bool horizontal, engine::Vec2 position);

    // BattleManagerSpells.cpp
    void announceSpell(Spell* spell);
    void recordSpell(const Spell& spell);
    void performSpell(Spell& spell);
    void castReplacement(ReplacementSpell& spell);
    void castReciprocative(ReciprocativeSpell& spell);
    void castRearrangement(const RearrangementSpell& spell);
    void castReinforcement(ReinforcementSpell& spell);
    void castShieldExchange(Spell& spell);
    void castRestoration(const RestorationSpell& spell);
    void castCustom(const CustomSpell& spell);
    void shatterShields(const Spell& spell);
    void refillAfterSpell(const Spell* spell);
    bool aiChoseSpellDirectly() const;
    void unlockCasterButtons();
    void handBack(bool aiDecidesAgain);
    void customHandBack(bool aiDecidesAgain);

    // BattleManagerGlobalSpells.cpp
    SpellList::const_iterator findCustomSpell(CustomSpellBehavior behavior, Source owner) const;
    const CustomSpell* getCustomSpell(CustomSpellBehavior behavior, Source owner) const;
    bool spendCustomSpell(CustomSpellBehavior behavior) {
        return removeSpellFromGlobal(findCustomSpell(behavior, m_activePlayer->getId()));
    }
    void removeSpellsFromGlobal(const std::function<bool(const Spell&)>& expires);
    void createQuickSpellEffect();
    void showQuickSpellClock(const BattlePlayer& waitingSide);
    void hideQuickSpellClock();

    // BattleManagerEnd.cpp
    bool isWon() const;
    void concludeTutorialBattle();
    void showResultBanner();
    void showPvpVictory();
    void showResultOverlay();
    void bookVictory();
    void postVictoryAchievements(int turns);
    void confirmDefeat();
    void leaveBattle();
    void cancelForfeit();
    void revive();
    void savePlayer() const;
    bool isStoryBattle() const;
    void finishBattle();

    // BattleManagerAnalytics.cpp
    void reportBattleExperience(const char* outcome) const;
    static void reportReviveFunnel(const char* name);
    static void reportForfeitFunnel(const char* name);

    bool m_monsterEscaped = false;
    bool m_forfeitRequested = false;
    /// After a revive, which was paid for, saves go to the server too.
    bool m_saveRemotely = false;
    bool m_isBossBattle = false;
    bool m_launchButtonShown = false;
    /// The status book shows exchanged shields.
    bool m_shieldDataDirty = false;
    EffectOutcome m_statusEffectOutcome = EffectOutcome::Attached;
    /// The direction that the settings' board indices were made for.
    std::optional<BoardEffects::Mechanics::Behavior> m_indexedBehavior;
    /// The hand that the last hint was for.
    std::vector<int> m_hintCardIds;
    std::string m_battleId;
    FinishCallback m_finishCallback;

    std::string m_magicUsedFree;
    std::string m_magicUsedSC;
    std::string m_magicUsedHC;
    std::string m_reviveUsed = "No";

    engine::Handle<MonsterAbility> m_monsterAbility;
    engine::Handle<BossIntro> m_bossIntro;
    engine::Handle<BattleResult> m_battleResult;
    engine::Handle<engine::SpriteBatchNode> m_quickSpellClockBatch;
    engine::Handle<engine::Sprite> m_quickSpellClock;
    engine::Handle<engine::Animation> m_quickSpellClockAnimation;
    engine::Handle<ZVParticleNode> m_quickSpellParticles;
};
