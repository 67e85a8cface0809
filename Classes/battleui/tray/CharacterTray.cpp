/*
 * Joins one combatant's data to its controls and displays in battle. Changes to health and defense
 * go into the character first, and the tray UI is then given the value read back from it. The pass
 * button, the wild card gauge and the spell tray are created by their first configure call; the
 * lock setters skip those that don't exist yet, but the methods that use or fill the gauge need it
 * to be there. Status effects are compared with what the tray effects show, and are passed on only
 * when the two differ.
 */
#include "battleui/tray/CharacterTray.h"

#include "battle/spells/StatusEffect.h"
#include "battleui/PassButton.h"
#include "battleui/SidebarUI.h"
#include "battleui/SpellTray.h"
#include "battleui/WildCardGauge.h"
#include "battleui/tray/TrayEffects.h"
#include "battleui/tray/TrayUI.h"
#include "data/PlayerData.h"
#include "data/content/ShieldData.h"
#include "engine/Engine.h"
#include "liveops/BonusCardData.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVShaders.h"
#include "tutorial/TutorialPassButton.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::uint8_t LOCKED_OPACITY = 153;
constexpr float SWAP_FADE_TIME = 0.5f;
constexpr float SWAP_PAUSE = 0.8f;

int bonusCardTotal() {
    return ZVApp::playerData()->getBonusCardData()->total();
}

bool holdsParalysis(const std::vector<StatusEffectId>& ids) {
    return std::ranges::find(ids, StatusEffectId::Paralysis) != ids.end();
}

} // namespace

// The sidebar may be null, but the tray UI may not: it is used unchecked here and must still exist
// when the destructor runs.
CharacterTray::CharacterTray(Source source, CharacterData* character, TrayUI* trayUI, SidebarUI* sidebarUI)
    : m_source(source), m_character(character), m_trayUI(trayUI), m_sidebarUI(sidebarUI) {
    if (m_sidebarUI) {
        m_sidebarUI->initWithCharacterTray(this);
    }
    m_trayEffects = std::make_unique<TrayEffects>(source, this);
    m_trayUI->initWithCharacterTray(this);
    m_trayUI->updateWithDesignScalar();
    createPortraits();
    createTurnActions();
    if (isCamouflaged()) {
        createTransformation();
    }
}

// The UI holds a pointer to this tray, so it has to be told before the tray is gone.
CharacterTray::~CharacterTray() {
    m_trayUI->forgetCharacterTray();
}

void CharacterTray::pause() {
    if (m_portraitSprite) {
        m_portraitSprite->pause();
    }
    m_trayUI->pause();
    if (m_sidebarUI) {
        m_sidebarUI->pause();
    }
}

void CharacterTray::resume() {
    if (m_portraitSprite) {
        m_portraitSprite->resume();
    }
    m_trayUI->resume();
    if (m_sidebarUI) {
        m_sidebarUI->resume();
    }
}

// A later call replaces only the callback; the gauge and its fill stay as they are.
void CharacterTray::configureWildCardGaugeCallback(SideCallback callback) {
    if (!m_wildCardGauge) {
        m_wildCardGauge = std::make_unique<WildCardGauge>(m_source, m_sidebarUI);
    }
    m_wildCardGauge->pressedCallback = std::move(callback);
}

void CharacterTray::configurePassButtonCallback(SideCallback callback) {
    if (!m_passButton) {
        // Only a player's tray in the first battle of the tutorial gets the teaching button. The
        // choice is made once, at creation, and later calls keep that button.
        const bool learning = !m_character->getIsNPC() &&
                              ZVApp::playerData()->getCurrentTutorialSequence() == ZVTutorial::Sequence::FirstBattle;
        m_passButton = learning ? std::make_unique<TutorialPassButton>(m_source, m_sidebarUI)
                                : std::make_unique<PassButton>(m_source, m_sidebarUI);
    }
    m_passButton->pressedCallback = std::move(callback);
}

void CharacterTray::configureSpellTrayCallbacks(SpellCallback enter, SpellCallback exit, SpellPressedCallback pressed) {
    if (!m_spellTray) {
        m_spellTray = std::make_unique<SpellTray>(m_source, m_sidebarUI, m_character);
    }
    m_spellTray->setCallbacks(std::move(enter), std::move(exit), std::move(pressed));
}

void CharacterTray::configureBonusCardCallback(SideCallback callback) {
    m_bonusCardCallback = std::move(callback);
    // The UI calls the tray rather than the stored callback, so that the buttons and the counter
    // are brought up to date after each press.
    m_trayUI->bonusCardCallback = [this] { trayBonusCardPressed(); };
}

void CharacterTray::trayBonusCardPressed() {
    if (m_bonusCardCallback) {
        m_bonusCardCallback(m_source);
    }
    ZVControlButton* button = m_trayUI->getBonusCardButtonData();
    if (button && button->isEnabled()) {
        // Read after the callback has run, so the counter includes any change made there. The
        // button then stays off until `setBonusCardButtonLocked` finds it usable again.
        m_trayUI->setBonusCardCounter(bonusCardTotal());
        button->setEnabled(false);
        ButtonGroup{m_trayUI->getNoBonusButtonData()}.setEnabled(true);
    }
}

// Spells need both conditions: with `locked` false and `spellsUnlocked` false, the other controls
// open but the spells stay locked.
void CharacterTray::setLocked(bool locked, bool spellsUnlocked) {
    setPassButtonLocked(locked);
    setWildCardGaugeLocked(locked);
    setSpellsLocked(locked || !spellsUnlocked);
    setBonusCardButtonLocked(locked);
}

void CharacterTray::setPassButtonLocked(bool locked) {
    if (m_passButton) {
        m_passButton->setLocked(locked);
    }
}

void CharacterTray::setWildCardGaugeLocked(bool locked) {
    if (m_wildCardGauge) {
        m_wildCardGauge->setLocked(locked);
    }
}

void CharacterTray::setSpellsLocked(bool locked) {
    if (m_spellTray) {
        m_spellTray->setLocked(locked);
    }
}

void CharacterTray::setBonusCardButtonLocked(bool locked) {
    ZVControlButton* button = m_trayUI->getBonusCardButtonData();
    if (!button) {
        return;
    }
    // With no cards left the button stays off even when unlocked, and the no-bonus buttons take
    // its place. Just one of the two sides is enabled.
    const bool usable = !locked && bonusCardTotal() > 0;
    if (usable == button->isEnabled()) {
        return;
    }
    button->setEnabled(usable);
    ButtonGroup{m_trayUI->getNoBonusButtonData()}.setEnabled(!usable);
    if (Node* counter = m_trayUI->getRootNode("bonus")) {
        counter->setOpacity(locked ? LOCKED_OPACITY : OPAQUE);
    }
}

// Only a full gauge can be spent, and it is spent whole. False means that nothing has changed.
bool CharacterTray::useWildCard() {
    if (!m_wildCardGauge->isFull()) {
        return false;
    }
    RUReredManager::getInstance()->play("se_wild_card_gauge_application");
    m_wildCardGauge->reset();
    return true;
}

bool CharacterTray::incrementWildCardGauge(float steps) {
    return changeGauge(&WildCardGauge::increment, steps);
}

bool CharacterTray::incrementWildCardGaugeBy(float amount) {
    return changeGauge(&WildCardGauge::incrementBy, amount);
}

bool CharacterTray::setWildCardGaugeFill(float fill) {
    return changeGauge(&WildCardGauge::set, fill);
}

// True only for the change that fills the gauge. One that was full before gives false, so a caller
// can react to the filling once. The three public methods differ just in the gauge method they
// pass in.
bool CharacterTray::changeGauge(void (WildCardGauge::*change)(float), float amount) {
    const bool wasFull = m_wildCardGauge->isFull();
    std::invoke(change, *m_wildCardGauge, amount);
    return !wasFull && m_wildCardGauge->isFull();
}

// Splits the damage into what the shield absorbs, what health loses and what is left over, three
// parts that add up to `damage`. With 50 damage, 20 defense and 25 health they are 20, 25 and 5,
// and the result is true because no health remains. Piercing skips the shield: the same hit gives
// 0, 25 and 25, and defense stays at 20.
bool CharacterTray::takeDamage(int damage, bool pierce, const Color3B& color, int& healthDamage, int& shieldDamage,
                               int& overkill) {
    const auto defense = static_cast<int>(m_character->getDefense());
    const auto health = static_cast<int>(m_character->getHealth());
    const int absorbed = pierce ? 0 : std::min(damage, defense);
    const int wound = std::min(damage - absorbed, health);
    const int excess = damage - absorbed - wound;
    const int newHealth = health - wound;

    const bool shielded = !pierce && defense > 0;
    if (shielded) {
        modifyShieldValues(static_cast<float>(defense - absorbed));
    }
    // A shield that takes the whole hit leaves health unwritten. Otherwise the stored health
    // becomes a whole number, as the split works on truncated values.
    if (!shielded || wound > 0) {
        m_character->setHealth(static_cast<float>(newHealth));
        showHealth();
    }
    m_trayUI->performDamageSequence(wound, absorbed, excess, color);

    healthDamage = wound;
    shieldDamage = absorbed;
    overkill = excess;
    return newHealth <= 0;
}

void CharacterTray::showHealth() {
    m_trayUI->setHealth(static_cast<int>(m_character->getHealth()), m_character->getMaxHealth());
}

void CharacterTray::addHealthPoints(float amount) {
    if (amount < 0) {
        return;
    }
    const float before = m_character->getHealth();
    m_character->setHealth(before + amount);
    showHealth();
    // Shows the change in whole stored points rather than `amount`: health going from 10.6 to 13.2
    // shows 3.
    m_trayUI->showHealing(static_cast<int>(m_character->getHealth()) - static_cast<int>(before), Color3B::GREEN);
}

// The sum is cut to a whole number and capped: with 25 defense and a maximum of 30, adding 10
// gives 30. Negative amounts are ignored.
void CharacterTray::addShieldPoints(float amount) {
    if (amount >= 0) {
        const int defense =
            std::min(m_character->getMaxDefense(), static_cast<int>(m_character->getDefense() + amount));
        modifyShieldValues(static_cast<float>(defense));
    }
}

void CharacterTray::modifyShieldValues(float value) {
    m_character->setDefense(value);
    m_trayUI->setDefense(static_cast<int>(m_character->getDefense()));
}

// Gives up the whole shield for the modifier: defense drops to 0, whatever it was.
void CharacterTray::addDamageModifierFromShield(float modifier) {
    m_character->addDamageModifer(modifier);
    modifyShieldValues(0);
}

void CharacterTray::refreshShield() {
    m_character->getShieldData()->revert();
    m_character->resetDefense();
    m_trayUI->setDefense(static_cast<int>(m_character->getDefense()));
}

void CharacterTray::swapShield(CharacterTray* a, CharacterTray* b, CallFunc* done) {
    ShieldData* shieldA = a->m_character->getShieldData();
    ShieldData* shieldB = b->m_character->getShieldData();
    // Has to be a copy taken before `shieldA` changes, or both sides would end up with B's shield.
    const ShieldInfo infoA = shieldA->getInfo();
    shieldA->setTemporarily(shieldB->getInfo());
    shieldB->setTemporarily(infoA);
    // Both targets are read before either is written, because `fadeDefenseTo` stores its value
    // only later, in the middle of its sequence. Defenses of 10 and 25 therefore trade places.
    // Both fades last equally long, so `done` goes to just one of them and is run once.
    a->fadeDefenseTo(b->m_character->getDefense(), nullptr);
    b->fadeDefenseTo(a->m_character->getDefense(), done);
}

// Defense changes, in the data as well as on the label, after the fade and the pause, 1.3 seconds
// in. The number is replaced while it can't be seen.
void CharacterTray::fadeDefenseTo(float value, CallFunc* done) {
    m_trayUI->getDefenseLabel()->runAction(Sequence::create(
        FadeOut::create(SWAP_FADE_TIME), DelayTime::create(SWAP_PAUSE),
        CallFunc::create([this, value] { modifyShieldValues(value); }), FadeIn::create(SWAP_FADE_TIME), done));
}

// True means that the display has to be updated. An empty list counts as out of step too, so the
// update also runs when there is nothing left to show. Equal counts aren't enough: two effects and
// two groups still differ if one of the effects isn't among those shown.
bool CharacterTray::checkStatusEffectDesynchronization() const {
    const auto& effects = m_character->getStatusEffects();
    return effects.empty() || effects.size() != m_trayEffects->getGroups().size() ||
           !std::ranges::all_of(effects,
                                [this](const auto& effect) { return m_trayEffects->isShowing(effect->getId()); });
}

void CharacterTray::synchronizeStatusEffects(CallFunc* done, Node* source) {
    if (!checkStatusEffectDesynchronization()) {
        // With nothing to update, `done` is run at once, so a caller waiting on it still goes on.
        // Otherwise it is handed to the tray effects.
        if (done) {
            done->execute();
        }
        return;
    }
    std::vector<StatusEffect*> effects;
    for (const auto& effect : m_character->getStatusEffects()) {
        effects.push_back(effect.get());
    }
    std::vector<StatusEffectId> added;
    std::vector<StatusEffectId> removed;
    m_trayEffects->synchronize(effects, added, removed, done, source);
    // Removal is handled before addition, so if paralysis is in both lists the portrait ends up
    // gray.
    if (m_portraitSprite && holdsParalysis(removed)) {
        m_portraitSprite->setGLProgram(GLProgram::stock(GLProgram::Stock::PositionTextureColorNoMVP));
    }
    if (m_portraitSprite && holdsParalysis(added)) {
        m_portraitSprite->setGLProgram(ZVShaders::getGLProgram(ZVShaders::GRAYSCALE));
    }
}

void CharacterTray::playEffectMitigationFromShield(StatusEffectId id, CallFunc* done, Node* source) {
    m_trayEffects->playMitigation(TrayEffects::MitigationType::Shield, id, done, source);
}

void CharacterTray::playEffectMitigationFromDebuff(StatusEffectId id, CallFunc* done, Node* source) {
    m_trayEffects->playMitigation(TrayEffects::MitigationType::Debuff, id, done, source);
}

void CharacterTray::playEffectMitigationFromAbility(StatusEffectId id, CallFunc* done, Node* source) {
    m_trayEffects->playMitigation(TrayEffects::MitigationType::Ability, id, done, source);
}

void CharacterTray::playEffectMitigationFromSpell(StatusEffectId id, CallFunc* done, Node* source) {
    m_trayEffects->playMitigation(TrayEffects::MitigationType::Spell, id, done, source);
}

void CharacterTray::playMonsterAbilityTrigger() {
    m_trayEffects->flashMonsterAbilityOverlay();
}
