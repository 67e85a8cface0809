/*
 * Turns a content file into a status effect and answers questions about its timing and its look.
 * Parsing resolves the name to an id, the id picks the class and the parameters to read, and a
 * table indexed by the same id supplies the moments at which the effect acts and ends. Those two
 * moments alone decide whether it is attached to a victim or works for the attacker. A second,
 * smaller table holds the colours and particles for the effects that show damage on the health
 * bar.
 */
#include "battle/spells/StatusEffect.h"

#include "battle/spells/StatusEffects.h"
#include "data/content/ContentFile.h"
#include "shell/effects/ZVParticleEffectData.h"

#include <ostream>

using namespace engine;

namespace {

using Execution = StatusEffectExecution;

// In the order of StatusEffectExecution. None comes last in that enum and has no entry here, so
// NO_NAME is what stands for it in printed text.
constexpr NameTable<6> EXECUTION_NAMES = {"instant", "damage", "turnStart", "turnEnd", "roundStart", "roundEnd"};
constexpr const char* NO_NAME = "N/A";

// None as the end means that the effect is attached to nobody. None in both places, as for Farm,
// makes it neither applicable nor self-applicable.
struct Timing {
    Execution acts;
    Execution ends;
};

/// In the order of StatusEffectId.
constexpr Timing TIMINGS[] = {
    {Execution::Instant, Execution::None},        // Absorb
    {Execution::TurnStart, Execution::RoundEnd},  // Bleed
    {Execution::TurnStart, Execution::RoundEnd},  // Burn
    {Execution::TurnStart, Execution::TurnStart}, // Discard
    {Execution::None, Execution::None},           // Farm
    {Execution::Instant, Execution::TurnEnd},     // Forget
    {Execution::TurnStart, Execution::TurnStart}, // Paralysis
    {Execution::Instant, Execution::None},        // Penetrate
    {Execution::RoundEnd, Execution::RoundEnd},   // Poison
    {Execution::Instant, Execution::RoundEnd},    // Silence
    {Execution::TurnEnd, Execution::None},        // Steal
    {Execution::Instant, Execution::None},        // Suit Bonus
};

/// How an effect that deals damage over time shows on the health bar.
struct DamageLook {
    StatusEffectId id;
    Color3B color;
    // Drawn in front of the health bar, while the glow is drawn behind it.
    const char* burst;
    const char* glow;
};

constexpr DamageLook DAMAGE_LOOKS[] = {
    {StatusEffectId::Bleed, {230, 0, 0}, "ZV_BleedBurst", "ZV_BleedGlow"},
    {StatusEffectId::Burn, {255, 0, 0}, "ZV_BurnBurst", "ZV_BurnGlow"},
    {StatusEffectId::Poison, {0, 128, 0}, "ZV_PoisonBurst", "ZV_PoisonGlow"},
};
constexpr float BURST_DURATION = -1.0f;
constexpr float GLOW_SECONDS = 1.2f;

// The result points into the constant table, so it stays valid and must not be freed. Null means
// that the effect has no look of its own, which the callers turn into white or an empty list.
const DamageLook* damageLookOf(StatusEffectId id) {
    for (const DamageLook& look : DAMAGE_LOOKS) {
        if (look.id == id) {
            return &look;
        }
    }
    return nullptr;
}

// Each kind reads only its own keys. A new kind needs a case here, a row in TIMINGS and a name in
// STATUS_EFFECT_NAMES, the last two at the position of its id.
std::unique_ptr<StatusEffect> makeEffect(StatusEffectId id, const ValueMap& map) {
    switch (id) {
    case StatusEffectId::Absorb:
        return std::make_unique<AbsorbEffect>(map.getFloat("absorption"));
    case StatusEffectId::Bleed:
        return std::make_unique<BleedEffect>(map.getFloat("bleed"));
    case StatusEffectId::Burn:
        // Both arguments are floats, so swapping them would compile and exchange the first hit's
        // amplification with the lasting damage.
        return std::make_unique<BurnEffect>(map.getFloat("amplification"), map.getFloat("burn"));
    case StatusEffectId::Discard:
        return std::make_unique<DiscardEffect>(map.getInt("amount"));
    case StatusEffectId::Farm:
        return std::make_unique<FarmEffect>(map.getFloat("boost"));
    case StatusEffectId::Forget:
        return std::make_unique<ForgetEffect>();
    case StatusEffectId::Paralysis:
        return std::make_unique<ParalysisEffect>();
    case StatusEffectId::Penetrate:
        return std::make_unique<PenetrateEffect>();
    case StatusEffectId::Poison:
        return std::make_unique<PoisonEffect>(map.getFloat("poison"));
    case StatusEffectId::Silence:
        return std::make_unique<SilenceEffect>();
    case StatusEffectId::Steal:
        return std::make_unique<StealEffect>(map.getInt("amount"));
    case StatusEffectId::SuitBonus:
        return std::make_unique<SuitBonusEffect>(map.getString("suit"), map.getVector("multipliers"));
    case StatusEffectId::None:
        break;
    }
    return nullptr;
}

} // namespace

const Size StatusEffect::STATUS_DISPLAY_SIZE(41, 41);
const Size StatusEffect::ICON_SIZE(20, 20);

std::unique_ptr<StatusEffect> StatusEffect::parse(const std::string& path) {
    const ValueMap map = readContentFile(path);
    const std::string name = map.getString("name");
    const StatusEffectId id = resolveStatusEffectId(name);
    std::unique_ptr<StatusEffect> effect = makeEffect(id, map);
    if (effect) {
        // The lookup has to stay behind the null test: None is 12, one past the last row, and
        // makeEffect gives null for it. Poison is 8 and finds the row that acts and ends at
        // RoundEnd.
        const Timing& timing = TIMINGS[static_cast<std::size_t>(id)];
        effect->setBaseData(name, map.getString("description"), id, map.getString("spriteFrameName"),
                            map.getString("triggerSpriteFrameName"), timing.acts, timing.ends);
    }
    return effect;
}

// An unknown name gives None, which parse turns into a null effect. The names are those of
// STATUS_EFFECT_NAMES, so the suit bonus is written with a space.
StatusEffectId StatusEffect::resolveStatusEffectId(const std::string& name, bool /*unused*/) {
    return valueForName(STATUS_EFFECT_NAMES, name, StatusEffectId::None);
}

Color3B StatusEffect::resolveColorForStatusEffect(StatusEffectId id) {
    const DamageLook* look = damageLookOf(id);
    return look ? look->color : Color3B::WHITE;
}

std::vector<ZVParticleEffectData> StatusEffect::resolveParticleEffectHPForeground(StatusEffectId id) {
    if (const DamageLook* look = damageLookOf(id)) {
        return {ZVParticleEffectData{look->burst, BURST_DURATION}};
    }
    return {};
}

std::vector<ZVParticleEffectData> StatusEffect::resolveParticleEffectHPBackground(StatusEffectId id) {
    if (const DamageLook* look = damageLookOf(id)) {
        return {ZVParticleEffectData{look->glow, GLOW_SECONDS}};
    }
    return {};
}

// Constructors of the kinds do not set these fields. Until this runs, an effect of any class
// reports the header's defaults: the id Absorb, and Instant for both moments. The four texts share
// one type, so their order at the call is not checked by the compiler.
void StatusEffect::setBaseData(const std::string& name, const std::string& description, StatusEffectId id,
                               const std::string& spriteFrameName, const std::string& triggerSpriteFrameName,
                               StatusEffectExecution execution, StatusEffectExecution endExecution) {
    m_name = name;
    m_description = description;
    m_id = id;
    m_spriteFrameName = spriteFrameName;
    m_triggerSpriteFrameName = triggerSpriteFrameName;
    m_execution = execution;
    m_endExecution = endExecution;
}

// Bleed acts at TurnStart and ends at RoundEnd, so it qualifies; Absorb has no end and does not.
bool StatusEffect::isApplicable() const {
    return m_execution != Execution::None && m_endExecution != Execution::None;
}

// By the table this holds for Absorb, Penetrate, Steal and Suit Bonus.
bool StatusEffect::isSelfApplicable() const {
    return m_execution != Execution::None && m_endExecution == Execution::None;
}

std::ostream& operator<<(std::ostream& out, const StatusEffect* effect) {
    if (!effect) {
        return out << "StatusEffect*[nullptr]";
    }
    out << "id:" << nameForValue(STATUS_EFFECT_NAMES, effect->m_id, NO_NAME) << ", name:" << effect->m_name;
    out << ", spriteFrame:" << effect->m_spriteFrameName << ", triggerSpriteFrame:" << effect->m_triggerSpriteFrameName;
    out << ", execution:" << nameForValue(EXECUTION_NAMES, effect->m_execution, NO_NAME) << "~"
        << nameForValue(EXECUTION_NAMES, effect->m_endExecution, NO_NAME);
    // A virtual call, so the kind adds its own values. An override begins with a comma and a space
    // to continue the line; kinds without one add nothing.
    effect->printParameters(out);
    return out;
}
