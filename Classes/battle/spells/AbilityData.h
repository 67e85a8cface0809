#pragma once

#include "battle/spells/StatusEffectId.h"
#include "battle/table/PokerHand.h"
#include "data/content/ZVLoadableData.h"

#include <map>
#include <memory>
#include <set>
#include <string>

class CharacterData;

/// A monster's special trait. The types with behaviour of their own are in Abilities.h.
class AbilityData : public ZVLoadableData {
public:
    enum class Type {
        None,
        Copycat,
        Curse,
        Protection,
        Camo,
        Mutation,
        NaturalHealing,
        DualWeapon,
        FirstStrike,
        MagicRecharge,
        Escape,
    };
    enum class Trigger { None, BattleStart, RoundStart, RoundEnd, TurnStart, TurnEnd, Pass };

    static constexpr NameTable<11> TYPE_NAMES = {"none",        "copycat",       "curse",          "protection",
                                                 "camo",        "mutation",      "naturalHealing", "dualWeapon",
                                                 "firstStrike", "magicRecharge", "escape"};
    static constexpr NameTable<7> TRIGGER_NAMES = {"none",      "battleStart", "roundStart", "roundEnd",
                                                   "turnStart", "turnEnd",     "pass"};
    static constexpr const char* DEFAULT_LANG_KEY = "en";

    /// Null when the file cannot be read or names no known type.
    static std::unique_ptr<AbilityData> parse(const std::string& path);
    static Type resolveType(const std::string& name);
    static Trigger resolveTrigger(const std::string& name);

    void loadFromPath(const std::string& path);
    bool importData(const engine::Value& value) override;

    Type getType() const { return m_type; }
    Trigger getTrigger() const { return m_trigger; }
    /// False until the first refresh: a disguise still holds.
    bool getTriggeredOnce() const { return m_triggeredOnce; }
    std::string getName(const std::string& language) const;
    std::string getDescription(const std::string& language) const;
    float getIncomingMultiplier() const { return m_incomingMultiplier; }
    float getOutgoingMultiplier() const { return m_outgoingMultiplier; }

    void refresh(CharacterData* owner);
    bool isAffectedBy(PokerHand hand) const { return m_hands.contains(hand); }
    /// True when the damage changed.
    bool filterIncoming(PokerHand hand, int& damage) const;
    bool filterOutgoing(PokerHand hand, int& damage) const;
    /// True when the effect is blocked. The battle asks only curses.
    virtual bool filterEffect(StatusEffectId id) const;
    /// The damage its owner takes at this moment; negative for health regained.
    virtual int doFeedback(const CharacterData* owner, Trigger trigger) const;

protected:
    virtual void loadInternals(const engine::ValueMap&) {}
    virtual void doRefresh(CharacterData*) {}

    std::set<PokerHand> m_hands;
    float m_feedback = 0.0f;
    /// The feedback is an amount of health, not a share of the maximum.
    bool m_flatFeedback = false;

private:
    bool scaleDamage(PokerHand hand, float multiplier, int& damage) const;

    Trigger m_trigger = Trigger::None;
    bool m_triggeredOnce = false;
    Type m_type = Type::None;
    std::map<std::string, std::string> m_names;
    std::map<std::string, std::string> m_descriptions;
    float m_incomingMultiplier = 1.0f;
    float m_outgoingMultiplier = 1.0f;
};
