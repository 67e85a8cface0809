/*
 * Builds a spell from a content file in two stages. The file's map first gives the identity that
 * all kinds share, and its behaviour then picks the subclass, whose constructor takes the values
 * that only this kind reads. The description, sound and particle names are filled in last, on the
 * finished object. A behaviour that resolves to None ends in a null pointer, which is passed on to
 * the caller.
 */
#include "battle/spells/CustomSpell.h"
#include "battle/spells/RearrangementSpell.h"
#include "battle/spells/ReciprocativeSpell.h"
#include "battle/spells/ReinforcementSpell.h"
#include "battle/spells/ReplacementSpell.h"
#include "battle/spells/RestorationSpell.h"
#include "data/content/ContentFile.h"
#include "data/content/ZVStrings.h"

#include <algorithm>

using namespace engine;

namespace {

std::vector<float> readFloats(const ValueVector& values) {
    std::vector<float> numbers(values.size());
    std::ranges::transform(values, numbers.begin(), &Value::asFloat);
    return numbers;
}

template <class Kind>
std::unique_ptr<Spell> makeBuff(const SpellIdentity& identity, const ValueMap& map) {
    // The list may be shorter or longer than PerType. Missing entries stay 0 from the braces
    // below, and surplus ones are dropped: two given numbers fill the first two places and leave
    // the rest at 0.
    const std::vector<float> given = readFloats(map.getVector("buffPerType"));
    BuffSpell::PerType perType{};
    std::copy_n(given.begin(), std::min(given.size(), perType.size()), perType.begin());
    return std::make_unique<Kind>(identity, BuffSpell::resolveBuffType(map.getString("buffType")),
                                  BuffSpell::resolveBuffTargetType(map.getString("buffTargetType")),
                                  map.getString("buffTarget"), perType, map.getBool("buffModifierFlat"));
}

std::unique_ptr<Spell> makeSpell(const SpellIdentity& identity, const ValueMap& map) {
    switch (identity.behavior) {
    case SpellBehavior::Replacement:
        return std::make_unique<ReplacementSpell>(identity, map.getInts("src"), map.getInts("dst"));
    case SpellBehavior::Reciprocative:
        return std::make_unique<ReciprocativeSpell>(
            identity, map.getInts("src"), Spell::resolveTarget(map.getString("dstSpellTarget")), map.getInts("dst"));
    case SpellBehavior::Rearrangement:
        return std::make_unique<RearrangementSpell>(identity, map.getInts("src"), map.getBool("sortCardSuit"),
                                                    map.getBool("sortCardValue"), map.getBool("includeJoker"));
    case SpellBehavior::Reinforcement:
        return makeBuff<ReinforcementSpell>(identity, map);
    case SpellBehavior::Restoration:
        return makeBuff<RestorationSpell>(identity, map);
    case SpellBehavior::Custom:
        return std::make_unique<CustomSpell>(identity, Spell::resolveCustomBehavior(map.getString("customBehavior")),
                                             readFloats(map.getVector("data")), map.getBool("multiplicative"));
    // Listed instead of a default label, so that compilers which check enum switches can point out
    // a behaviour added later without a case.
    case SpellBehavior::None:
        break;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<Spell> Spell::newSpellFromPath(const std::string& path) {
    const ValueMap map = readContentFile(path);
    // Designated initializers must keep the order in which SpellIdentity declares its fields.
    const SpellIdentity identity = {
        .name = ZVStrings::localizedText(map.getMap("name")),
        .id = map.getString(KEY_SPELL_ID),
        .behavior = resolveBehavior(map.getString("behavior")),
        .spriteFrameName = map.getString("spriteFrameName"),
        .srcTarget = resolveTarget(map.getString("srcSpellTarget")),
    };
    std::unique_ptr<Spell> spell = makeSpell(identity, map);
    // These fields are private and in no constructor, but a static member of Spell may write them
    // through the base pointer, whatever the subclass.
    if (spell) {
        spell->m_description = ZVStrings::localizedText(map.getMap("description"));
        spell->m_sfxStatic = map.getString("sfx_static");
        spell->m_sfxMoving = map.getString("sfx_moving");
        spell->m_particleStatic = map.getString("particle_static");
        spell->m_particleMoving = map.getString("particle_moving");
    }
    return spell;
}
