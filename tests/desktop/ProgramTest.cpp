#include "desktop/Paths.h"
#include "system/Files.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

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

    /// Runs a shell script on the display, with the words below. Each wait is for a thing to happen and gives up,
    /// saying so, after two minutes; the whole script, games and all, is ended after four.
    int onDisplay(const VirtualDisplay& display, const std::string& script) {
        const std::string path = m_work.path() + "test.sh";
        EXPECT_TRUE(sys::Files::write(path, WORDS + script));
        return run("DISPLAY=" + display.name() + " SDL_AUDIODRIVER=dummy timeout 240 sh " + path);
    }

    static constexpr const char* WORDS =
        // Tries a command ten times a second until it succeeds.
        "within() { for try in $(seq 1200); do \"$@\" && return; sleep 0.1; done; echo \"waited in vain: $*\" >&2; "
        "return 1; }\n"
        // The id of a window with that title once it can be seen; the game's window shows only once the game has its
        // data folder, its log and its icon.
        "shown() { xdotool search --onlyvisible --name \"^$1\\$\" 2>/dev/null | head -n 1 | grep .; }\n"
        // The same for a title in UTF-8, which xdotool does not search. A window may have its title before it is
        // mapped, and one that goes while the tree is read makes xwininfo complain.
        "shownUtf8() { for id in $(xwininfo -root -tree 2>/dev/null | awk -v t=\"\\\"$1\\\":\" "
        "'index($0, t) {print $1}'); do xwininfo -id $id 2>/dev/null | grep -q IsViewable && echo $id && return; "
        "done; return 1; }\n";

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

TEST_F(Programs, TheGameLogsToItsDataFolderAndTellsTheTerminalOnlyWhatThePlayerCanMend) {
    const VirtualDisplay display;
    const std::string data = m_work.path() + "data/";
    // A signal closes the game as its window's close button does, once the game is far enough to have said something.
    const auto game = [&](const std::string& environment, const std::string& options) {
        return onDisplay(display, environment + " zavrelik --data-dir " + data + options +
                                      " & game=$!\nwithin shown Zavrelik >/dev/null\n"
                                      "within grep -qF 'Creating ShopManager object.' " +
                                      data + "zavrelik.log\nkill -TERM $game; wait $game\n");
    };
    EXPECT_EQ(game("SDL_AUDIODRIVER=none", ""), 0);
    EXPECT_THAT(m_output, testing::MatchesRegex("zavrelik: no audio device, so there will be no sound: [^\n]*\n"));
    const std::string firstLog = sys::Files::read(data + "zavrelik.log").value_or("");
    EXPECT_THAT(firstLog, HasSubstr("Creating ShopManager object.\n"));
    EXPECT_THAT(firstLog, HasSubstr("zavrelik: no audio device"));
    EXPECT_THAT(firstLog, EndsWith("\n"));
    // Envelopes carry saves and keys.
    EXPECT_THAT(firstLog, Not(HasSubstr("\"response\"")));

    EXPECT_EQ(game("SDL_AUDIODRIVER=dummy", " --verbose"), 0);
    EXPECT_THAT(m_output, HasSubstr("Creating ShopManager object.\n"));
    EXPECT_THAT(m_output, EndsWith("\n"));
    EXPECT_THAT(sys::Files::read(data + "zavrelik.log").value_or(""), HasSubstr("Creating ShopManager object.\n"));
    EXPECT_EQ(sys::Files::read(data + "zavrelik.log.1"), firstLog);
    EXPECT_FALSE(std::filesystem::exists(data + "zavrelik.log.2"));
}

TEST_F(Programs, ASecondCopyOnTheSameDataFolderSaysWhyInAWindowToo) {
    const VirtualDisplay display;
    const std::string data = m_work.path() + "data/";
    // The message waits for a key, and a window takes keys only once it is mapped and has the focus. It is the game's
    // own window, as large as the first copy's, rather than a small box of the system's.
    const std::string game = "zavrelik --data-dir " + data +
                             " 2>/dev/null & first=$!\n"
                             "within shown Zavrelik >/dev/null\n"
                             "xdotool getwindowgeometry $(shown Zavrelik) | grep Geometry\n"
                             "zavrelik --data-dir " +
                             data +
                             " & second=$!\n"
                             "within shownUtf8 'Zavrelik cannot start' >/dev/null\n"
                             "xdotool getwindowgeometry $(shownUtf8 'Zavrelik cannot start') | grep Geometry\n"
                             "xdotool windowfocus --sync $(shownUtf8 'Zavrelik cannot start') key Return\n"
                             "wait $second; echo exit $?\n"
                             "kill -TERM $first; wait $first\n";
    EXPECT_EQ(onDisplay(display, game), 0);
    const std::string firstWindow = m_output.substr(0, m_output.find('\n') + 1);
    EXPECT_THAT(firstWindow, testing::StartsWith("  Geometry: "));
    EXPECT_EQ(m_output,
              firstWindow + "zavrelik: another copy of the game is using " + data + "\n" + firstWindow + "exit 1\n");
}

TEST_F(Programs, AWindowTallerThanTheScreenIsMadeSmallerToFitOnItAndCarriesTheIcon) {
    const VirtualDisplay display;
    const std::string game = "zavrelik --size 640x1136 --data-dir " + m_work.path() + "data & game=$!\n" +
                             "within shown Zavrelik >/dev/null\n"
                             "xdotool getwindowgeometry $(shown Zavrelik)\n"
                             "xprop -id $(shown Zavrelik) -len 12 -f _NET_WM_ICON 32c _NET_WM_ICON\n"
                             "kill -TERM $game; wait $game\n";
    ASSERT_EQ(onDisplay(display, game), 0) << m_output;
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
    EXPECT_THAT(m_output, HasSubstr("_NET_WM_ICON(CARDINAL) = 256, 256"));
}

TEST_F(Programs, TheInstalledEntryIconsAndDescriptionPassTheDesktopsChecks) {
    const std::string build = desktop::paths::shareFolder() + "../..";
    const std::string prefix = m_work.path() + "prefix/";
    ASSERT_EQ(run("cmake --install " + build + " --component desktop-entry --prefix " + prefix), 0) << m_output;
    EXPECT_EQ(run("desktop-file-validate " + prefix + "share/applications/zavrelik.desktop"), 0) << m_output;
    EXPECT_EQ(run("appstreamcli validate --no-net " + prefix + "share/metainfo/*.metainfo.xml"), 0) << m_output;
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string side = std::to_string(size);
        const auto icon = sys::Files::read(prefix + "share/icons/hicolor/" + side + 'x' + side + "/apps/zavrelik.png");
        ASSERT_TRUE(icon && icon->size() > 24) << size;
        // The header's first chunk gives the width and the height, each in four bytes, high first.
        const auto sideAt = [&](std::size_t offset) {
            return static_cast<unsigned char>((*icon)[offset + 2]) * 256 +
                   static_cast<unsigned char>((*icon)[offset + 3]);
        };
        EXPECT_EQ(sideAt(16), size);
        EXPECT_EQ(sideAt(20), size);
    }
}

TEST_F(Programs, AFailedScriptGivesItsLineAScreenshotAndTheTree) {
    EXPECT_EQ(play("# a comment\nback\ntap Cancel\nrestart\nback\nuntil The Holy Grail\n"), 1);
    EXPECT_THAT(m_output, HasSubstr("test.drive:6: until The Holy Grail: waited in vain"));
    EXPECT_THAT(m_output, HasSubstr("Label \"Cancel\""));
    EXPECT_THAT(m_output, HasSubstr("screenshot: " + m_work.path()));
}
