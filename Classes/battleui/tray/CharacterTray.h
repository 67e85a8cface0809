/*
 * Ties one combatant's data to the nodes that show it, so that battle code drives gauges, health,
 * shield, status effects and portrait through one object. The scene's parts are reached through
 * handles, while the effects, spell tray, gauge and pass button are held by unique pointers and
 * end with the tray. Portrait motion is based on a position and a scale measured once, and the
 * throb, the transformation and its clean-up hand the same few sprites from one to the next.
 */
#pragma once

#include "battle/spells/StatusEffectId.h"
#include "battle/table/Source.h"
#include "engine/actions/InstantActions.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <memory>

class CharacterData;
class PassButton;
class SidebarUI;
class Spell;
class SpellTray;
class TrayEffects;
class TrayUI;
class WildCardGauge;

/// One side of a battle on the screen. It changes the combatant and its display in one step, and passes the side's
/// button presses on.
class CharacterTray {
public:
    using SideCallback = std::function<void(const Source&)>;
    using SpellCallback = std::function<void(const Source&, Spell*)>;
    using SpellPressedCallback = std::function<bool(const Source&, Spell*)>;

    // Tags let one kind of action be found or stopped on a node without touching the others there,
    // so two kinds that can meet on a node need different numbers.
    static constexpr int TURN_ACTIVE_ID = 26;
    static constexpr int TURN_INACTIVE_ID = 27;
    static constexpr int THROB_ID = 28;
    static constexpr int TRANSFORM_ACTION_ID = 29;
    static constexpr int TRANSFORM_ANIMATION_ID = 30;

    /// The side bar may be null. The tray scene must already stand in its place.
    CharacterTray(Source source, CharacterData* character, TrayUI* trayUI, SidebarUI* sidebarUI);
    CharacterTray(const CharacterTray&) = delete;
    CharacterTray& operator=(const CharacterTray&) = delete;
    // Has no body here because the unique pointers hold types that are only declared above;
    // deleting them needs the complete types.
    virtual ~CharacterTray();

    // The portrait code reads m_character directly, so overriding this getter does not change the
    // picture or name it shows.
    virtual CharacterData* getCharacterData() const { return m_character; }
    TrayUI* getTrayUI() const { return m_trayUI; }
    TrayEffects* getTrayEffects() const { return m_trayEffects.get(); }
    SidebarUI* getSidebarUI() const { return m_sidebarUI; }
    /// These three are null until their callbacks are configured.
    WildCardGauge* getWildCardGauge() const { return m_wildCardGauge.get(); }
    PassButton* getPassButton() const { return m_passButton.get(); }
    SpellTray* getSpellTray() const { return m_spellTray.get(); }

    void pause();
    void resume();

    // Controls

    void configureWildCardGaugeCallback(SideCallback callback);
    void configurePassButtonCallback(SideCallback callback);
    void configureSpellTrayCallbacks(SpellCallback enter, SpellCallback exit, SpellPressedCallback pressed);
    void configureBonusCardCallback(SideCallback callback);
    void trayBonusCardPressed();

    void setLocked(bool locked, bool spellsUnlocked);
    void setPassButtonLocked(bool locked);
    void setWildCardGaugeLocked(bool locked);
    void setSpellsLocked(bool locked);
    void setBonusCardButtonLocked(bool locked);

    /// Empties a full gauge; false for any other.
    bool useWildCard();
    /// These answer whether the call has filled the gauge.
    bool incrementWildCardGauge(float steps);
    bool incrementWildCardGaugeBy(float amount);
    bool setWildCardGaugeFill(float fill);

    // Health and shield

    /// True when no health is left.
    bool takeDamage(int damage, bool pierce, const engine::Color3B& color, int& healthDamage, int& shieldDamage,
                    int& overkill);
    void addHealthPoints(float amount);
    void addShieldPoints(float amount);
    void modifyShieldValues(float value);
    void addDamageModifierFromShield(float modifier);
    void refreshShield();
    static void swapShield(CharacterTray* a, CharacterTray* b, engine::CallFunc* done);

    // Status effects

    /// A combatant without effects always counts as out of step.
    bool checkStatusEffectDesynchronization() const;
    void synchronizeStatusEffects(engine::CallFunc* done = nullptr, engine::Node* source = nullptr);
    void playEffectMitigationFromShield(StatusEffectId id, engine::CallFunc* done, engine::Node* source);
    void playEffectMitigationFromDebuff(StatusEffectId id, engine::CallFunc* done, engine::Node* source);
    void playEffectMitigationFromAbility(StatusEffectId id, engine::CallFunc* done, engine::Node* source);
    void playEffectMitigationFromSpell(StatusEffectId id, engine::CallFunc* done, engine::Node* source);
    void playMonsterAbilityTrigger();

    // Portrait

    void setTurnAnimationEnabled(bool enabled);
    /// A camouflaged monster throbs, transforms into itself, and is cleaned up after.
    void initCharacterThrob();
    void initCharacterTransform(engine::CallFunc* done);
    void cleanCharacterTransform();
    void crossfadeCharacterSprite(bool reveal);
    void blinkOutCharacterSprite();

private:
    // Accepts a WildCardGauge method that takes one float and returns nothing, so different kinds
    // of change can share one body.
    bool changeGauge(void (WildCardGauge::*change)(float), float amount);
    void showHealth();
    void fadeDefenseTo(float value, engine::CallFunc* done);

    bool isCamouflaged() const;
    void createPortraits();
    void createTurnActions();
    void createTransformation();
    // The disguise wins whenever it exists, even while it is hidden. The result is null when
    // neither picture could be made.
    engine::Sprite* shownSprite() const { return m_disguiseSprite ? m_disguiseSprite : m_portraitSprite; }
    // The factor is relative to the measured portrait scale: with a base of 0.75, a factor of 1.25
    // leads to 0.9375.
    engine::ActionInterval* scaleToBase(float seconds, float factor = 1) const;
    void setScaleOfBase(engine::Node* node, float factor = 1) const;
    void playTransformationCloud(float delay);
    void dismissThrob();
    void crossfadeName(bool reveal);

    Source m_source;
    CharacterData* m_character;
    engine::Handle<TrayUI> m_trayUI;
    engine::Handle<SidebarUI> m_sidebarUI;
    std::unique_ptr<TrayEffects> m_trayEffects;
    std::unique_ptr<SpellTray> m_spellTray;
    std::unique_ptr<WildCardGauge> m_wildCardGauge;
    std::unique_ptr<PassButton> m_passButton;
    SideCallback m_bonusCardCallback;

    engine::Handle<engine::Sprite> m_portraitSprite;
    // Stays null unless the ability is Camo or Copycat and the second picture loads.
    engine::Handle<engine::Sprite> m_disguiseSprite;
    // Must survive being taken out of the scene, since a repeated throb detaches this sprite and
    // adds it again.
    engine::Handle<engine::Sprite> m_throbSprite;
    engine::Handle<engine::Sprite> m_transformSprite;
    // Parent of m_transformSprite. Created hidden, and put into the character container when the
    // throb starts.
    engine::Handle<engine::Node> m_transformBatch;
    engine::Handle<engine::Action> m_transformAnimation;
    // Centre of the turn animation, read once from the container; moving the container later does
    // not shift it.
    engine::Vec2 m_restPosition;
    engine::Vec2 m_portraitPosition;
    // Starts at 1 so that relative scales still make sense when no portrait has been measured.
    engine::Vec2 m_portraitScale{1, 1};
    // Both turn actions serve as patterns: setTurnAnimationEnabled runs a clone, because a running
    // action carries its own progress and target.
    engine::Handle<engine::Action> m_turnActiveAction;
    engine::Handle<engine::Action> m_turnInactiveAction;
};
