/*
 * Checks the mixer by measuring the samples it gives out. Most tests pull blocks from a mixer by
 * hand, without a device, so that the results are the same on every run; callbacks then run inside
 * the call that mixes. The output tests go through SDL instead and listen with a tap.
 */
#include "audio/Output.h"
#include "tests/audio/Recording.h"

#include <atomic>
#include <future>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

namespace {

using audio::Player;
using namespace std::chrono_literals;

constexpr double Amplitude = 10000;
// In frames. It holds whole cycles of the tones used here, 50 of them at 500 Hz, so that an
// amplitude can be measured without error from a cut cycle.
constexpr int TenthOfASecond = audio::MixRate / 10;

class MixerTest : public testing::Test {
protected:
    // The caller has to keep the returned pointer, since a player falls silent as soon as it is
    // dropped.
    std::shared_ptr<Player> play(const std::vector<std::int16_t>& pcm, audio::Format format = {},
                                 Player::Callbacks callbacks = {}) {
        auto player = m_mixer.createPlayer(format, 1, std::move(callbacks));
        EXPECT_TRUE(player->enqueue(std::as_bytes(std::span(pcm))));
        player->setState(Player::State::Playing);
        return player;
    }

    // Each call moves the mixer on, so two recordings in a row are neighbouring stretches of the
    // same sound.
    Recording record(int frames = TenthOfASecond) {
        Recording recording{std::vector<std::int16_t>(frames * audio::MixChannels)};
        m_mixer.mix(recording.samples);
        return recording;
    }

    audio::Mixer m_mixer;
    const std::vector<std::int16_t> m_tone = makeTone(500, audio::MixRate, {}, Amplitude);
};

TEST_F(MixerTest, PlaysEveryFormatAtItsPitchTimesTheRate) {
    const struct {
        audio::Format format;
        int rate;
        // The rate is in thousandths: 2000 turns 500 Hz into 1000 Hz, and 500 turns it into 250
        // Hz.
        double heard;
    } cases[] = {{{44100, 1}, 1000, 500}, {{11025, 2}, 1000, 500}, {{48000, 2}, 2000, 1000}, {{32000, 1}, 500, 250}};
    for (const auto& [format, rate, heard] : cases) {
        const auto tone = makeTone(500, format.sampleRate, format, Amplitude);
        const auto player = play(tone, format);
        player->setRate(rate);
        // Listening on the right shows that a sound with one channel reaches that side too.
        EXPECT_NEAR(record().amplitudeAt(heard, Recording::Right), Amplitude, 100) << format.sampleRate;
    }
    EXPECT_TRUE(record().isSilent()) << "a dropped player is still heard";
    EXPECT_EQ(m_mixer.createPlayer({44100, 6}, 1), nullptr);
}

TEST_F(MixerTest, LevelAndPanChangeWithoutAClick) {
    const auto player = play(m_tone);
    // A tenth of a second ends on a whole cycle, where the wave is at zero. The 22 extra frames
    // stop it partway, where a sudden change of level would show as a step.
    const int ownStep = record(TenthOfASecond + 22).largestStep();
    player->setLevel(-2000);
    player->setPan(500);
    EXPECT_LE(record().largestStep(), ownStep + 50);
    const Recording settled = record();
    // The level is in hundredths of a decibel: -2000 is -20 dB, a tenth of 10000. The pan of 500
    // leaves the right at 1000 and halves the left to 500.
    EXPECT_NEAR(settled.amplitudeAt(500, Recording::Right), Amplitude / 10, 10);
    EXPECT_NEAR(settled.amplitudeAt(500, Recording::Left), Amplitude / 20, 10);
}

TEST_F(MixerTest, ASumThatIsTooLoudSaturates) {
    const std::vector<std::int16_t> loud(100, 30000);
    const auto first = play(loud);
    const auto second = play(loud);
    // 30000 + 30000 is 60000, which would wrap round to -5536 in 16 bits if it were not held at
    // the limit.
    EXPECT_EQ(record().at(50), 32767);
}

TEST_F(MixerTest, ABufferEnqueuedFromTheCallbackFollowsWithoutAGap) {
    const std::vector<std::int16_t> pcm{1, 2, 3};
    // Declared first so that the callback can refer to it. Nothing is mixed before the assignment
    // below, so the callback never meets an empty pointer.
    std::shared_ptr<Player> player;
    player = play(pcm, {}, {.bufferDone = [&] { player->enqueue(std::as_bytes(std::span(pcm))); }});
    EXPECT_FALSE(player->enqueue(std::as_bytes(std::span(pcm)))) << "the queue holds one";
    const Recording recording = record(100);
    // 1 is followed by 2, 2 by 3, and 3 by 3 % 3 + 1 = 1. A gap of silence between two buffers
    // would break the chain.
    for (int frame = 5; frame < 100; ++frame)
        ASSERT_EQ(recording.at(frame), recording.at(frame - 1) % 3 + 1) << frame;
}

TEST_F(MixerTest, PauseKeepsThePlaceAndTheMarkerCanStop) {
    const std::vector<std::int16_t> pcm(audio::MixRate, 1000);
    std::shared_ptr<Player> player;
    player = play(pcm, {}, {.markerReached = [&] { player->setState(Player::State::Stopped); }});
    // In milliseconds. 100 pass before the pause, so 50 are left, and the sound must end at half
    // of the last recording. The buffer lasts a whole second and cannot be what ends it.
    player->setMarker(150);
    record();
    player->setState(Player::State::Paused);
    EXPECT_TRUE(record().isSilent());
    player->setState(Player::State::Playing);
    const Recording rest = record();
    EXPECT_EQ(rest.at(TenthOfASecond / 2 - 1), 1000);
    EXPECT_EQ(rest.at(TenthOfASecond / 2), 0);
}

TEST_F(MixerTest, DroppingAPlayerWaitsForItsRunningCallback) {
    const std::vector<std::int16_t> pcm(10);
    std::promise<void> entered;
    std::atomic<bool> returned = false;
    auto player = play(pcm, {}, {.bufferDone = [&] {
                           entered.set_value();
                           std::this_thread::sleep_for(50ms);
                           returned = true;
                       }});
    // Declared last, so it is joined before the player, the flag and the promise that its callback
    // uses are destroyed.
    const std::jthread mixing([this] { record(); });
    // Makes sure that the player is dropped while the callback sleeps, and not before it has
    // begun.
    entered.get_future().wait();
    player.reset();
    EXPECT_TRUE(returned);
}

/// Plays a short sound on the system's device, and answers what was printed meanwhile.
std::string playThroughDriver(const char* driver) {
    // Has to be set before the output is made, because SDL reads it when it starts its audio.
    setenv("SDL_AUDIODRIVER", driver, 1);
    const std::vector<std::int16_t> pcm(500, 1000);
    std::promise<void> done;
    std::atomic<bool> heard = false;
    audio::Output::setTap([&](auto block) { heard = heard || std::ranges::count(block, 1000) > 0; });
    testing::internal::CaptureStderr();
    {
        // The player goes before the output, and both go before the tap is cleared and the printed
        // text is read, so messages from the shutdown are caught too.
        audio::Output output;
        const auto player = output.getMixer().createPlayer({}, 1, {.bufferDone = [&] { done.set_value(); }});
        player->enqueue(std::as_bytes(std::span(pcm)));
        player->setState(Player::State::Playing);
        // The limit turns a sound that never ends into a failure instead of a hang.
        EXPECT_EQ(done.get_future().wait_for(30s), std::future_status::ready);
    }
    audio::Output::setTap({});
    EXPECT_TRUE(heard);
    return testing::internal::GetCapturedStderr();
}

TEST(OutputTest, TheDeviceDrainsTheMix) {
    EXPECT_EQ(playThroughDriver("dummy"), "");
}

TEST(OutputTest, WithoutADeviceThereIsOneWarningAndSoundsStillEnd) {
    // The pattern allows exactly one line, as neither wildcard can match a line break.
    EXPECT_THAT(playThroughDriver("no-such-driver"), testing::MatchesRegex("[^\n]*no audio device[^\n]*\n"));
}

} // namespace
