#pragma once

#include "battle/spells/StatusEffectId.h"

#include <string>

/// Something that happened in one turn of a battle. Its text form is the type letter, the round, the turn
/// and what the kind of record adds, as in "E_R2T5_8".
struct BattleStatsData {
    char type = 0;
    int turn = 0;
    int round = 0;

    virtual ~BattleStatsData() = default;
    virtual std::string toString() const { return {}; }
    virtual void fromString(const std::string&) {}

protected:
    std::string joinText(const std::string& detail) const;
    /// Reads the type, round and turn, and gives what follows them; nothing when the text is malformed.
    std::string splitText(const std::string& text);
};

struct DamageStatData : BattleStatsData {
    int amount = 0;

    std::string toString() const override;
    void fromString(const std::string& text) override;
};

struct EffectsStatData : BattleStatsData {
    StatusEffectId effect = StatusEffectId::Absorb;

    std::string toString() const override;
    void fromString(const std::string& text) override;
};

struct DamageDealtStatData : DamageStatData {
    static constexpr char TYPE = 'D';
};

struct DamageTakenStatData : DamageStatData {
    static constexpr char TYPE = 'd';
};

struct EffectsDealtStatData : EffectsStatData {
    static constexpr char TYPE = 'E';
};

struct EffectsTakenStatData : EffectsStatData {
    static constexpr char TYPE = 'e';
};

struct MagicStatData : BattleStatsData {
    static constexpr char TYPE = 'M';

    std::string spellId;

    std::string toString() const override;
    void fromString(const std::string& text) override;
};
