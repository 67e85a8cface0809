#pragma once

#include "engine/io/Value.h"

#include <utility>

namespace engine {
class SpriteFrame;
}

namespace Story {

/// The stories, by the numbers that the profile remembers them by.
enum Index : int {
    Intro = 0,
    WorldIntroForest = 1,
    PostBattleClone = 2,
    PreBattleTitanTortoise = 3,
    WorldIntroSea = 4,
    PostBattleWaldo = 5,
    PreBattleSeaBane = 6,
    WorldIntroFire = 7,
    PreBattleDoppleganger = 8,
    PreBattleHydra = 9,
    WorldIntroChaos = 10,
    PreBattleChaosBoss = 11,
    PostBattleChaosBoss = 12,
    PrizeMovie = 13,
};

/// One entry of a story: a video, and the caption that follows it.
struct SequenceData {
    /// Sound labels, each with its start in milliseconds.
    using Timings = std::vector<std::pair<int, std::string>>;

    SequenceData() = default;
    explicit SequenceData(const engine::ValueMap& entry);
    /// Reads "time=label,time=label".
    static void readTimings(const std::string& text, Timings& timings);

    std::string movie;
    std::string text;
    double delay = 0;
    /// The video plays again until the player taps.
    bool loop = false;
    Timings bgm;
    Timings sfx;
    std::string tapTextKey;
    /// Milliseconds until a looping entry shows its prompt.
    int tapTextDelay = 0;
};

/// A prize shown at the end of a story.
struct Item {
    static constexpr int NO_COUNT = -1;

    Item(const std::string& name, std::string text, int count, float scale);
    /// The frame selects a part of the picture, and must last until the story starts.
    Item(const std::string& name, engine::SpriteFrame* frame, std::string text, int count, float scale);

    /// The picture's full path.
    std::string name;
    std::string text;
    int count = NO_COUNT;
    engine::SpriteFrame* frame = nullptr;
    float scale = 1;
};

} // namespace Story
