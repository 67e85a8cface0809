/*
 * Tests the reader that turns Ogg files into 16-bit samples, for streamed, cached and static
 * sounds alike. A load reports its result through a callback, which the fixture waits for; the
 * samples are then pulled from a copy of the loaded reader. The tests compare looped output sample
 * by sample with a plain reading, and then feed the reader absent, damaged and shrinking files.
 */
#include "rurered/device/AudioFileReader.h"
#include "tests/rurered/SoundFixture.h"

#include <atomic>

namespace {

using rurered_sdlib::AudioFileReader;

// Global because the load callback captures nothing, and atomic because it may be set from another
// thread. The value -1 stands for "no answer yet".
std::atomic<int> g_loadError;

class AudioFileReaderTest : public SoundFixture {
protected:
    // The marker is reset before the request, since the callback may come at once. If no answer
    // arrives while waiting, the result stays -1, which is neither success nor one of the expected
    // codes.
    int load(AudioFileReader& reader, const std::string& name, int loadType, int loopStart, int loopEnd) {
        g_loadError = -1;
        reader.setFile((m_root + name).c_str(), 0, loopStart, loopEnd, loadType,
                       [](int, int error) { g_loadError = error; });
        eventually([] { return g_loadError != -1; });
        return g_loadError;
    }

    /// Up to 50,000 samples of the sound, as a voice would get them.
    std::vector<std::int16_t> read(const std::string& name, int loadType, int loopStart, int loopEnd) {
        AudioFileReader source;
        // Declared after the source and therefore destroyed before it, so the source is no longer
        // held when its own turn comes.
        AudioFileReader copy;
        std::vector<std::int16_t> pcm(50000);
        if (load(source, name, loadType, loopStart, loopEnd) != 0)
            return {};
        EXPECT_EQ(copy.copyFile(source), 0);
        EXPECT_FALSE(source.removeFile()) << "a copy holds it";
        copy.prepare();
        // The reader counts in bytes, the vector in samples: 50,000 samples are 100,000 bytes
        // asked for, and the returned byte count is halved again. A sound that ends early shortens
        // the vector.
        pcm.resize(copy.fillBuffer(pcm.data(), static_cast<int>(pcm.size() * 2)) / 2);
        return pcm;
    }
};

TEST_F(AudioFileReaderTest, StreamsAndMemorySoundsWrapAlike) {
    const auto once = read("low.ogg", rurered::LoadStaticMemory, 0, 0);
    ASSERT_EQ(once.size(), 22050u);
    // An end of -1 or one past the last sample wraps at the sound's 22050 samples. For 1234 to
    // 9000, sample 9000 of the output is 1234 + 7766 % 7766, which is sample 1234 again.
    const struct { int start, end, wrapsAt; } regions[] = {{0, -1, 22050}, {1234, 9000, 9000}, {77, 99999, 22050}};
    for (const int loadType : {rurered::LoadStream, rurered::LoadCacheMemory}) {
        EXPECT_EQ(read("low.ogg", loadType, 0, 0), once);
        EXPECT_EQ(read("low.ogg", loadType, 9000, 9000).size(), 9000u) << "an empty loop ends the sound";
        for (const auto [start, end, wrapsAt] : regions) {
            const auto looped = read("low.ogg", loadType, start, end);
            ASSERT_EQ(looped.size(), 50000u);
            for (int i = 0; i < 50000; ++i)
                ASSERT_EQ(looped[i], once[i < wrapsAt ? i : start + (i - start) % (wrapsAt - start)])
                    << start << " " << i;
        }
    }
}

TEST_F(AudioFileReaderTest, DamagedFilesEndInACodeOrAShortSound) {
    AudioFileReader reader;
    writeFile("text.ogg", "not a sound");
    EXPECT_EQ(load(reader, "absent.ogg", rurered::LoadStream, 0, 0), rurered_sdlib::CannotOpen);
    EXPECT_EQ(load(reader, "text.ogg", rurered::LoadStream, 0, 0), rurered_sdlib::NotVorbis);
    EXPECT_FALSE(reader.isLoaded());

    writeOgg("long.ogg", makeTone(Low, audio::MixRate * 4, {}, Amplitude));
    const std::string whole(std::istreambuf_iterator<char>(std::ifstream(m_root + "long.ogg").rdbuf()), {});
    // Every 397th byte the file is once cut off and once overwritten with four question marks;
    // place 0 gives an empty file and a broken beginning.
    for (std::size_t place = 0; place < whole.size(); place += 397) {
        for (const std::string& bytes : {whole.substr(0, place), std::string(whole).replace(place, 4, "????")}) {
            writeFile("bad.ogg", bytes);
            for (const int loadType : {rurered::LoadStream, rurered::LoadStaticMemory}) {
                // Only the load code is checked, because a damaged sound may be any length. The
                // read loops, so a fill that could not finish on such data would hang here.
                read("bad.ogg", loadType, 0, -1);
                ASSERT_TRUE(g_loadError == 0 || g_loadError == rurered_sdlib::NotVorbis) << place;
            }
        }
    }
}

TEST_F(AudioFileReaderTest, ALoopingStreamWhoseFileShrinksEnds) {
    AudioFileReader reader;
    ASSERT_EQ(load(reader, "low.ogg", rurered::LoadStream, 0, -1), 0);
    // The file is replaced between the load and the first read, so the length known from loading
    // no longer holds. Just the 1000 samples present come out, as 2000 bytes, although a loop was
    // asked for.
    writeOgg("low.ogg", makeTone(Low, 1000, {}, Amplitude));
    ASSERT_EQ(reader.prepare(), 0);
    std::vector<char> buffer(8192);
    EXPECT_EQ(reader.fillBuffer(buffer.data(), 8192), 2000);
}

} // namespace
