#pragma once

#include "desktop/Host.h"
#include "drive/Failure.h"
#include "drive/ScratchFolder.h"
#include "drive/SessionOptions.h"
#include "drive/Sight.h"
#include "engine/render/Image.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace drive {

/// The real engine, host, server and game with no display, on a stepped clock. A process can have one in its life;
/// see Processes.h for more. Whatever does not go as asked throws Failure, and so does a frame that misses content.
/// Points are in design units from the bottom left, as in the engine.
class Session : private desktop::Outside {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    /// How long, in the game's seconds, to wait for something unless told otherwise.
    static constexpr double PATIENCE = 30;

    /// Starts all but the game, which is enough to try nodes on a scene of one's own.
    explicit Session(SessionOptions options = {});
    ~Session() override;

    /// Runs the game's init entry and launch handler, and no frame yet.
    void launch();
    /// Launches the game and plays until its first screen has come in.
    void boot();

    // Time. Each frame first waits for the work of other threads.
    void step(int frames = 1);
    void wait(double seconds);
    /// Jumps the clock, and plays one frame.
    void skip(double seconds);
    void until(const std::string& textOrName, double seconds = PATIENCE);
    void untilGone(const std::string& textOrName, double seconds = PATIENCE);
    /// `what` finishes the sentence "waited in vain for ...".
    void until(const std::function<bool()>& condition, const std::string& what, double seconds = PATIENCE);
    /// Until no screen is coming or going.
    void untilScreenSettles();

    // Input, through the real dispatcher.
    /// Waits until the text or member shows and stands still, and taps it. Where it belongs to a button, this goes on
    /// until the button takes the touch, and fails when it stays covered or disabled.
    void tap(const std::string& textOrName);
    void tap(engine::Node* node);
    /// Without waiting. False when no button of that name or text takes the touch just now.
    bool tryButton(const std::string& textOrName);
    bool tryToTap(const SeenNode& target);
    /// At once, whatever is there.
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.6);
    /// Turns of the mouse wheel with the pointer there, negative toward the player, which shows what lies further down.
    /// Plays one frame.
    void wheel(engine::Vec2 point, float turns);
    /// The parts of a gesture. Each plays one frame.
    void press(engine::Vec2 point);
    void move(engine::Vec2 point);
    void release();
    /// These three need an edit box that has the keyboard.
    void type(const std::string& text);
    void erase(int letters);
    void enter();
    void back();
    void background();
    void foreground();
    /// One line of the script language.
    void run(const std::string& line);

    // Looking
    bool sees(const std::string& textOrName) const { return find(textOrName) != nullptr; }
    /// The topmost node on screen with that text or name, or null.
    engine::Node* find(const std::string& textOrName) const;
    /// The topmost node of that class that is not hidden, or null.
    template <class T>
    T* find() const {
        const Sight sight;
        for (auto seen = sight.nodes().rbegin(); seen != sight.nodes().rend(); ++seen) {
            if (auto* found = dynamic_cast<T*>(seen->node.get()))
                return found;
        }
        return nullptr;
    }
    std::string tree() const { return Sight().tree(); }
    /// Draws a frame. Nothing else does.
    engine::Image picture();
    void shot(const std::string& pngPath);

    desktop::Host& host() { return *m_host; }
    const std::string& dataFolder() const { return m_host->dataFolder(); }
    const SessionOptions& options() const { return m_options; }
    /// What a player's desktop would have been given.
    const std::vector<std::string>& openedUrls() const { return m_openedUrls; }
    const std::vector<std::string>& notifications() const { return m_notifications; }

private:
    void openUrl(const std::string& url) override { m_openedUrls.push_back(url); }
    void notify(const std::string& text) override { m_notifications.push_back(text); }

    void startClock();
    void openEngine();
    void listenForMissingContent();
    void failOnMissingContent();
    void tapOneOf(const std::function<std::vector<SeenNode>()>& look, const std::string& what);
    void requireKeyboard();

    SessionOptions m_options;
    std::optional<ScratchFolder> m_scratch;
    std::vector<std::string> m_openedUrls;
    std::vector<std::string> m_notifications;
    std::mutex m_missingMutex;
    std::set<std::string> m_missing;
    engine::Vec2 m_finger;
    std::unique_ptr<desktop::Host> m_host;
};

} // namespace drive
