/*
 * Runs the complete sound library, with its own threads, through both the game's manager and the
 * RURered functions beneath it. A test writes a sound table into a temporary asset folder, starts
 * the library from it and listens to the mixed output for a low and a high tone. Because the
 * threads answer in their own time, most results are waited for rather than read at once. The
 * manager is a singleton, so the fixture ends it after each test, and a test may start it again
 * after a failed start or an end.
 */
#include "engine/io/FileUtils.h"
#include "rurered/RURered.h"
#include "rurered/RUReredManager.h"
#include "system/Report.h"
#include "tests/rurered/SoundFixture.h"

namespace {

using namespace rurered;
using namespace std::chrono_literals;

/// The whole library with its threads, started as the game starts it.
class LibraryTest : public SoundFixture {
protected:
    // The asset root has to point at the fixture's folder before a table is loaded, since tables
    // and sounds are found through it.
    LibraryTest() { engine::FileUtils::getInstance()->setAssetRoot(m_folder.path()); }
    // Runs before the base class is torn down, so the library stops using the sound files while
    // their folder still exists.
    ~LibraryTest() override { m_sound.end(); }

    // Gives 1 when the table was loaded and 0 when it was refused. The table is written anew each
    // time, so a test can start with a bad one and follow it with a good one.
    int start(const TableBytes& table = TableBytes::plain(Labels)) {
        writeFile("game_sound.sdt", table.bytes);
        return m_sound.loadSdtBlock(RUReredManager::GameSoundTable);
    }

    // A label's number is its place in this list: music is 0, effect 1 and broken 2. The last
    // names a file that is never written, to show that one failed sound leaves the others playing.
    static inline const std::vector<TestLabel> Labels{
        {.name = "music", .file = "low.ogg", .loadType = LoadStream, .category = "music"},
        {.name = "effect", .file = "high.ogg"},
        {.name = "broken", .file = "absent.ogg"}};

    RUReredManager& m_sound = *RUReredManager::getInstance();
};

TEST_F(LibraryTest, TheGamesRequestsAreHeard) {
    ASSERT_EQ(start(), 1);
    m_sound.playBGM(0);
    const int effect = m_sound.play("effect");
    m_sound.play("broken");
    EXPECT_TRUE(RURered::isPlaying(effect));
    EXPECT_TRUE(comesToLevel(Low, 1));

    m_sound.setMasterVolume(SoundMaster::Effects, 0.3f);
    EXPECT_TRUE(comesToLevel(High, heardAt(0.3)));
    EXPECT_EQ(m_sound.getMasterVolume(SoundMaster::Effects), 0.3f);
    m_sound.pauseBGM();
    // The pause takes effect on the library's own thread, so the level may be measured only once
    // the label has stopped counting as playing.
    ASSERT_TRUE(eventually([&] { return !m_sound.isPlayingLabel(0); }));
    EXPECT_NEAR(levelOf(Low), 0, Tolerance);
    m_sound.resumeBGM();
    // Stopping the effects right after resuming the music shows that the two are separate: the
    // high tone must vanish while the low one returns.
    m_sound.stopSE();
    EXPECT_TRUE(eventually([&] { return !RURered::isPlaying(effect); }));
    EXPECT_NEAR(levelOf(High), 0, Tolerance);
    EXPECT_TRUE(comesToLevel(Low, 1));
}

TEST_F(LibraryTest, UnknownLabelsAreReportedOnlyWhileRunning) {
    std::vector<std::string> reported;
    sys::Report::setMissingListener([&](auto, std::string_view name) { reported.emplace_back(name); });
    EXPECT_EQ(m_sound.play("early"), WrongState);
    // A volume query has no separate error result, so failures come back as large floats: 1005
    // before the start and, further down, 1004 for an unknown name.
    EXPECT_EQ(m_sound.getMasterVolume("BGM"), 1005.0f);
    ASSERT_EQ(start(), 1);
    m_sound.playBGM("unknown");
    // The table has labels 0 to 2, so 3 is the first number out of range; it is reported as the
    // text "3".
    m_sound.play(3);
    EXPECT_EQ(m_sound.getCurrentBGMLabel(), -1);
    EXPECT_EQ(m_sound.getMasterVolume("other"), 1004.0f);
    m_sound.suspend();
    EXPECT_EQ(m_sound.play("effect"), WrongState);
    // The listener captures a local vector by reference, so it has to be removed before the test
    // returns.
    sys::Report::setMissingListener({});
    EXPECT_EQ(reported, (std::vector<std::string>{"unknown", "3"}));
}

TEST_F(LibraryTest, ABadTableFailsTheStartAndAGoodOneCanFollow) {
    EXPECT_EQ(m_sound.loadSdtBlock("rurered/absent.sdt"), 0);
    EXPECT_EQ(start(TableBytes().put(8, 99)), 0);
    EXPECT_EQ(RURered::getSystemStatus(), SystemFailed);
    EXPECT_EQ(start(), 1);
    // A second start is refused while the library is running.
    EXPECT_EQ(RURered::start(infoOf(TableBytes::plain(Labels)), nullptr, -1), WrongState);
}

TEST_F(LibraryTest, TheBlockingLoadNeverReturnsEarly) {
    std::vector<TestLabel> labels;
    // The extra slashes give one file twelve different paths ("./low.ogg", ".//low.ogg" and so
    // on), so no two labels share a loaded sound and each has to be read on its own.
    for (int i = 0; i < 12; ++i)
        labels.push_back({.name = std::to_string(i), .file = "." + std::string(i + 1, '/') + "low.ogg"});
    for (int round = 0; round < 30; ++round) {
        ASSERT_EQ(start(TableBytes::plain(labels)), 1);
        // Each sound is 22050 samples of two bytes, 44100 bytes. The size is checked straight
        // after the start, without waiting, so a load still under way would make the sum too
        // small.
        ASSERT_EQ(RURered::getNormalMemSize(), 12 * 44100);
        ASSERT_EQ(m_sound.end(), 0);
    }
    // Ending must also be safe with loads under way.
    m_sound.init(RUReredManager::GameSoundTable);
    ASSERT_TRUE(eventually([&] { return m_sound.isActive(); }));
    m_sound.loadAll();
    // A short real pause lets some loads begin, so that the end comes in the middle of them.
    std::this_thread::sleep_for(1ms);
    EXPECT_EQ(m_sound.end(), 0);
}

TEST_F(LibraryTest, SoundReturnsAfterASuspendThatOutlastsTheThread) {
    ASSERT_EQ(start(), 1);
    m_sound.playBGM(0);
    ASSERT_TRUE(comesToLevel(Low, 1));
    // Resuming a library that was not suspended changes nothing and just reports that it is
    // running.
    EXPECT_EQ(m_sound.resume(), SystemRunning);
    m_sound.suspend();
    // An hour passes on the test clock only; the real sleep after it gives the library's threads a
    // chance to notice.
    sys::Clock::advance(1h);
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(eventually([] { return record(1).isSilent(); }));
    m_sound.resume();
    // The volume comes back gradually after a resume, and the test clock does not move by itself,
    // so it is pushed past the end of that fade.
    sys::Clock::advance(1s);
    EXPECT_TRUE(comesToLevel(Low, 1));
}

TEST_F(LibraryTest, TablesAreAddedUpdatedRemovedAndReloaded) {
    ASSERT_EQ(start(), 1);
    TableBytes added;
    added.put(-1, 1, "VOICE", 1.0f, 1, "speech", 1, 1.0f, 0, "VOICE");
    added.labels({{.name = "line", .file = "low.ogg", .loadType = LoadCacheMemory, .category = "speech"}});
    added.put(1, "scene", 1, 0);
    // Set before the second table arrives, to show that adding a table keeps volumes already
    // changed.
    RURered::setMasterVolume("SE", 0.5f, 0);
    RURered::addTable(infoOf(added, 7), nullptr, 1);
    // The number given with each table command is the one its status is asked for afterwards: 1
    // here, then 2, 3 and 4.
    ASSERT_TRUE(eventually([] { return RURered::getAddTableStatus(1) == TableCommandDone; }));
    EXPECT_EQ(RURered::getMasterVolume("SE"), 0.5f);
    RURered::loadStage("scene");
    ASSERT_TRUE(eventually([&] { return m_sound.isLoadingDone(); }));
    EXPECT_EQ(RURered::getCacheMemSize(), 44100);
    RURered::play("line");
    RURered::setMasterVolume("VOICE", 0.4f, 0);
    EXPECT_TRUE(comesToLevel(Low, heardAt(0.4)));

    RURered::updateTable(infoOf(TableBytes::plain({{.name = "effect", .file = "high.ogg", .volume = 0.25f}})), 2);
    ASSERT_TRUE(eventually([] { return RURered::getUpdateTableStatus(2) == TableCommandDone; }));
    EXPECT_EQ(RURered::getLabelTableVolume("effect"), 0.25f);

    // Removing the added table takes its playing sound, its label and its cached memory with it.
    RURered::removeAddTable();
    EXPECT_TRUE(record().isSilent());
    EXPECT_EQ(RURered::getLabelID("line"), -1);
    EXPECT_EQ(RURered::getCacheMemSize(), 0);

    RURered::reloadTable(infoOf(TableBytes().put(8)), nullptr, 3);
    RURered::play("effect");
    // The effect's level is the master's 0.5 times the label's 0.25. Both earlier changes
    // therefore have to survive the refused table.
    EXPECT_TRUE(comesToLevel(High, heardAt(0.125))) << "a failed reload changes nothing";
    RURered::reloadTable(infoOf(added), nullptr, 4);
    ASSERT_TRUE(eventually([] { return RURered::getReloadTableStatus(4) == TableCommandDone; }));
    // A good reload replaces the first table: label 0 is now the speech line, and the sounds of
    // the old table have stopped.
    EXPECT_STREQ(RURered::getLabelName(0), "line");
    EXPECT_TRUE(record().isSilent());
}

TEST_F(LibraryTest, AFloodFromSeveralThreadsIsShedAndSoundGoesOn) {
    audio::Output::setMode(audio::Output::Mode::Silent);
    // This test runs in real time, since a clock moved by hand could not keep pace with several
    // threads.
    sys::Clock::followSystem();
    ASSERT_EQ(start(), 1);
    std::atomic<int> lost = 0;
    {
        const auto flood = [&](std::stop_token stop) {
            while (!stop.stop_requested()) {
                const int handle = RURered::play(0);
                // A handle of 0 means that the play was not accepted.
                lost += handle == 0;
                RURered::pauseAll(true);
                RURered::pauseAll(false);
                RURered::setInstancePan(handle, 1, 20);
                RURered::play("effect");
                RURered::isPlayingLabel(0);
                std::this_thread::sleep_for(100us);
            }
        };
        // The threads live in the inner block: leaving it asks both to stop and joins them, so no
        // request from the flood comes after the final checks begin.
        const std::jthread first(flood);
        const std::jthread second(flood);
        // At least ten rounds, and more until a play has been refused. Every second suspension
        // lasts 100 ms; the others are resumed at once.
        for (int i = 0; i < 10 || lost == 0; ++i) {
            std::this_thread::sleep_for(70ms);
            m_sound.suspend();
            std::this_thread::sleep_for(i % 2 * 100ms);
            m_sound.resume();
        }
    }
    // Repeated until accepted, because requests left from the flood may still fill the queue.
    EXPECT_TRUE(eventually([] { return RURered::stopAll() == 0 && !RURered::isPlayingLabel(0); }));
    EXPECT_TRUE(eventually([] { return RURered::play(0) != 0 && RURered::isPlayingLabel(0); }));
}

} // namespace
