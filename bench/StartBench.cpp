#include "drive/ScratchFolder.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int WIDTH = 640;
constexpr int HEIGHT = 960;
constexpr int BITS_PER_PIXEL = 32;
constexpr std::chrono::seconds LONGEST_START(30);
constexpr std::chrono::milliseconds BETWEEN_LOOKS(2);

/// An X server of the benchmark's own, one window large and black until something draws.
class Screen {
public:
    Screen() {
        int ends[2];
        if (pipe(ends) != 0) {
            return;
        }
        m_server = fork();
        if (m_server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const std::string screen = std::to_string(WIDTH) + "x" + std::to_string(HEIGHT) + "x24";
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", screen.c_str(), "-br",
                   "-noreset", nullptr);
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
            m_name += digit;
        }
        close(ends[0]);
        m_display = XOpenDisplay(m_name.c_str());
    }

    ~Screen() {
        if (m_display) {
            XCloseDisplay(m_display);
        }
        if (m_server > 0) {
            kill(m_server, SIGTERM);
            waitpid(m_server, nullptr, 0);
        }
    }

    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    bool isOpen() const { return m_display != nullptr; }
    const std::string& name() const { return m_name; }

    /// What the screen shows now.
    struct Look {
        /// Anything but one colour, such as a loading text on black.
        bool drawn = false;
        /// Less than half of it is of the empty screen's black.
        bool picture = false;
    };
    Look look() const {
        const std::unique_ptr<XImage, ImageEnd> image(
            XGetImage(m_display, DefaultRootWindow(m_display), 0, 0, WIDTH, HEIGHT, AllPlanes, ZPixmap));
        if (!image || image->bits_per_pixel != BITS_PER_PIXEL) {
            return {};
        }
        // A depth of 24 comes in 32-bit pixels, whose top byte means nothing.
        constexpr std::uint32_t COLOUR = 0xFFFFFF;
        const auto pixelAt = [&image](int x, int y) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line + 4 * x, 4);
            return pixel & COLOUR;
        };
        const std::uint32_t first = pixelAt(0, 0);
        int black = 0;
        bool drawn = false;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                const std::uint32_t pixel = pixelAt(x, y);
                drawn = drawn || pixel != first;
                black += pixel == 0 ? 1 : 0;
            }
        }
        return {drawn, black < WIDTH * HEIGHT / 2};
    }

private:
    struct ImageEnd {
        void operator()(XImage* image) const { XDestroyImage(image); }
    };

    ::Display* m_display = nullptr;
    pid_t m_server = 0;
    std::string m_name = ":";
};

/// The game itself, as a player starts it for the first time, shown on `display`.
pid_t startGame(const std::string& display, const std::string& dataFolder) {
    std::string game = std::filesystem::read_symlink("/proc/self/exe").replace_filename("zavrelik");
    std::vector<std::string> arguments = {game, "--size", std::to_string(WIDTH) + "x" + std::to_string(HEIGHT),
                                          "--data-dir", dataFolder};
    std::vector<std::string> environment = {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        if (!entry.starts_with("DISPLAY=") && !entry.starts_with("SDL_")) {
            environment.emplace_back(entry);
        }
    }
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> list;
        for (std::string& text : strings) {
            list.push_back(text.data());
        }
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(environment);
    pid_t child = 0;
    return posix_spawn(&child, game.c_str(), nullptr, nullptr, argv.data(), envp.data()) == 0 ? child : 0;
}

double millisecondsSince(Clock::time_point began) {
    return std::chrono::duration<double, std::milli>(Clock::now() - began).count();
}

/// From the start of the process to the first frame that is drawn at all, and to the first real picture (the landing
/// page), by the wall clock and best of the runs. The screen is looked at some 2 ms apart, well within what this
/// measures.
void startToFirstPicture(benchmark::State& state) {
    const Screen screen;
    if (!screen.isOpen()) {
        state.SkipWithError("no X server");
        return;
    }
    double firstFrame = std::numeric_limits<double>::max();
    double firstPicture = firstFrame;
    for ([[maybe_unused]] auto iteration : state) {
        const drive::ScratchFolder data;
        const Clock::time_point began = Clock::now();
        const pid_t game = startGame(screen.name(), data.path());
        double drawn = 0;
        Screen::Look look;
        while (game > 0 && !look.picture && Clock::now() - began < LONGEST_START) {
            look = screen.look();
            if (look.drawn && drawn == 0) {
                drawn = millisecondsSince(began);
            }
            std::this_thread::sleep_for(BETWEEN_LOOKS);
        }
        const double shown = millisecondsSince(began);
        if (game > 0) {
            kill(game, SIGTERM);
            waitpid(game, nullptr, 0);
        }
        if (!look.picture) {
            state.SkipWithError("the game showed no picture");
            return;
        }
        state.SetIterationTime(shown / 1e3);
        firstFrame = std::min(firstFrame, drawn);
        firstPicture = std::min(firstPicture, shown);
        // The window has gone, and the screen is black again for the next start.
    }
    state.counters["first_frame_ms"] = firstFrame;
    state.counters["first_picture_ms"] = firstPicture;
}
BENCHMARK(startToFirstPicture)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
