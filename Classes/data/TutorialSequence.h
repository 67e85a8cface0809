#pragma once

#include <map>
#include <string>

namespace ZVTutorial {

/// The stages of the first-play tutorial, in order. The numbers are saved.
enum class Sequence {
    IntroStory = 0,
    FirstBattle = 1,
    WalkToSecondBattle = 2,
    SecondBattle = 3,
    WalkToThirdBattle = 4,
    ThirdBattle = 5,
    LeaveVillage = 6,
    MeetFirstOpponent = 7,
    StatusBook = 8,
    FirstFreeBattle = 9,
    CompleteFirstZone = 10,
    OpenFirstShop = 11,
    FirstShop = 12,
    MagicPreBattle = 13,
    ChooseMagic = 14,
    LaunchMagicBattle = 15,
    MagicBattle = 16,
    CompleteSecondZone = 17,
    OpenSecondShop = 18,
    SecondShop = 19,
    Closing = 20,
    Finished = 21,
};

/// Where a sequence takes place. A matching battle id is enough; otherwise zone and opponent must both match.
struct SequenceData {
    /// Negative for any zone.
    int zone = -1;
    /// Empty for any opponent.
    std::string characterId;
    std::string battleId;
};

extern const std::map<Sequence, SequenceData> SEQUENCE_DATA;

} // namespace ZVTutorial
