#pragma once

#include "battle/ai/AIResult.h"

class CharacterData;
class PersonalityData;

/// Ranks two plays by the opponent's personality. It is no strict ordering, so it suits a scan and not a sort.
class SkynetCompare {
public:
    SkynetCompare(const PersonalityData* personality, int turn, const CharacterData* own, const CharacterData* opponent,
                  AIResult threat);

    /// True when the second play is the better one.
    bool operator()(const AIResult& first, const AIResult& second) const;
    int getTurn() const { return m_turn; }

private:
    int tierOf(const AIResult& play) const;
    bool prefersByTier(const AIResult& first, const AIResult& second) const;
    bool prefersByEffects(const AIResult& first, const AIResult& second) const;
    float effectScore(const AIResult& play) const;
    bool fearsDefeat() const;

    const PersonalityData* m_personality;
    int m_turn;
    const CharacterData* m_own;
    const CharacterData* m_opponent;
    AIResult m_threat;
};
