/*
 * Moves the player through the tutorial, a row of sequences of which m_tutorialSequence is the
 * current one. Completing a sequence reports it and steps to the next, while a loss can rewind to
 * an earlier one. SEQUENCE_DATA ties some sequences to a zone, opponent and battle, and
 * inTutorialSequence uses it to tell whether the player is where the lesson takes place.
 */
#include "data/PlayerData.h"

#include "liveops/AnalyticsEvent.h"

using ZVTutorial::Sequence;

namespace {

constexpr const char* FIRST_OPPONENT = "mob_spades_a_forest";
constexpr const char* FIRST_OPPONENT_BATTLE = "0000003000";
constexpr const char* MAGIC_OPPONENT = "mob_tutorial_i_forest";
constexpr const char* MAGIC_OPPONENT_BATTLE = "0000004002";

/// The free revive lasts until the player reaches this zone.
constexpr int FREE_REVIVE_END_ZONE = 16;

/// The steps of the first-play funnel that end together with a sequence.
constexpr std::pair<Sequence, const char*> FUNNEL_STEPS[] = {
    {Sequence::FirstBattle, "Tutorial_Step_8"},    {Sequence::FirstBattle, "Tutorial_Step_9"},
    {Sequence::SecondBattle, "Tutorial_Step_14"},  {Sequence::ThirdBattle, "Tutorial_Step_22"},
    {Sequence::LeaveVillage, "Tutorial_Step_24c"}, {Sequence::SecondShop, "Tutorial_Step_70"},
    {Sequence::Finished, "Tutorial_Step_72"},
};

void sendFunnelEvent(const std::string& name) {
    AnalyticsEvent(name).value(1).funnel("First_time_play").send();
}

void reportSequence(Sequence sequence) {
    sendFunnelEvent("Tutorial_Sequence_" + std::to_string(static_cast<int>(sequence)));
    // The search goes on after a match because a sequence can end several steps: FirstBattle sends
    // Tutorial_Step_8 and Tutorial_Step_9.
    for (const auto& [endsWith, step] : FUNNEL_STEPS) {
        if (endsWith == sequence) {
            sendFunnelEvent(step);
        }
    }
}

} // namespace

// Zone, opponent and battle for each sequence that has a fixed place. An empty opponent matches
// anyone, an empty battle id is not compared, and a sequence that is not listed applies
// everywhere.
const std::map<Sequence, ZVTutorial::SequenceData> ZVTutorial::SEQUENCE_DATA = {
    {Sequence::MeetFirstOpponent, {3, FIRST_OPPONENT, FIRST_OPPONENT_BATTLE}},
    {Sequence::StatusBook, {3, FIRST_OPPONENT, FIRST_OPPONENT_BATTLE}},
    {Sequence::CompleteFirstZone, {3, "", ""}},
    {Sequence::MagicPreBattle, {3, MAGIC_OPPONENT, MAGIC_OPPONENT_BATTLE}},
    {Sequence::ChooseMagic, {4, MAGIC_OPPONENT, MAGIC_OPPONENT_BATTLE}},
    {Sequence::LaunchMagicBattle, {4, MAGIC_OPPONENT, MAGIC_OPPONENT_BATTLE}},
    {Sequence::MagicBattle, {4, MAGIC_OPPONENT, MAGIC_OPPONENT_BATTLE}},
    {Sequence::CompleteSecondZone, {4, "", ""}},
};

bool PlayerData::inTutorialSequence(Sequence sequence, const CharacterData* opponent) const {
    if (!inTutorial() || !inTutorialSequence(sequence)) {
        return false;
    }
    const auto found = ZVTutorial::SEQUENCE_DATA.find(sequence);
    // Meeting the first opponent starts before there is one to compare with.
    if (found == ZVTutorial::SEQUENCE_DATA.end() || sequence == Sequence::MeetFirstOpponent) {
        return true;
    }
    const ZVTutorial::SequenceData& place = found->second;
    // The battle id is enough by itself, even with a null opponent. Otherwise opponent and zone
    // must both match: ChooseMagic then needs mob_tutorial_i_forest in zone 4, while
    // CompleteSecondZone takes any opponent there.
    if (!place.battleId.empty() && place.battleId == getCurrentBattleId()) {
        return true;
    }
    const bool opponentMatches = place.characterId.empty() || (opponent && opponent->getID() == place.characterId);
    return opponentMatches && (place.zone < 0 || place.zone == getCurrentZone());
}

bool PlayerData::hasCompletedTutorialSequence(Sequence sequence) const {
    return sequence == Sequence::Finished || sequence < m_tutorialSequence;
}

void PlayerData::completeCurrentTutorialSequence() {
    if (!inTutorial()) {
        return;
    }
    reportSequence(m_tutorialSequence);
    // Relies on the enum values following one another without gaps, and comes after the report,
    // which needs the sequence just ended.
    m_tutorialSequence = static_cast<Sequence>(static_cast<int>(m_tutorialSequence) + 1);
    if (!inTutorial()) {
        reportSequence(Sequence::Finished);
    }
}

bool PlayerData::isTutorialReviveAvailable() const {
    const bool pastVillage = hasCompletedTutorialVillage1() && m_tutorialSequence < Sequence::Finished;
    // One revive, offered after the village until the tutorial ends, or while the highest zone is
    // at most 15.
    return !m_tutorialReviveUsed && (pastVillage || getMaxZone() < FREE_REVIVE_END_ZONE);
}

void PlayerData::rewindTutorial(Sequence first, Sequence last) {
    if (m_tutorialSequence >= first && m_tutorialSequence <= last) {
        m_tutorialSequence = first;
    }
}
