/*
 * Checks the built sound files in two ways: through the game's own manager, to see that labels
 * resolve to files and tunes have the expected names, and by decoding each file to measure its
 * samples. The second test loads the sound table by itself, so neither test depends on the other.
 */
#include "audio/Output.h"
#include "desktop/Paths.h"
#include "engine/io/FileUtils.h"
#include "rurered/RURered.h"
#include "rurered/RUReredManager.h"
#include "rurered/device/VorbisDecoder.h"
#include "rurered/table/SoundTable.h"

#include <algorithm>
#include <gtest/gtest.h>

// The sounds that the content build has made, read as the game reads them.
namespace {

using rurered::RURered;

std::string soundFolder() {
    return desktop::paths::assetFolder() + "rurered/";
}

TEST(GameSoundTest, EveryLabelLoadsAndTheTunesAreWhereTheGameLooks) {
    audio::Output::setMode(audio::Output::Mode::Manual);
    engine::FileUtils::getInstance()->setAssetRoot(desktop::paths::assetFolder());
    ASSERT_EQ(RUReredManager::getInstance()->loadSdtBlock(RUReredManager::GameSoundTable), 1);
    for (int label = 0; label < RURered::getLabelNum(); ++label)
        EXPECT_TRUE(RURered::isExistLabelFile(label)) << RURered::getLabelName(label);

    // The game's constants are used as label numbers here, so reordering the table without them
    // makes a name differ.
    const std::pair<int, const char*> tunes[] = {
        {MusicLabel::Boss, "bgm_boss"},        {MusicLabel::Battle, "bgm_battle"},
        {MusicLabel::ChaosWorld, "bgm_chaos"}, {MusicLabel::Story, "bgm_story"},
        {MusicLabel::FireWorld, "bgm_fire"},   {MusicLabel::ForestWorld, "bgm_forest"},
        {MusicLabel::WaterWorld, "bgm_water"}, {MusicLabel::WorldMap, "bgm_world_map"}};
    for (const auto& [number, name] : tunes)
        EXPECT_STREQ(RURered::getLabelName(number), name);
}

TEST(GameSoundTest, SoundsAreAudibleAndUnclippedAndLoopsJoinSmoothly) {
    constexpr int Around = 400;
    rurered::SoundTable table;
    ASSERT_EQ(table.load((soundFolder() + "game_sound.sdt").c_str(), 0), 0);
    for (const auto& label : table.getLabels()) {
        SCOPED_TRACE(label.name);
        rurered_sdlib::VorbisDecoder decoder;
        ASSERT_EQ(decoder.open(soundFolder() + label.file, rurered_sdlib::StandardFiles), 0);
        const int channels = decoder.getChannels();
        // One entry per channel per frame, interleaved: 1000 stereo frames take 2000 entries.
        std::vector<std::int16_t> pcm(decoder.getTotalFrames() * channels);
        decoder.read(std::as_writable_bytes(std::span(pcm)));

        const auto [low, high] = std::ranges::minmax(pcm);
        // The negation is done in int, so a lowest sample of -32768 gives 32768 instead of
        // overflowing.
        const int peak = std::max<int>(-low, high);
        EXPECT_GT(peak, 2000);
        // Half of the 16-bit full scale of 32768.
        EXPECT_LT(peak, 16384);
        // A label with no loop end plays once, so it only has to finish near silence.
        if (label.loopEnd == 0) {
            EXPECT_LT(std::abs(pcm.back()), 200) << "it ends with a click";
            continue;
        }

        // Frames divided by the sample rate are seconds: the looped part has to last at least 40.
        EXPECT_GE(decoder.getTotalFrames() - label.loopStart, 40 * decoder.getSampleRate());
        const int start = label.loopStart * channels;
        int ownStep = 0;
        // Finds the largest step between neighbouring frames of one channel around the loop start,
        // as a measure of how much the music moves there by itself.
        for (int i = start - Around; i < start + Around; ++i)
            ownStep = std::max(ownStep, std::abs(pcm[i] - pcm[i - channels]));
        // The jump from the last frame back to the loop start, on the first channel. With an
        // `ownStep` of 200 it must stay below 300.
        EXPECT_LT(std::abs(pcm[start] - pcm[pcm.size() - channels]), 1.5 * ownStep);
    }
}

} // namespace
