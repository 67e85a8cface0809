// Casting a spell.

#include "battle/BattleManager.h"
#include "battle/SpellVisuals.h"
#include "battle/ai/Skynet.h"
#include "battle/combatant/BattleStats.h"
#include "battle/combatant/CharacterData.h"
#include "battle/spells/RearrangementSpell.h"
#include "battle/spells/ReciprocativeSpell.h"
#include "battle/spells/ReplacementSpell.h"
#include "battle/spells/SpellKinds.h"
#include "battle/table/CardManager.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayEffects.h"
#include "battleui/tray/TrayUI.h"
#include "menus/StatusBook.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVParticleEffectData.h"

using namespace engine;

namespace {

// Casts a spell in up to four steps: its name is announced, its effect performed, emptied places
// refilled and the turn handed back. Spells that change cards return to spellSequence by callback
// and pass through all four. Most others put themselves among the global spells, where later
// sequences find them, and hand back straight from the cast. Handing back means running the AI
// sequence for the computer, or opening the table to touches for the player.
enum class SpellStep { Announce, Perform, Refill, HandBack };
// Keeps the enum and the limit in BattleManager in step; a mismatch stops the build.
static_assert(static_cast<int>(SpellStep::HandBack) == BattleManager::MAX_SPELL_SEQUENCE_STEP);

// A typed null, so that it matches the Spell pointer that spellSequence takes when it is bound
// into a callback.
constexpr Spell* NO_SPELL = nullptr;
constexpr int PLAIN_SHADER = -1;
constexpr float MUTATION_HOLD = 1.0f;
constexpr float MUTATION_STAGGER = 0.25f;
constexpr float SORT_EFFECT_DELAY = 0.75f;
constexpr float SORT_EFFECT_SECONDS_PER_CARD = 0.5f;
constexpr int ROULETTE_SEGMENTS = 8;
constexpr float ROULETTE_SECONDS = 3.5f;
constexpr float REDEAL_SECONDS_PER_CARD = 0.15f;
constexpr float REDEAL_FLIGHT_SECONDS = 0.153f;
constexpr float REDRAW_SECONDS = 2;
constexpr float UNTIL_STOPPED = -1;

/// How the table shows an exchange of cards.
struct RemapLook {
    // Holds the exchange back while the roulette spins; zero for the other spells.
    float delay = 0;
    // Left empty for the roulette, since its spin is given the spell's particles directly.
    std::string effect;
    float effectDuration = 0;
    // Filled only for Redeal Board. The roulette gives its sound to the spin instead.
    std::string sound;
    // Never set together with redraw.
    bool redeal = false;
    bool redraw = false;
};

// An empty label is skipped, so callers can pass on a spell's sound without checking whether it
// has one.
void playSound(const std::string& label) {
    if (!label.empty()) {
        RUReredManager::getInstance()->play(label.c_str());
    }
}

} // namespace

void BattleManager::spellSequence(Spell* spell) {
    switch (takeStep<SpellStep>(m_spellStep)) {
    case SpellStep::Announce:
        return announceSpell(spell);
    case SpellStep::Perform:
        // A null spell never gets this far by way of announceSpell, which hands the turn back
        // without binding this step.
        if (spell) {
            performSpell(*spell);
        }
        return;
    case SpellStep::Refill:
        return refillAfterSpell(spell);
    case SpellStep::HandBack:
        return handBack(true);
    }
}

void BattleManager::announceSpell(Spell* spell) {
    setBattleState(BattleState::Busy);
    m_activePlayer->getTray()->setBonusCardButtonLocked(true);
    // Leaves before anything is marked as used, so a null spell does not cost the side its spell
    // for the turn.
    if (!spell) {
        return customHandBack(true);
    }

    m_activePlayer->setSpellUsedForTurn(true);
    m_activePlayer->setSpellsUnlocked(false);
    m_activePlayer->setTrayLocked(true, false);
    // No card may be played until the spell hands the turn back.
    m_cardManager->setCurrentMode(Source::None);
    recordSpell(*spell);
    // The notification's callback carries the spell on to the Perform step.
    ZVApp::layerManager()->showCustomBattleNotification(
        getGlowPathForActivePlayer(), PLAIN_SHADER, PLAIN_SHADER, spell->getSpellName(), Color3B::WHITE,
        getBannerRotationForActivePlayer(), getBannerOffsetForActivePlayer(), {},
        then(&BattleManager::spellSequence, spell));
}

// Notes the spell in the statistics and under the way it was equipped. A spell that sits in no
// slot is recorded in the statistics only.
void BattleManager::recordSpell(const Spell& spell) {
    BattleStats* stats = m_activePlayer->getStats();
    if (!stats) {
        return;
    }
    stats->recordMagicUsed(m_round, m_turn, spell.getSpellId());
    const std::pair<SpellMode, std::string*> slots[] = {{SpellMode::HardCurrency, &m_magicUsedHC},
                                                        {SpellMode::SoftCurrency, &m_magicUsedSC},
                                                        {SpellMode::Free, &m_magicUsedFree}};
    for (const auto& [mode, used] : slots) {
        const Spell* equipped = m_activePlayer->getCharacterData()->getActiveSpellForMode(mode);
        // The first match wins, so a spell equipped in two slots counts under the earlier one:
        // hard currency, then soft, then free.
        if (equipped && equipped->getSpellId() == spell.getSpellId()) {
            *used = spell.getSpellId();
            return;
        }
    }
}

// The casts are unchecked, so each spell's behavior must agree with its class. Every branch has to
// see to it that the turn goes on, by a callback or by handing back.
void BattleManager::performSpell(Spell& spell) {
    switch (spell.getSpellBehavior()) {
    case SpellBehavior::Replacement:
        return castReplacement(static_cast<ReplacementSpell&>(spell));
    case SpellBehavior::Reciprocative:
        return castReciprocative(static_cast<ReciprocativeSpell&>(spell));
    case SpellBehavior::Rearrangement:
        return castRearrangement(static_cast<RearrangementSpell&>(spell));
    case SpellBehavior::Reinforcement:
        return castReinforcement(static_cast<ReinforcementSpell&>(spell));
    case SpellBehavior::Restoration:
        return castRestoration(static_cast<RestorationSpell&>(spell));
    case SpellBehavior::Custom:
        return castCustom(static_cast<CustomSpell&>(spell));
    case SpellBehavior::None:
        return handBack(true);
    }
}

void BattleManager::castReplacement(ReplacementSpell& spell) {
    playSound("se_magic_effects");
    // These two spells change the board without a preview of the result.
    if (spell.getSpellId() != "Miracle" && spell.getSpellId() != "Chaos") {
        m_cardManager->preview(&spell);
    }
    m_cardManager->keepPreview();
    // The cards change where they lie and no place is emptied, so the callback carries no spell
    // and the Refill step goes straight on to HandBack.
    m_cardManager->mutateCardsInPlay(Source::Board, spell.getSrc(), spell.getDst(), MUTATION_HOLD, MUTATION_STAGGER,
                                     true, then(&BattleManager::spellSequence, NO_SPELL), spell.getParticleStatic(),
                                     spell.getSfxStatic());
}

void BattleManager::castReciprocative(ReciprocativeSpell& spell) {
    playSound("se_magic_effects");
    const Source caster = m_activePlayer->getId();
    // A spell names its targets relative to the caster, so the same spell resolves to different
    // hands for the two sides.
    const Source source = Spell::resolveSourceTarget(caster, spell.getSrcSpellTarget());
    const Source destination = Spell::resolveSourceTarget(caster, spell.getDstSpellTarget());
    // A copy, so that whatever the roulette does to the positions, the spell keeps its own.
    std::vector<int> positions = spell.getSrc();

    RemapLook look;
    if (spell.getSpellId() == "Redeal Roulette") {
        const float angle = m_cardManager->getRandomAngleAndCardIndices(ROULETTE_SEGMENTS, positions);
        m_cardManager->doRouletteSpin(angle, positions, spell.getParticleStatic(), spell.getSfxStatic());
        // The exchange has to wait until the wheel has stopped.
        look.delay = ROULETTE_SECONDS;
        look.redeal = true;
    } else if (spell.getSpellId() == "Redeal Board") {
        // The time for one pass over the cards, doubled below for the way there and back. Nine
        // cards take 9 * 0.15 + 0.153 = 1.503 s one way, so the effect lasts 3.006 s.
        const float oneWay = static_cast<float>(positions.size()) * REDEAL_SECONDS_PER_CARD + REDEAL_FLIGHT_SECONDS;
        look.effect = spell.getParticleStatic();
        look.effectDuration = 2 * oneWay;
        look.sound = spell.getSfxStatic();
        look.redeal = true;
    } else if (spell.getSpellId() == "Redraw") {
        look.effect = source == Source::Player1 ? "ZV_Spell_Redraw_Player1" : "ZV_Spell_Redraw_Player2";
        look.effectDuration = REDRAW_SECONDS;
        look.redraw = true;
    } else {
        look.effect = spell.getParticleStatic();
    }
    // Here the callback does carry the spell, because refillAfterSpell needs it to find out which
    // place gave up its cards.
    m_cardManager->remap(source, positions, destination, spell.getDst(), look.delay, true,
                         then(&BattleManager::spellSequence, &spell), look.effect, look.effectDuration, look.sound,
                         look.redeal, look.redraw);
}

void BattleManager::castRearrangement(const RearrangementSpell& spell) {
    playSound("se_magic_effects");
    m_cardManager->keepPreview();
    std::vector<Card*> cards;
    // The cards are gathered in the order of the spell's cells, and the rearranged result is
    // written back to those same cells, so the two orders must agree.
    for (const int cell : spell.getSrc()) {
        cards.push_back(m_cardManager->getCardAt(Source::Board, cell));
    }
    const std::vector<Vec2> positions = m_cardManager->getBoardPositions();
    // Plays at the middle position: with nine cells that is index 4. Its length grows with the
    // cards, so nine of them take 4.5 s.
    m_cardManager->executeSpellEffect(Spell::resolveParticleEffectTriggerName(spell.getSpellId()),
                                      positions[positions.size() / 2], SORT_EFFECT_DELAY,
                                      static_cast<float>(cards.size()) * SORT_EFFECT_SECONDS_PER_CARD);
    m_cardManager->mutateCardsInPlay(Source::Board, spell.getSrc(), spell.rearrange(cards), MUTATION_HOLD,
                                     MUTATION_STAGGER, true, then(&BattleManager::spellSequence, NO_SPELL), {},
                                     spell.getSfxStatic());
}

// Most branches end at the common hand back below. Only a shield exchange leaves early, since its
// animation has to finish before the turn goes on.
void BattleManager::castReinforcement(ReinforcementSpell& spell) {
    const Source caster = m_activePlayer->getId();
    const BuffTargetType target = spell.getBuffTargetType();
    switch (spell.getBuffType()) {
    case BuffType::Swap:
        playSound("se_shield_exchange");
        if (target == BuffTargetType::Shield) {
            return castShieldExchange(spell);
        }
        break;
    case BuffType::Mitigation:
        playSound("se_magic_effects");
        addSpellToGlobal(&spell, caster);
        break;
    case BuffType::Boost:
        playSound("se_magic_effects");
        // A boost to health, or to nothing, leaves no spell in force, though its sound is played.
        if (target != BuffTargetType::Health && target != BuffTargetType::None) {
            addSpellToGlobal(&spell, caster);
        }
        break;
    case BuffType::Sacrifice:
        playSound("se_magic_effects");
        if (target == BuffTargetType::Shield) {
            // The damage gained is worked out from the caster's defense at the moment of casting.
            m_activePlayer->getTray()->addDamageModifierFromShield(spell.getModifier(m_activePlayer->getDefense()));
            addSpellToGlobal(&spell, caster);
        }
        break;
    // Both kinds of reflection are put in force without a sound.
    case BuffType::ReflectPartial:
    case BuffType::ReflectFull:
        addSpellToGlobal(&spell, caster);
        break;
    case BuffType::None:
        break;
    }
    handBack(aiChoseSpellDirectly());
}

// Swaps the shields of both sides. Once the trays are done, the computer goes back to the AI
// sequence, while the player's spell passes on through Refill, which deals nothing for this kind
// of spell.
void BattleManager::castShieldExchange(Spell& spell) {
    BattlePlayer* other = getNextPlayer();
    SpellVisuals(this).exchangeShields(*m_activePlayer, *other);
    CharacterTray::swapShield(m_activePlayer->getTray(), other->getTray(),
                              m_activePlayer->isNPC() ? thenRun(BattleSequence::AI, aiChoseSpellDirectly(), true)
                                                      : then(&BattleManager::spellSequence, &spell));
    // Has openRound update the status book again when the next round opens, in addition to the
    // update made here.
    m_shieldDataDirty = true;
    if (StatusBook* book = ZVApp::layerManager()->getStatusBook()) {
        book->updatePlayerShieldData(false);
        book->updateNPCShieldData(false);
    }
}

void BattleManager::castRestoration(const RestorationSpell& spell) {
    playSound("se_magic_effects");
    if (SpellKinds::asHeal(&spell)) {
        // The effect on the health bar has no end of its own; closeRound stops the health
        // particles when the round is over.
        m_activePlayer->getTrayUI()->doHealthParticleFX({"ZV_Spell_Heal_Bar", UNTIL_STOPPED}, true);
        addSpellToGlobal(&spell, m_activePlayer->getId());
    }
    handBack(true);
}

void BattleManager::castCustom(const CustomSpell& spell) {
    const Source caster = m_activePlayer->getId();
    CharacterTray* tray = m_activePlayer->getTray();
    // Puts the spell in force once per element of its data, so data with three elements adds three
    // entries.
    const auto addForEachTurn = [&] {
        for (std::size_t turn = 0; turn < spell.getData().size(); ++turn) {
            addSpellToGlobal(&spell, caster);
        }
    };

    switch (spell.getCustomSpellBehavior()) {
    case CustomSpellBehavior::Rob:
        playSound("se_cmn_good");
        // Only the player needs a mode for picking a card. For the computer this falls through to
        // the AI sequence without a new decision.
        if (!m_activePlayer->isNPC()) {
            m_cardManager->enableRobMode(caster);
        }
        break;
    case CustomSpellBehavior::Swap:
        playSound("se_cmn_good");
        if (m_activePlayer->isNPC()) {
            // The computer has already chosen both cards and their places. The early return
            // matters, because the AI sequence is resumed by the placement's callback and must not
            // be started a second time below.
            const auto [boardCard, toHand, handCard, toBoard] = m_skynet->getSwappedData();
            return m_cardManager->automateCardPlacement(AICardData{boardCard, toHand}, AICardData{handCard, toBoard},
                                                        thenRun(BattleSequence::AI, false));
        }
        m_cardManager->enableSwapMode(caster);
        break;
    case CustomSpellBehavior::Random:
        playSound("se_cmn_good");
        m_cardManager->setRandomSpellEnabled(true, caster);
        addSpellToGlobal(&spell, caster);
        break;
    case CustomSpellBehavior::Quick:
        playSound("se_magic_effects");
        addForEachTurn();
        return customHandBack(aiChoseSpellDirectly());
    case CustomSpellBehavior::BonusTurbo:
        playSound("se_magic_effects");
        addSpellToGlobal(&spell, caster);
        break;
    case CustomSpellBehavior::DisableShield:
        shatterShields(spell);
        return customHandBack(aiChoseSpellDirectly());
    case CustomSpellBehavior::Rest:
        addForEachTurn();
        // Fills the caster up to the maximum: with 35 of 100 health it adds 65, and at full health
        // 0.
        tray->addHealthPoints(static_cast<float>(m_activePlayer->getMaxHealth() - m_activePlayer->getHealth()));
        return customHandBack(aiChoseSpellDirectly());
    case CustomSpellBehavior::CeaseFire:
        // Put in force for the opponent, not the caster. The caster's turn then ends with a pass,
        // so there is no hand back.
        addSpellToGlobal(&spell, opponentOf(caster));
        return runSequence(BattleSequence::Pass, true);
    case CustomSpellBehavior::Cure:
        addSpellToGlobal(&spell, caster);
        // The effects are removed from the character first, so that the tray then draws the
        // emptied list. The spell itself stays in force until closeRound drops it.
        m_activePlayer->getCharacterData()->removeAllStatusEffects();
        tray->synchronizeStatusEffects();
        break;
    case CustomSpellBehavior::None:
        break;
    }
    customHandBack(false);
}

void BattleManager::shatterShields(const Spell& spell) {
    for (BattlePlayer* side : {m_activePlayer, getNextPlayer()}) {
        // A side without defense has nothing to break and is skipped. The sound below is played
        // once, however many shields shatter.
        if (side->getCharacterData()->getDefense() > 0) {
            side->getTray()->modifyShieldValues(0);
            side->getTray()->getTrayEffects()->playShieldShatter(true);
        }
    }
    playSound(spell.getSfxStatic());
}

// Deals new cards only where an exchange took them: the caster's hand or the board. Cards taken
// from the opponent's hand are not replaced at this point, and spells of other kinds go straight
// to the last step.
void BattleManager::refillAfterSpell(const Spell* spell) {
    const Source caster = m_activePlayer->getId();
    const bool tookCards = spell && spell->getSpellBehavior() == SpellBehavior::Reciprocative;
    const Source emptied = tookCards ? Spell::resolveSourceTarget(caster, spell->getSrcSpellTarget()) : Source::None;
    if (emptied == caster) {
        dealHand(*m_activePlayer, 0, then(&BattleManager::spellSequence, NO_SPELL));
    } else if (emptied == Source::Board) {
        m_cardManager->fillMissingCardsInCenterBlock(then(&BattleManager::spellSequence, NO_SPELL));
    } else {
        spellSequence(NO_SPELL);
    }
}

/// Then no cards were chosen with the spell, and the computer has to decide again.
bool BattleManager::aiChoseSpellDirectly() const {
    // Without a Skynet there was no choice by the computer, so the answer is false.
    return m_skynet && m_skynet->getChosenPlay().directChoice;
}

void BattleManager::unlockCasterButtons() {
    CharacterTray* tray = m_activePlayer->getTray();
    tray->setPassButtonLocked(false);
    tray->setWildCardGaugeLocked(false);
    // The bonus card button stays locked if the caster has already received the bonus card.
    tray->setBonusCardButtonLocked(m_activePlayer->getBonusCardReceived());
}

// For the player this reverses the Busy state and the closed card mode set by announceSpell. It
// does not unlock the spells again, so the one just cast remains the turn's spell.
void BattleManager::handBack(bool aiDecidesAgain) {
    unlockCasterButtons();
    if (m_activePlayer->isNPC()) {
        return runSequence(BattleSequence::AI, aiDecidesAgain, true);
    }
    m_cardManager->setCurrentMode(m_activePlayer->getId());
    setBattleState(BattleState::WaitingForInput);
    m_cardManager->forceTouchesEnabled();
}

/// Leaves the computer's buttons as they are.
void BattleManager::customHandBack(bool aiDecidesAgain) {
    // For the player there is no difference from handBack, which also unlocks the buttons.
    if (m_activePlayer->isNPC()) {
        runSequence(BattleSequence::AI, aiDecidesAgain, true);
    } else {
        handBack(aiDecidesAgain);
    }
}
