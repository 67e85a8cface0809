/*
 * Builds a monster's ability from a content file and holds the rules that all abilities share. The
 * parse function looks up the type name, creates the class that belongs to it and then loads the
 * file into it. Loading fills the texts, hands, trigger, multipliers and feedback before
 * loadInternals reads what is special to a subclass. In battle, refresh goes through the doRefresh
 * hook, while the incoming and outgoing filters both end in scaleDamage with their own multiplier.
 */
#include "battle/spells/AbilityData.h"

#include "battle/spells/Abilities.h"
#include "battle/table/PokerHandsLogic.h"
#include "data/content/ContentFile.h"

#include <cmath>

using namespace engine;

namespace {

using Texts = std::map<std::string, std::string>;

// Types without a class of their own, such as Protection or Escape, get a plain AbilityData, whose
// hooks do nothing. None gives null, and so does an unknown type name, because resolveType turns
// it into None.
std::unique_ptr<AbilityData> makeAbility(AbilityData::Type type) {
    switch (type) {
    case AbilityData::Type::None:
        return nullptr;
    case AbilityData::Type::Copycat:
        return std::make_unique<CopycatAbility>();
    case AbilityData::Type::Curse:
        return std::make_unique<CurseAbility>();
    case AbilityData::Type::Camo:
        return std::make_unique<CamoAbility>();
    case AbilityData::Type::Mutation:
        return std::make_unique<MutationAbility>();
    case AbilityData::Type::NaturalHealing:
        return std::make_unique<RegenAbility>();
    case AbilityData::Type::DualWeapon:
        return std::make_unique<DualWeaponAbility>();
    default:
        return std::make_unique<AbilityData>();
    }
}

Texts readTexts(const ValueMap& map) {
    Texts texts;
    for (const auto& [language, text] : map) {
        texts[language] = text.asString();
    }
    return texts;
}

// Falls back to the default language and then to an empty string. With texts for "en" and "fr", a
// request for "de" gives the "en" text.
std::string textFor(const Texts& texts, const std::string& language) {
    const auto found = texts.find(texts.contains(language) ? language : AbilityData::DEFAULT_LANG_KEY);
    return found == texts.end() ? std::string() : found->second;
}

} // namespace

std::unique_ptr<AbilityData> AbilityData::parse(const std::string& path) {
    const Type type = resolveType(readContentFile(path).getString("type"));
    std::unique_ptr<AbilityData> ability = makeAbility(type);
    if (ability) {
        // Set before loading, so that loadInternals can already ask for the type.
        ability->m_type = type;
        ability->loadFromPath(path);
    }
    return ability;
}

AbilityData::Type AbilityData::resolveType(const std::string& name) {
    return valueForName(TYPE_NAMES, name, Type::None);
}

AbilityData::Trigger AbilityData::resolveTrigger(const std::string& name) {
    return valueForName(TRIGGER_NAMES, name, Trigger::None);
}

void AbilityData::loadFromPath(const std::string& path) {
    importDataFromPath(path);
}

bool AbilityData::importData(const Value& value) {
    // Anything but a map is refused before a field is touched.
    if (!value.isMap()) {
        return false;
    }
    const ValueMap& map = value.asValueMap();
    m_names = readTexts(map.getMap("name"));
    m_descriptions = readTexts(map.getMap("description"));
    for (const std::string& hand : map.getStrings("hands")) {
        m_hands.insert(PokerHandsLogic::resolvePokerHand(hand.c_str()));
    }
    m_trigger = resolveTrigger(map.getString("trigger"));
    m_incomingMultiplier = map.getFloat("inDamageMultiplier", 1.0f);
    m_outgoingMultiplier = map.getFloat("outDamageMultiplier", 1.0f);
    m_feedback = map.getFloat("feedback");
    // A value of exactly 1 is one point of health, not the whole maximum; 0.25 is a quarter of the
    // maximum.
    m_flatFeedback = m_feedback >= 1.0f;
    loadInternals(map);
    return true;
}

std::string AbilityData::getName(const std::string& language) const {
    return textFor(m_names, language);
}

std::string AbilityData::getDescription(const std::string& language) const {
    return textFor(m_descriptions, language);
}

void AbilityData::refresh(CharacterData* owner) {
    // The flag is set first, so a doRefresh override already sees getTriggeredOnce() as true.
    m_triggeredOnce = true;
    doRefresh(owner);
}

// Rounds up: 5 at a multiplier of 0.5 is 2.5 and becomes 3. Damage of 1 at 0.5 stays 1, so the
// result is false although the hand is affected.
bool AbilityData::scaleDamage(PokerHand hand, float multiplier, int& damage) const {
    if (!isAffectedBy(hand)) {
        return false;
    }
    const int before = damage;
    damage = static_cast<int>(std::ceil(static_cast<float>(damage) * multiplier));
    return damage != before;
}

bool AbilityData::filterIncoming(PokerHand hand, int& damage) const {
    return scaleDamage(hand, m_incomingMultiplier, damage);
}

bool AbilityData::filterOutgoing(PokerHand hand, int& damage) const {
    return scaleDamage(hand, m_outgoingMultiplier, damage);
}

// True means blocked, so a type that keeps this default would block every effect it is asked
// about.
bool AbilityData::filterEffect(StatusEffectId /*id*/) const {
    return true;
}

int AbilityData::doFeedback(const CharacterData* /*owner*/, Trigger /*trigger*/) const {
    return 0;
}
