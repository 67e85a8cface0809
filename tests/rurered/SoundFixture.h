#pragma once

#include "audio/Output.h"
#include "rurered/Types.h"
#include "system/Clock.h"
#include "tests/audio/Recording.h"
#include "tests/rurered/TableBytes.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <thread>

/// A folder of test tones, a stepped clock, and an output that is mixed only on demand.
class SoundFixture : public testing::Test {
protected:
    static constexpr double Amplitude = 8000;
    /// Half a second each, in "low.ogg" and "high.ogg".
    static constexpr double Low = 400;
    static constexpr double High = 1000;

    SoundFixture() {
        sys::Clock::stepFrom(0);
        audio::Output::setMode(audio::Output::Mode::Manual);
        std::filesystem::create_directory(m_root);
        writeOgg("low.ogg", makeTone(Low, audio::MixRate / 2, {}, Amplitude));
        writeOgg("high.ogg", makeTone(High, audio::MixRate / 2, {}, Amplitude));
    }

    void writeFile(const std::string& name, const std::string& bytes) const { std::ofstream(m_root + name) << bytes; }

    void writeOgg(const std::string& name, const std::vector<std::int16_t>& pcm, audio::Format format = {}) const {
        writeFile("pcm", {reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof pcm[0]});
        const std::string command = "cd '" + m_root + "' && oggenc -Q -q 8 -r -R " + std::to_string(format.sampleRate) +
                                    " -C " + std::to_string(format.channels) + " -o " + name + " pcm";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    rurered::_stRUReredTableInfo_ infoOf(const TableBytes& table, int tableId = 0) const {
        return {
            .tableId = tableId, .data = table.bytes.data(), .size = table.bytes.size(), .rootFolder = m_root.c_str()};
    }

    static Recording record(int milliseconds = 50) {
        return {audio::Output::pull(audio::MixRate * milliseconds / 1000)};
    }

    /// The share of a tone's full amplitude that is heard now, once a change of level has settled.
    static double levelOf(double hertz, Recording::Channel channel = Recording::Left) {
        record(10);
        return record().amplitudeAt(hertz, channel) / Amplitude;
    }

    /// What is heard at a volume: the device's curve is gentler than a straight line.
    static double heardAt(double volume) { return std::pow(volume, 0.683); }

    /// Waits in real time for the library's threads.
    template <typename Condition>
    static bool eventually(Condition condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    static bool comesToLevel(double hertz, double level) {
        return eventually([=] { return std::abs(levelOf(hertz) - level) < Tolerance; });
    }

    static constexpr double Tolerance = 0.03;
    TemporaryFolder m_folder;
    const std::string m_root = m_folder.path() + "rurered/";
};
