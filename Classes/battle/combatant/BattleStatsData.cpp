/*
 * Writes battle records as short texts and reads them back, with a shared prefix handled by
 * joinText and splitText.
 */
#include "battle/combatant/BattleStatsData.h"

#include <cstdio>
#include <cstdlib>

std::string BattleStatsData::joinText(const std::string& detail) const {
    // The parentheses make a string first; a char plus a literal would be pointer arithmetic.
    return type + ("_R" + std::to_string(round)) + "T" + std::to_string(turn) + "_" + detail;
}

std::string BattleStatsData::splitText(const std::string& text) {
    int detailStart = 0;
    std::sscanf(text.c_str(), "%c_R%9dT%9d_%n", &type, &round, &turn, &detailStart);
    // %n is reached only when the whole prefix matched: "E_R2T5_8" sets 7 and leaves "8".
    return detailStart > 0 ? text.substr(detailStart) : std::string();
}

std::string DamageStatData::toString() const {
    return joinText(std::to_string(amount));
}

void DamageStatData::fromString(const std::string& text) {
    // Malformed text yields 0.
    amount = std::atoi(splitText(text).c_str());
}

std::string EffectsStatData::toString() const {
    return joinText(std::to_string(static_cast<int>(effect)));
}

void EffectsStatData::fromString(const std::string& text) {
    effect = static_cast<StatusEffectId>(std::atoi(splitText(text).c_str()));
}

std::string MagicStatData::toString() const {
    return joinText(spellId);
}

void MagicStatData::fromString(const std::string& text) {
    spellId = splitText(text);
}
