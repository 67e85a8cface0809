#include "desktop/Paths.h"
#include "system/Files.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

using testing::EndsWith;
using testing::HasSubstr;

namespace {

/// Runs the built programs with no display and a home of their own.
class Programs : public testing::Test {
protected:
    int run(const std::string& commandLine) {
        const std::string output = m_work.path() + "output";
        const std::string programs = desktop::paths::shareFolder() + "../../bin";
        std::string environment =
            "env -i HOME=" + m_home.path() + " TMPDIR=" + m_work.path() + " PATH='" + programs + "':/usr/bin ";
        // A sanitized build keeps the options that its test runner was given.
        for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"}) {
            if (const char* value = std::getenv(name))
                environment += std::string(name) + "='" + value + "' ";
        }
        const int status = std::system((environment + commandLine + " >" + output + " 2>&1").c_str());
        m_output = sys::Files::read(output).value_or("");
        return WEXITSTATUS(status);
    }

    int play(const std::string& script) {
        EXPECT_TRUE(sys::Files::write(m_work.path() + "test.drive", script));
        return run("zavrelik-drive script " + m_work.path() + "test.drive");
    }

    TemporaryFolder m_home;
    TemporaryFolder m_work;
    std::string m_output;
};

} // namespace

TEST_F(Programs, TheGameExplainsItselfWithoutADisplayAndWritesNothing) {
    EXPECT_EQ(run("zavrelik --help"), 0);
    EXPECT_THAT(m_output, HasSubstr("--data-dir"));
    EXPECT_EQ(run("zavrelik --version"), 0);
    for (const char* wrong : {"--size huge", "--size 200x150", "--colour blue", "--data-dir"})
        EXPECT_EQ(run(std::string("zavrelik ") + wrong), 2) << wrong;

    EXPECT_EQ(run("zavrelik"), 1);
    EXPECT_EQ(m_output, "zavrelik: there is no display to open a window on\n");
    EXPECT_TRUE(std::filesystem::is_empty(m_home.path()));
}

TEST_F(Programs, AGameThatIsClosedLeavesAllItHasWrittenInAFile) {
    const VirtualDisplay display;
    // A signal closes the game as its window's close button does.
    const std::string game = "DISPLAY=" + display.name() + " SDL_AUDIODRIVER=dummy sh -c '" + "zavrelik --data-dir " +
                             m_work.path() + "data & " +
                             "xdotool search --sync --name Zavrelik >/dev/null; sleep 2; kill -TERM $!; wait $!'";
    EXPECT_EQ(run(game), 0);
    EXPECT_THAT(m_output, HasSubstr("Creating ShopManager object.\n"));
    EXPECT_THAT(m_output, EndsWith("\n"));
}

TEST_F(Programs, AWindowTallerThanTheScreenIsMadeSmallerToFitOnIt) {
    const VirtualDisplay display;
    const std::string game = "DISPLAY=" + display.name() + " SDL_AUDIODRIVER=dummy sh -c '" +
                             "zavrelik --size 640x1136 --data-dir " + m_work.path() + "data & " +
                             "xdotool search --sync --name Zavrelik getwindowgeometry; kill -TERM $!; wait $!'";
    ASSERT_EQ(run(game), 0);
    int x = -1, y = -1, width = 0, height = 0;
    const auto position = m_output.find("Position:");
    ASSERT_NE(position, std::string::npos) << m_output;
    ASSERT_EQ(std::sscanf(m_output.c_str() + position, "Position: %d,%d (screen: 0)\n Geometry: %dx%d", &x, &y, &width,
                          &height),
              4)
        << m_output;
    EXPECT_GE(y, 0);
    EXPECT_LE(y + height, 1024);
    EXPECT_NEAR(static_cast<float>(width) / height, 640.f / 1136, 0.01f);
}

TEST_F(Programs, AFailedScriptGivesItsLineAScreenshotAndTheTree) {
    EXPECT_EQ(play("# a comment\nback\ntap Cancel\nrestart\nback\nuntil The Holy Grail\n"), 1);
    EXPECT_THAT(m_output, HasSubstr("test.drive:6: until The Holy Grail: waited in vain"));
    EXPECT_THAT(m_output, HasSubstr("Label \"Cancel\""));
    EXPECT_THAT(m_output, HasSubstr("screenshot: " + m_work.path()));
}
