#pragma once

#include "battle/spells/StatusEffectId.h"
#include "battle/table/Source.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <string>
#include <vector>

class CharacterTray;
class MonsterEyes;
class StatusEffect;
class TrayUI;

/// The status-effect side of one tray: its row of icons, effects that are warded off, the shield's block and shatter,
/// and the flash of a monster's ability. A new request drops the `done` of the last one of its kind.
class TrayEffects {
public:
    enum class MitigationType { Shield = 0, Debuff = 1, Ability = 2, Spell = 3 };

    /// One shown status effect.
    struct DataGroup {
        DataGroup(StatusEffectId effectId, const std::string& spriteFrameName, std::string triggerFrame);

        StatusEffectId id;
        engine::Handle<engine::Sprite> icon;
        /// Empty once the icon has flown in.
        std::string triggerFrameName;
    };

    static constexpr std::array<engine::Vec2, 8> FORGET_ICON_OFFSETS{
        {{159, -57}, {-128, -18}, {-57, -82}, {226, 14}, {-54, 28}, {94, 21}, {-216, -50}, {30, 48}}};

    TrayEffects(Source source, CharacterTray* tray);
    TrayEffects(const TrayEffects&) = delete;
    TrayEffects& operator=(const TrayEffects&) = delete;
    ~TrayEffects();

    Source getSource() const { return m_source; }
    const std::vector<DataGroup>& getGroups() const { return m_groups; }
    bool isShowing(StatusEffectId id) const;

    /// New icons fly in from below `source`, or from the middle of the screen.
    void synchronize(const std::vector<StatusEffect*>& effects, std::vector<StatusEffectId>& added,
                     std::vector<StatusEffectId>& removed, engine::CallFunc* done, engine::Node* source);
    void synchronizeComplete();
    void removeIcon(engine::Sprite* icon);
    engine::Vec2 getEndPointForIndex(int index) const;

    void playMitigation(MitigationType type, StatusEffectId id, engine::CallFunc* done, engine::Node* source);
    void mitigationComplete();

    void playShieldBlockDamage();
    void playShieldBlockEffect();
    void playShieldShatter(bool burst);

    void flashMonsterAbilityOverlay();
    void initMonsterAbilityOverlay(const engine::Size& size);
    /// By default it lies over the portrait.
    void attachMonsterAbilityOverlay(engine::Node* parent = nullptr, engine::Vec2 position = {});

    static engine::FiniteTimeAction* createTriggerIconAction(const engine::BezierConfig& curve, float scaleX,
                                                             float scaleY);
    static engine::FiniteTimeAction* createForgetAction();
    static engine::FiniteTimeAction* createEffectIconAction(bool move, const engine::Vec2& target = {});
    static engine::FiniteTimeAction* createBlockAction(float scaleX, float scaleY);
    static engine::FiniteTimeAction* createShieldBlockDamageMitigationAction(const engine::Vec2& target,
                                                                             const engine::Color3B& base,
                                                                             const engine::Color3B& flash, int flashes,
                                                                             const std::string& sound);
    static engine::FiniteTimeAction* createShieldBlockEffectMitigationAction(const engine::Vec2& target,
                                                                             const std::string& sound);
    engine::FiniteTimeAction* createGlossEffectAction(bool completes);
    /// The control points are fractions of the screen, measured from this tray's own corner.
    engine::BezierConfig getBezierConfig(engine::Node* space, float x, float y1, float y2,
                                         const engine::Vec2& end) const;

private:
    /// Of whatever is laid over the portrait.
    static constexpr std::uint8_t OVERLAY_OPACITY = 204;
    /// A large icon keeps clear of its source, taken as this much higher than it is.
    static constexpr float SOURCE_CLEARANCE = 1.05f;

    enum class LayoutKind { Lower, Upper, UpperRotated };

    struct Shard {
        engine::Sprite* sprite;
        engine::Vec2 direction;
    };

    void removeLapsedGroups(const std::vector<StatusEffect*>& effects, std::vector<StatusEffectId>& removed);
    void addNewGroups(const std::vector<StatusEffect*>& effects, std::vector<StatusEffectId>& added);
    void flyIn(const DataGroup& group, const engine::Vec2& end, engine::Node* source);
    void sweepGloss(engine::Sprite* icon);
    void fitRow();
    static void readyTriggerIcon(engine::Sprite* icon, const engine::Vec2& worldPosition);

    engine::Sprite* launchWardedIcon(MitigationType type, StatusEffectId id, engine::Node* source);
    void scatterForgetMarks(const engine::Vec2& center);
    bool showAbilityOverlay();

    void buildShield();
    engine::Texture* cutShieldSlice(float centerFraction) const;
    void addShard(engine::Texture* slice, const engine::Vec2& direction);
    bool canShowShield() const;
    void placeAtShieldWindow(engine::Node* shield) const;
    engine::Sprite* prepareShieldBlock() const;
    void addShieldBurst();
    engine::Vec2 triggerCenter() const { return m_triggerWindow->getContentSize() / 2; }

    Source m_source;
    TrayUI* m_trayUI;
    engine::Handle<engine::Node> m_statusEffectsNode;
    engine::Handle<engine::Node> m_triggerWindow;
    std::vector<DataGroup> m_groups;
    float m_rowDirection = 1;
    LayoutKind m_layoutKind = LayoutKind::Lower;
    engine::Handle<engine::CallFunc> m_syncDone;
    engine::Handle<engine::CallFunc> m_mitigationDone;

    engine::Handle<engine::SpriteFrame> m_shieldFrame;
    engine::Handle<engine::Node> m_shieldContainer;
    std::vector<Shard> m_shards;
    engine::Handle<engine::Node> m_glossClip;
    engine::Handle<engine::Sprite> m_glossSprite;
    engine::Handle<engine::Node> m_abilityOverlay;
    engine::Sprite* m_abilityBanner = nullptr;
    MonsterEyes* m_abilityEyes = nullptr;
};
