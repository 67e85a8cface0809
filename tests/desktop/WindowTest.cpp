/*
 * Drives the sampler scene in a real window on a private X display, with xdotool as the user's
 * hand. The game loop keeps the test's own thread, while a second thread sends input and waits for
 * its effects. Scene state is read by posting a condition to the engine thread; the press, key and
 * background counts are atomic and can be polled directly. The player's end sends SIGTERM, which
 * stops the loop, and the checks after play() then see the final state.
 */
#include "desktop/Window.h"
#include "desktop/GameLoop.h"
#include "desktop/Host.h"
#include "desktop/SystemOutside.h"
#include "drive/Sampler.h"
#include "drive/Sight.h"
#include "engine/Engine.h"
#include "engine/Host.h"
#include "engine/render/Framebuffer.h"
#include "tests/desktop/CloseButton.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

struct CountingApplication : Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }

    // Atomic because the loop's thread counts while the player's thread polls.
    std::atomic<int> backgrounds = 0;
    std::atomic<int> foregrounds = 0;
};

// Takes the first node found under the name. at(0) throws if there is none, and a node of another
// type gives null.
template <class T>
T* member(const char* name) {
    return dynamic_cast<T*>(drive::Sight().find(name).at(0).node.get());
}

/// The sampler in a real window, worked from another thread by a real pointer and keyboard.
class RealWindow : public testing::Test {
protected:
    RealWindow() {
        // The window opens at 320x480, the same shape at half the size, so one window pixel is two
        // design units until a test resizes it.
        Director::getInstance()->getView()->setDesignResolutionSize(640, 960, ResolutionPolicy::FixedWidth);
        auto* scene = Scene::create();
        scene->addChild(drive::makeSampler());
        Director::getInstance()->runWithScene(scene);
        member<ControlButton>("m_button")->addHandler([this](Ref*, ControlEvent) { ++m_presses; });
        auto* keys = KeyListener::create();
        keys->onKeyReleased = [this](KeyCode, Event*) { ++m_keys; };
        scene->getEventDispatcher()->addListener(keys, scene);
    }

    /// `$W` stands for the window.
    static void xdotool(const std::string& commands) {
        // The search waits until the window exists, so a player may begin before the loop has
        // shown it. Where the commands end in a pipe to grep, the status is grep's, and a missing
        // match fails the test.
        EXPECT_EQ(std::system(("W=$(timeout 120 xdotool search --sync --name Zavrelik); xdotool " + commands).c_str()),
                  0);
    }

    /// Gives a busy machine two minutes.
    static bool eventually(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 120s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    /// The same, asked on the engine thread.
    bool eventuallyInGame(const std::function<bool()>& condition) {
        // Each poll blocks until the engine thread has answered, which keeps the captured
        // references alive. Call it only from the player's thread while the loop runs: on the
        // engine thread it would wait for itself.
        return eventually([&] {
            std::promise<bool> answer;
            m_host.post([&] { answer.set_value(condition()); });
            return answer.get_future().get();
        });
    }

    // Returns only after both sides are done: SIGTERM ends run(), and the jthread joins as it goes
    // out of scope.
    void play(const std::function<void()>& player) {
        const std::jthread thread([&] {
            player();
            kill(getpid(), SIGTERM);
        });
        m_loop.run();
    }

    // Stays the first member: it sets DISPLAY before m_window opens, and, destroyed last, it
    // outlives the window.
    VirtualDisplay m_display;
    TemporaryFolder m_folder;
    desktop::Window m_window{{.size = desktop::PixelSize{320, 480}}};
    desktop::SystemOutside m_outside;
    desktop::Host m_host{{.dataFolder = m_folder.path(), .serverUrl = "https://example.com"}, m_outside};
    desktop::GameLoop m_loop{m_host, m_window};
    CountingApplication m_application;
    std::atomic<int> m_presses = 0;
    std::atomic<int> m_keys = 0;
};

} // namespace

TEST_F(RealWindow, ThePointerFindsItsTargetInAWindowOfAnyShape) {
    play([this] {
        xdotool("mousemove --window $W 80 175 click 1");
        EXPECT_TRUE(eventually([this] { return m_presses == 1; }));

        // The picture is now 400 wide, between bars of 300.
        xdotool("windowmove $W 0 0 windowsize --sync $W 1000 600");
        EXPECT_TRUE(eventuallyInGame([] { return Director::getInstance()->getView()->getWindowSize().width == 1000; }));
        // The first click repeats the old spot, which now lies in the left bar and must press
        // nothing. The picture has grown by 600 / 480 = 1.25, so the button is at 300 + 80 * 1.25
        // = 400 and 175 * 1.25 = 219. The right button comes first there and must not count
        // either, which leaves two presses in all.
        xdotool("mousemove --window $W 80 175 click 1 mousemove --window $W 400 219 click 3 click 1");
        // The mouse button stays down between xdotool runs, so these two lines make one drag up
        // the list, from 500 by way of 480 to 340.
        xdotool("mousemove --window $W 400 500 mousedown 1 mousemove --window $W 400 480");
        xdotool("mousemove --window $W 400 340 mouseup 1");
        EXPECT_TRUE(eventuallyInGame([] { return !drive::Sight().find("Row 6").empty(); }));
        EXPECT_EQ(m_presses, 2);
    });
}

// The count of 2 stands for the minimum and the maximum aspect ratio, which xprop prints on a line
// each.
TEST_F(RealWindow, AWindowKeepsThePicturesShapeOrFramesItInInk) {
    play([this] {
        // Asked of a window manager, of which this display has none to carry it out.
        EXPECT_EQ(std::system("W=$(timeout 120 xdotool search --sync --name Zavrelik); xprop -id $W WM_NORMAL_HINTS | "
                              "grep -c 'aspect ratio: 320/480' | grep -qx 2"),
                  0);
        xdotool("windowsize --sync $W 1000 600");
        EXPECT_TRUE(eventuallyInGame([] { return Director::getInstance()->getView()->getWindowSize().width == 1000; }));
        std::promise<Color3B> band;
        // Draws and reads in one job on the engine thread, so no other frame comes between. The
        // pixel at x = 100 lies in the left bar, which is 300 wide.
        m_host.post([&] {
            host::draw();
            const Image pixel = Framebuffer::read(Framebuffer::WINDOW, Rect(100, 300, 1, 1));
            band.set_value(Color3B(pixel.getPixels()[0], pixel.getPixels()[1], pixel.getPixels()[2]));
        });
        EXPECT_EQ(band.get_future().get(), Color3B(0x1b, 0x12, 0x26));
    });
}

TEST_F(RealWindow, TheWheelScrollsTheListUnderThePointer) {
    play([this] {
        EXPECT_TRUE(eventuallyInGame([] { return drive::Sight().find("Row 6").empty(); }));
        // Button 5 is the wheel turned toward the player.
        xdotool("mousemove --window $W 80 400 click --repeat 4 --delay 50 5");
        EXPECT_TRUE(eventuallyInGame([] { return !drive::Sight().find("Row 6").empty(); }));
    });
    // Turning the wheel must not pass for a press.
    EXPECT_EQ(m_presses, 0);
}

TEST_F(RealWindow, FullScreenCoversTheDisplayEvenWithNoWindowManagerToAsk) {
    const auto widthIs = [](float width) {
        return [width] { return Director::getInstance()->getView()->getWindowSize().width == width; };
    };
    play([&] {
        xdotool("windowfocus --sync $W key F11");
        EXPECT_TRUE(eventuallyInGame(widthIs(1280)));
        xdotool("getwindowgeometry $W | grep -q 'Geometry: 1280x1024'");
        // The picture is 683 wide, between bars of 299.
        xdotool("mousemove --window $W 469 373 click 1");
        // The scale is 1024 / 480 = 2.133, which takes the button from 80, 175 to 298.7 + 170.7 =
        // 469 and 373.
        EXPECT_TRUE(eventually([this] { return m_presses == 1; }));
        xdotool("key F11");
        EXPECT_TRUE(eventuallyInGame(widthIs(320)));
        xdotool("getwindowgeometry $W | grep -q 'Geometry: 320x480'");
    });
}

// No keyboard shows on a desktop, so Escape in an edit box ends the typing and is the back key as well: each press
// reaches the game, and what follows the first is no longer typed.
TEST_F(RealWindow, KeysGoToTheEditBoxAndEscapeEndsTheTypingAndGoesToTheGame) {
    play([this] {
        xdotool("windowfocus --sync $W mousemove --window $W 160 225 click 1");
        EXPECT_TRUE(eventuallyInGame([] { return member<EditBox>("m_editBox")->isEditing(); }));
        // BackSpace takes back the x, so the text is "Hi!" when the first Escape ends the typing.
        // The space and Return after it must change nothing, and the two Escapes are the two keys
        // counted below.
        xdotool("key H i x BackSpace exclam Escape space Return Escape");
        // Waits for more than one, not for exactly two, so that a surplus key shows in the exact
        // check at the end.
        EXPECT_TRUE(eventually([this] { return m_keys > 1; }));
    });
    EXPECT_EQ(member<EditBox>("m_editBox")->getText(), "Hi!");
    EXPECT_FALSE(member<EditBox>("m_editBox")->isEditing());
    EXPECT_EQ(m_keys, 2);
}

TEST_F(RealWindow, HidingIsTheBackgroundAndClosingGoesThroughIt) {
    play([this] {
        xdotool("windowunmap --sync $W");
        EXPECT_TRUE(eventually([this] { return m_application.backgrounds == 1; }));
        xdotool("windowmap --sync $W");
        EXPECT_TRUE(eventually([this] { return m_application.foregrounds == 1; }));
    });
    // The second one comes from the SIGTERM with which play() closes the game.
    EXPECT_EQ(m_application.backgrounds, 2);
}

TEST_F(RealWindow, TheCloseButtonQuitsAGameThatIsNotFighting) {
    play([this] {
        pressCloseButton();
        // Seen before play() sends its SIGTERM, so only the close button can have caused it.
        EXPECT_TRUE(eventually([this] { return m_application.backgrounds == 1; }));
    });
}
