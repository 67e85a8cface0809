/*
 * Carries the chosen spells through a battle. A selection is an id in the slot of its mode;
 * locking turns it into an active Spell and takes the paid ones out of the inventory. Afterwards
 * the unused paid spells are refunded, and cleanup turns what is left back into selections. The
 * refund has to run before cleanup, which clears the active spells that the refund reads.
 */
#include "data/PlayerData.h"

#include "battle/spells/Spell.h"
#include "data/PlayerInventory.h"
#include "data/content/MagicSpellCache.h"
#include "data/content/ShieldData.h"
#include "menus/StatusBook.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

namespace {

constexpr SpellMode PAID_MODES[] = {SpellMode::SoftCurrency, SpellMode::HardCurrency};

} // namespace

std::string PlayerData::getSelectedMagicId(SpellMode mode) const {
    return slotOf(mode) < SPELL_SLOT_COUNT ? m_selectedMagic[slotOf(mode)] : std::string();
}

void PlayerData::setSelectedMagicId(SpellMode mode, const std::string& id) {
    if (slotOf(mode) < SPELL_SLOT_COUNT) {
        m_selectedMagic[slotOf(mode)] = id;
    }
}

void PlayerData::unsetSelectedMagicId(SpellMode mode) {
    setSelectedMagicId(mode, {});
}

void PlayerData::validateSelectedMagicIds() {
    if (!hasMagicEnabled()) {
        m_selectedMagic = {};
        return;
    }
    // A paid selection needs at least one copy in the inventory; the Free slot is not checked.
    for (const SpellMode mode : PAID_MODES) {
        if (getSpellInventory()->getCountForSpell(getSelectedMagicId(mode)) < 1) {
            unsetSelectedMagicId(mode);
        }
    }
}

void PlayerData::lockSelectedMagicIds() {
    for (const SpellMode mode : SPELL_MODES) {
        const std::string id = getSelectedMagicId(mode);
        const Spell* active = getActiveSpellForMode(mode);
        // A spell that is already active is skipped, so locking again does not take a second copy.
        if (id.empty() || (active && active->getSpellId() == id)) {
            continue;
        }
        auto spell = Spell::newSpellFromPath(MagicSpellCache::getInstance()->getMagicSpell(id).resourcePath);
        if (!spell) {
            continue;
        }
        setActiveSpellForMode(std::move(spell), mode);
        if (paysForSlot(mode)) {
            getSpellInventory()->consumeSpell(id);
            // Each id ends with a comma: paying for spells "a" and "b" adds "a,b,".
            m_battleSpellsHeld += id + ',';
        }
    }
}

// The HardCurrency slot costs nothing while the magic lesson is at its own battle or opponent.
// Without a status book the opponent is null, and only the battle id can match.
bool PlayerData::paysForSlot(SpellMode mode) const {
    const bool inMagicLesson =
        inTutorialSequence(Sequence::LaunchMagicBattle) || inTutorialSequence(Sequence::MagicBattle);
    if (mode != SpellMode::HardCurrency || !inMagicLesson) {
        return mode != SpellMode::Free;
    }
    StatusBook* book = ZVApp::layerManager()->getStatusBook();
    return !inTutorialSequence(m_tutorialSequence, book ? book->getOpponentData() : nullptr);
}

void PlayerData::refundUnusedSpells() {
    for (const SpellMode mode : PAID_MODES) {
        if (const Spell* spell = getActiveSpellForMode(mode); spell && !spell->isUsed()) {
            getSpellInventory()->refundSpell(spell->getSpellId());
        }
    }
    // The rest were cast, and are gone.
    m_battleSpellsHeld.clear();
}

void PlayerData::cleanupActiveSpells() {
    for (const SpellMode mode : SPELL_MODES) {
        const Spell* spell = getActiveSpellForMode(mode);
        // A used Free spell stays selected, but a used paid one has to be chosen again.
        const bool kept = spell && (mode == SpellMode::Free || !spell->isUsed());
        setSelectedMagicId(mode, kept ? spell->getSpellId() : std::string());
    }
    clearAllActiveSpells();
}

void PlayerData::unequipShield() {
    getItemInventory()->setEquippedShield({});
    getShieldData()->unload();
}
