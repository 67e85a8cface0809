/*
 * Drives the sound core directly, without the library's threads deciding when it updates. A test
 * starts it from a table made in memory, waits until the labels are loaded, plays some, and then
 * moves the clock and updates the core in one step before measuring the recorded tones. Fades,
 * ducking, pauses and limits can therefore be checked at exact moments, such as halfway through a
 * fade. The remaining tests cover streams, loop regions, unloading and damaged tables.
 */
#include "rurered/core/SoundManager.h"
#include "tests/rurered/SoundFixture.h"

#include <random>

namespace {

using namespace rurered;

/// Works the core by hand, so that every level is known at every moment.
class PlaybackTest : public SoundFixture {
protected:
    ~PlaybackTest() override { m_core.end(); }

    void start(const std::vector<TestLabel>& labels, int ports = 8) { startWith(TableBytes::plain(labels, ports)); }

    void startWith(const TableBytes& table) {
        ASSERT_EQ(m_core.start(infoOf(table), nullptr), 0);
        loadAll();
    }

    // Loading is asynchronous even here, so each label is waited for; one played too early would
    // be refused. The function returns void because googletest's ASSERT macros require it.
    void loadAll() {
        for (int label = 0; label < m_core.getLabelNum(); ++label) {
            bool alreadyLoaded = false;
            ASSERT_EQ(m_core.loadLabel(label, nullptr, alreadyLoaded), 0);
            ASSERT_TRUE(eventually([&] { return m_core.isLoadedLabel(label); }));
        }
    }

    // The clock moves first, so the update sees the new time. Tests often pass 1 ms more than a
    // fade lasts, to be certainly beyond its end.
    void pass(int milliseconds) {
        sys::Clock::advance(std::chrono::milliseconds(milliseconds));
        m_core.update();
    }

    // Returns 0 when the core refuses the sound; the status of that ID is InstanceNone.
    auto play(int label) { return m_core.play(label, {}); }
    int statusOf(rurered_private::InstanceId id) const { return m_core.getInstanceStatus(id); }

    rurered_private::SoundManager m_core;
};

TEST_F(PlaybackTest, AOneShotEndsAndALoopGoesOnWithoutAClick) {
    // A loop end of 0 plays the sound once, while a label that does not set one loops.
    start({{.name = "once", .file = "low.ogg", .loopEnd = 0}, {.name = "loop", .file = "high.ogg"}});
    const auto once = play(0);
    EXPECT_NEAR(record(500).amplitudeAt(Low), Amplitude, 200);
    EXPECT_TRUE(m_core.isPlaying(once));
    // The first 500 ms used up the sound, yet it still counted as playing; the next piece of
    // output is what brings its end.
    record(5);
    EXPECT_EQ(statusOf(once), InstanceStopped);
    EXPECT_TRUE(record().isSilent());

    play(1);
    const Recording loops = record(1600);
    EXPECT_NEAR(loops.amplitudeAt(High), Amplitude, 200);
    // The steepest step of a sine wave between two samples is amplitude * 2 * pi * frequency /
    // rate. A margin of 30 percent is allowed, and a jump at the loop's seam would exceed it.
    EXPECT_LT(loops.largestStep(), 1.3 * Amplitude * 2 * std::numbers::pi * High / audio::MixRate);
}

TEST_F(PlaybackTest, AStreamPlaysWholeAtItsOwnRateAndStopsItself) {
    // One second at 48000 Hz in stereo, unlike the rate of the mixer, so the stream has to be
    // converted to keep its length and pitch.
    writeOgg("wide.ogg", makeTone(Low, 48000, {48000, 2}, Amplitude), {48000, 2});
    start({{.name = "stream", .file = "wide.ogg", .loadType = LoadStream, .loopEnd = 0}});
    const auto stream = play(0);
    int crossings = 0;
    int sounding = 0;
    bool above = false;
    ASSERT_TRUE(eventually([&] {
        const Recording part = record(10);
        for (std::size_t frame = 0; frame < part.frames(); ++frame) {
            sounding += part.at(frame) != 0;
            // Only samples beyond half the amplitude count, so small noise around zero adds no
            // crossings. Each wave changes sign twice, which makes 2 * Low in one second.
            if (std::abs(part.at(frame)) > Amplitude / 2)
                crossings += std::exchange(above, part.at(frame) > 0) != (part.at(frame) > 0);
        }
        return !m_core.isPlaying(stream);
    }));
    EXPECT_NEAR(crossings, 2 * Low, 1);
    EXPECT_NEAR(sounding, audio::MixRate, 500);
}

TEST_F(PlaybackTest, FadesFollowTheClock) {
    start({{.name = "a", .file = "low.ogg", .fadeIn = 1000, .fadeOut = 400}});
    const auto id = play(0);
    EXPECT_TRUE(record().isSilent());
    // A quarter of the 1000 ms fade gives a volume of 0.25; 900 ms later, at 1150, it is over. The
    // 400 ms fade-out is measured the same way, halfway at 200 and finished at 401.
    pass(250);
    EXPECT_NEAR(levelOf(Low), heardAt(0.25), Tolerance);
    pass(900);
    EXPECT_NEAR(levelOf(Low), 1, Tolerance);
    m_core.stop(id, {});
    pass(200);
    EXPECT_EQ(statusOf(id), InstanceStopping);
    EXPECT_NEAR(levelOf(Low), heardAt(0.5), Tolerance);
    pass(201);
    EXPECT_EQ(statusOf(id), InstanceStopped);
    EXPECT_TRUE(record().isSilent());
}

TEST_F(PlaybackTest, VolumesMultiplyDownTheirOwnBranch) {
    start(
        {{.name = "music", .file = "low.ogg", .volume = 0.8f, .category = "music"}, {.name = "b", .file = "high.ogg"}});
    play(0);
    play(1);
    m_core.setMasterVolume(0, 0.5f, 0);
    m_core.setCategoryVolume(0, 0.5f, 1000);
    // 31 steps of 33 ms make 1023 ms, just past the category's fade of 1000 ms, reached in many
    // small updates instead of one.
    for (int cycle = 0; cycle < 31; ++cycle)
        pass(33);
    EXPECT_EQ(m_core.getCategoryVolume(0), 0.5f);
    // Label, category and master volumes multiply to 0.2. The other label belongs to a different
    // branch and stays at full level.
    EXPECT_NEAR(levelOf(Low), heardAt(0.8 * 0.5 * 0.5), Tolerance);
    EXPECT_NEAR(levelOf(High), 1, Tolerance);

    m_core.setMute(true);
    record(10);
    EXPECT_TRUE(record().isSilent());
    m_core.setMute(false);
    pass(501);
    EXPECT_NEAR(levelOf(Low), heardAt(0.8 * 0.5), Tolerance);
}

TEST_F(PlaybackTest, PanAndPitchReachTheOutput) {
    start({{.name = "a", .file = "low.ogg"}});
    const auto id = play(0);
    m_core.setInstancePan(id, 1, 0);
    // 1200 raises the tone by an octave, so it is looked for at 2 * Low, on the right side only.
    m_core.setInstancePitch(id, 1200, 100);
    pass(101);
    EXPECT_NEAR(levelOf(2 * Low, Recording::Right), 1, Tolerance);
    EXPECT_NEAR(levelOf(2 * Low, Recording::Left), 0, Tolerance);
    m_core.setInstancePitch(id, 1500, 0);
    EXPECT_NEAR(levelOf(Low, Recording::Right), 1, Tolerance) << "the label's own pitch";
}

const TestLabel Music{.name = "music", .file = "low.ogg", .category = "music", .fadeOut = 100, .pauseFade = 200};
// The music falls to 0.2 over 100 ms, while the ducker itself stays silent for its first 100 ms.
const TestLabel Ducker{
    .name = "ducker", .file = "high.ogg", .ducks = "music", .duckDelay = 100, .duckFade = 100, .duckedLevel = 0.2f};

TEST_F(PlaybackTest, DuckingLastsUntilTheLastDuckerEnds) {
    start({Music, Ducker});
    play(0);
    const auto first = play(1);
    const auto second = play(1);
    pass(50);
    EXPECT_TRUE(m_core.isPlaying(first));
    EXPECT_NEAR(levelOf(High), 0, Tolerance) << "it waits for its delay";
    // Halfway through the fade from 1 to 0.2 the level is 0.6.
    EXPECT_NEAR(levelOf(Low), heardAt(0.6), Tolerance);
    pass(51);
    // With the first ducker gone the second still holds the music down, even after another 500 ms.
    m_core.stop(first, {});
    pass(1);
    pass(500);
    EXPECT_NEAR(levelOf(High), 1, Tolerance);
    EXPECT_NEAR(levelOf(Low), heardAt(0.2), Tolerance);
    m_core.stop(second, {});
    // The single millisecond lets an update notice that the last ducker has ended; the 101 ms
    // after it cover the fade back.
    pass(1);
    pass(101);
    EXPECT_NEAR(levelOf(Low), 1, Tolerance);
}

TEST_F(PlaybackTest, HeldDuckingWaitsForItsRelease) {
    start({Music, Ducker});
    play(0);
    // With its ducking held, the sound's end alone does not bring the music back; duckingEnd does.
    const auto ducker = m_core.play(1, {.holdDucking = true});
    pass(101);
    m_core.stop(ducker, {});
    pass(1);
    pass(500);
    EXPECT_NEAR(levelOf(Low), heardAt(0.2), Tolerance);
    m_core.duckingEnd(1, -1);
    pass(101);
    EXPECT_NEAR(levelOf(Low), 1, Tolerance);
}

TEST_F(PlaybackTest, ADuckerThatLosesItsPortLetsGo) {
    // Two ports are both taken by the music and the ducker, so the third sound can play only by
    // taking one. The music coming back to full level shows that the ducker lost its port and that
    // its ducking ended with it.
    start({Music, Ducker, {.name = "plain", .file = "high.ogg"}}, 2);
    play(0);
    play(1);
    pass(101);
    EXPECT_NE(play(2), 0u);
    pass(101);
    EXPECT_NEAR(levelOf(Low), 1, Tolerance);
}

TEST_F(PlaybackTest, PauseFadesOutAndComesBackToTheSameVolume) {
    start({Music});
    const auto id = play(0);
    m_core.setInstanceVolume(id, 0.5f, 0);
    m_core.pauseMaster(0, true, {});
    pass(100);
    EXPECT_EQ(statusOf(id), InstancePausing);
    // The instance's own volume of 0.5 is kept during the pause: halfway through the 200 ms fade
    // it is heard at 0.25, and after the return at 0.5 again.
    EXPECT_NEAR(levelOf(Low), heardAt(0.25), Tolerance);
    m_core.pauseMaster(0, true, {});
    pass(201);
    // Stopping by label passes over a sound held by a pause; it stays paused and can be brought
    // back.
    m_core.stopLabel(0, {});
    EXPECT_EQ(statusOf(id), InstancePaused);
    EXPECT_TRUE(record().isSilent());
    m_core.pauseMaster(0, false, {});
    pass(201);
    EXPECT_NEAR(levelOf(Low), heardAt(0.5), Tolerance);

    // The order matters: the stop comes first, so neither the pause nor its release may turn the
    // ending sound back into a playing one.
    m_core.stop(id, {});
    m_core.pauseMaster(0, true, {});
    m_core.pauseMaster(0, false, {});
    pass(201);
    EXPECT_EQ(statusOf(id), InstanceStopped) << "a stopping sound is not brought back";
}

TEST_F(PlaybackTest, SuspendSilencesInFiftyMillisecondsAndResumeTakesHalfASecond) {
    start({Music, {.name = "paused", .file = "high.ogg"}});
    play(0);
    m_core.pause(play(1), true, {});
    m_core.suspend();
    pass(51);
    EXPECT_TRUE(record().isSilent());
    EXPECT_EQ(play(0), 0u);
    // Time spent suspended does not count for the fade back, which starts at the resume: 250 of
    // 500 ms give half the volume. The label paused beforehand stays silent.
    sys::Clock::advance(std::chrono::hours(1));
    m_core.resume();
    pass(250);
    EXPECT_NEAR(levelOf(Low), heardAt(0.5), Tolerance);
    pass(251);
    EXPECT_NEAR(levelOf(Low), 1, Tolerance);
    EXPECT_NEAR(levelOf(High), 0, Tolerance);
}

TEST_F(PlaybackTest, LimitsDecideWhoKeepsAPort) {
    const struct {
        const char* rule;
        TestLabel first;
        TestLabel second;
        // The label played second may be the first one again (0) or the other (1).
        int secondLabel, firstBecomes, secondBecomes;
    } cases[] = {
        {"label refuses", {.limitRule = 1, .maxPlaybacks = 1}, {}, 0, InstancePlaying, InstanceNone},
        {"label replaces", {.maxPlaybacks = 1}, {}, 0, InstanceStopping, InstancePlaying},
        {"group", {.group = "g"}, {.group = "g"}, 1, InstanceStopping, InstancePlaying},
        {"below all limits", {}, {}, 1, InstancePlaying, InstancePlaying},
        {"equal priority", {.category = "music"}, {.category = "music"}, 1, InstanceStopping, InstancePlaying},
        {"weaker priority",
         {.category = "music"},
         {.category = "music", .priority = 1},
         1,
         InstancePlaying,
         InstanceNone},
    };
    for (auto each : cases) {
        // Names and files are the same for every case, so the table above lists only what decides
        // the outcome.
        each.first.name = each.first.file = "low.ogg";
        each.second.name = each.second.file = "high.ogg";
        // The fade keeps a replaced sound in the stopping state long enough to be seen; without
        // one it could already be gone.
        each.first.fadeOut = 100;
        start({each.first, each.second});
        const auto first = play(0);
        EXPECT_EQ(statusOf(play(each.secondLabel)), each.secondBecomes) << each.rule;
        EXPECT_EQ(statusOf(first), each.firstBecomes) << each.rule;
        m_core.end();
    }
}

TEST_F(PlaybackTest, AReservedLabelWaitsForTheOldSoundToFade) {
    start({Music, {.name = "next", .file = "high.ogg", .category = "music", .reserve = 1}});
    const auto old = play(0);
    const auto next = play(1);
    m_core.stop(old, {});
    pass(50);
    // The new sound counts as playing and the old one as stopped although the old one is still
    // fading, at half volume after 50 of its 100 ms. Pausing the new sound now keeps it from
    // starting when that fade ends.
    EXPECT_EQ(statusOf(old), InstanceStopped);
    EXPECT_EQ(statusOf(next), InstancePlaying);
    EXPECT_NEAR(levelOf(Low), heardAt(0.5), Tolerance);
    m_core.pause(next, true, {});
    pass(51);
    EXPECT_TRUE(record().isSilent());
    m_core.pause(next, false, {});
    pass(1);
    EXPECT_NEAR(levelOf(High), 1, Tolerance);
}

class TwoPartSoundTest : public PlaybackTest {
protected:
    /// Half a second of the low tone, then five of the high one.
    TwoPartSoundTest() {
        auto pcm = makeTone(Low, audio::MixRate / 2, {}, Amplitude);
        const auto second = makeTone(High, audio::MixRate * 5, {}, Amplitude);
        pcm.insert(pcm.end(), second.begin(), second.end());
        writeOgg("two.ogg", pcm);
    }
};

TEST_F(TwoPartSoundTest, SteppingMovesToTheNextLoopRegion) {
    // The label first loops over samples 0 to 22050, the low tone. The added chunk gives a second
    // region, 22050 to 44100, which lies in the high one.
    startWith(TableBytes::chunked({{.name = "a", .file = "two.ogg", .loopEnd = 22050}})
                  .tag("loop")
                  .put(1, 0, 1, 22050, 44100));
    const auto id = play(0);
    // Longer than two turns of the half-second region, so the low tone proves that the loop does
    // not run on into the high part by itself.
    record(1200);
    EXPECT_NEAR(levelOf(Low), 1, Tolerance);
    m_core.stepNextLoop(id);
    record(1300);
    EXPECT_NEAR(levelOf(High), 1, Tolerance);
}

TEST_F(TwoPartSoundTest, AResumingStreamStartsWhereItStopped) {
    start({{.name = "a", .file = "two.ogg", .loadType = LoadStream, .resume = 1}});
    // Starts the label, waits for the stream's first sound and tells which tone it opens with. A
    // level of 0.5 or less for the low tone is taken as the high one.
    const auto playOpening = [this](bool resetPosition) {
        m_core.play(0, {.resetPosition = resetPosition});
        eventually([] { return !record(1).isSilent(); });
        return levelOf(Low) > 0.5 ? Low : High;
    };
    EXPECT_EQ(playOpening(false), Low);
    ASSERT_TRUE(comesToLevel(High, 1));
    m_core.stopAll({});
    // The second stop finds nothing playing and must not overwrite the remembered position.
    m_core.stopAll({});
    EXPECT_EQ(playOpening(false), High);
    m_core.stopAll({});
    EXPECT_EQ(playOpening(true), Low);
}

TEST_F(PlaybackTest, ASharedFileGoesWithItsLastLabelAndCanComeBack) {
    start({{.name = "a", .file = "low.ogg"}, {.name = "b", .file = "low.ogg"}});
    // The file is still used by the other label, which goes on working; only the last label to be
    // unloaded releases it, and then neither can play until the next load.
    EXPECT_EQ(m_core.unloadLabel(0), rurered_sdlib::NotRemoved);
    EXPECT_NE(play(1), 0u);
    EXPECT_EQ(m_core.unloadLabel(1), 0);
    EXPECT_EQ(play(0), 0u);
    loadAll();
    EXPECT_NE(play(0), 0u);
}

TEST_F(PlaybackTest, ACorruptTableIsRefusedOrSafeToPlay) {
    for (const int ports : {-1, 0, 1 << 30})
        EXPECT_EQ(m_core.start(infoOf(TableBytes::plain({Music}, ports)), nullptr), TableFailed);

    // A fixed seed makes the same bytes change in every run, so a failing round can be repeated.
    std::mt19937 random(1);
    int accepted = 0;
    for (int round = 0; round < 300; ++round) {
        TableBytes table = TableBytes::chunked({Music, Ducker});
        table.bytes[random() % table.bytes.size()] = static_cast<char>(random());
        if (m_core.start(infoOf(table), nullptr) != 0)
            continue;
        ++accepted;
        loadAll();
        play(0);
        play(1);
        // Past the ducker's 100 ms delay, so the damaged values for delay, fade and level are used
        // as well, and then some output is mixed.
        pass(200);
        record(5);
        m_core.end();
    }
    // Guards against a start that refuses nearly everything, which would leave the playing part
    // untested.
    EXPECT_GT(accepted, 50);
}

} // namespace
