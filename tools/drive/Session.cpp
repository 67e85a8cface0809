/*
 * Starts the engine, the host and the game in one process and plays them frame by frame. The
 * constructor sets up all but the game, launch() starts that, and step() plays the frames; wait(),
 * skip() and the until() calls all come down to step(). Reports of missing content gather in a set
 * and are thrown together as one Failure after the launch, after each frame and after each
 * command.
 */
#include "drive/Session.h"

#include "audio/Output.h"
#include "desktop/StepTimer.h"
#include "desktop/Window.h"
#include "drive/Backtrace.h"
#include "drive/Command.h"
#include "drive/Profiles.h"
#include "engine/Host.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "liveops/TriggeredPopupManager.h"
#include "rurered/RURered.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "system/Chance.h"
#include "system/Clock.h"
#include "system/Files.h"
#include "system/Report.h"
#include "system/Work.h"

#include <cmath>
#include <csignal>
#include <cstdlib>

namespace drive {
namespace {

/// Monday 3 March 2025, noon UTC.
constexpr std::time_t FIRST_START = 1'741'003'200;
// Keeps the time at which the last session in this data folder ended, so that the next one goes on
// from there.
constexpr const char* CLOCK_FILE = "driver-clock";
constexpr std::chrono::seconds LONGEST_WORK(90);

int framesIn(double seconds) {
    // Rounds to the nearest frame: 0.01 seconds is 0.6 of a frame and gives 1, while 0.005 gives
    // none.
    return static_cast<int>(std::lround(seconds * Session::FRAMES_PER_SECOND));
}

} // namespace

Session::Session(SessionOptions options) : m_options(std::move(options)) {
    printBacktraceOnCrash();
    // Writing to a connection that the other side has closed then returns an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Comes first because prepareProfile() and startClock() both look into this folder.
    if (m_options.dataFolder.empty())
        m_options.dataFolder = m_scratch.emplace().path();
    // Forks, and so must run before the window and the host are opened in this process.
    prepareProfile(m_options);

    sys::Chance::repeatFrom(m_options.seed);
    sys::Files::setDurable(false);
    audio::Output::setMode(audio::Output::Mode::Silent);
    startClock();
    openEngine();
    // Outside is a private base, so the conversion has to be made here; make_unique has no access
    // to it.
    desktop::Outside& outside = *this;
    m_host = std::make_unique<desktop::Host>(
        desktop::HostOptions{m_options.dataFolder, m_options.serverUrl, m_options.serverCertificate}, outside);
    // The variable counts as soon as it is set, even to nothing or to 0.
    if (m_options.failOnMissing && !std::getenv("ZAVRELIK_ALLOW_MISSING"))
        listenForMissingContent();
}

Session::~Session() {
    // dataFolder() asks the host, so the path is copied before the host is destroyed.
    const std::string clockFile = dataFolder() + CLOCK_FILE;
    m_host.reset();
    // The game's sound ends when its process exits, but a game in a process of its own leaves with _exit, which would
    // leave the sound's threads unjoined. The game ends here either way.
    rurered::RURered::end();
    // The listener holds a pointer to this session and must not outlive it.
    sys::Report::setMissingListener({});
    // A scratch folder is about to be deleted and needs no clock. The added second makes the next
    // session start after this one's end. A failed write only warns, as a destructor must not
    // throw.
    if (!m_scratch && !sys::Files::write(clockFile, std::to_string(sys::Clock::unixSeconds() + 1)))
        sys::Report::warning("cannot write " + clockFile);
}

void Session::startClock() {
    const auto lastEnd = sys::Files::read(m_options.dataFolder + '/' + CLOCK_FILE);
    // A start time in the options wins over the saved one, and that over FIRST_START.
    sys::Clock::stepFrom(m_options.startTime.value_or(lastEnd ? std::atoll(lastEnd->c_str()) : FIRST_START));
}

void Session::openEngine() {
    // The engine's textures outlive the session, and so must their context.
    static const desktop::Window* window = nullptr;
    // The pointer is not cleared again, so a second session fails even after the first has been
    // destroyed.
    if (window)
        throw Failure("a process can have only one session: run each test by itself, as CTest does");
    const desktop::PixelSize size = m_options.size.value_or(desktop::DESIGN_SIZE);
    window = new desktop::Window({.size = size, .offscreen = true});

    engine::host::open({static_cast<float>(size.width), static_cast<float>(size.height)});
    engine::Director::getInstance()->getView()->setDesignResolutionSize(
        desktop::DESIGN_SIZE.width, desktop::DESIGN_SIZE.height, engine::ResolutionPolicy::FixedWidth);
}

void Session::listenForMissingContent() {
    sys::Report::setMissingListener([this](sys::Report::Missing kind, std::string_view name) {
        // Reports can come from other threads while this one empties the set.
        const std::scoped_lock lock(m_missingMutex);
        m_missing.insert(std::string(sys::Report::describe(kind)) + " \"" + std::string(name) + '"');
    });
}

void Session::failOnMissingContent() {
    const std::scoped_lock lock(m_missingMutex);
    std::string message;
    // The exchange leaves the set empty, so a miss that has been thrown is not thrown again by the
    // next frame.
    for (const std::string& miss : std::exchange(m_missing, {}))
        message += (message.empty() ? "missing " : ", ") + miss;
    if (!message.empty())
        throw Failure(message);
}

void Session::launch() {
    m_host->launch();
    // Done after the launch, when the manager can be there, and before the first frame is played.
    // Without a profile the promotions option has no effect.
    if (m_options.profile != Profile::None && !m_options.promotions) {
        if (TriggeredPopupManager* promotions = ZVApp::getTriggeredPopupManager())
            promotions->setIgnoreOnLoad(true);
    }
    failOnMissingContent();
}

void Session::boot() {
    launch();
    untilScreenSettles();
}

void Session::untilScreenSettles() {
    LayerManager* screens = ZVApp::layerManager();
    until([screens] { return screens->getTopLayerType() != ZVLayerType::None && screens->canTransition(); },
          "a screen to come in");
}

void Session::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Waiting before the clock moves keeps the speed of the other threads from deciding in
        // which frame the game sees their results.
        if (!sys::Work::waitUntilIdle(LONGEST_WORK))
            throw Failure("another thread's work does not end");
        sys::Clock::advance(desktop::StepTimer::STEP);
        if (m_host->isInBackground())
            m_host->idle();
        else
            m_host->step();
        failOnMissingContent();
    }
}

void Session::wait(double seconds) {
    step(framesIn(seconds));
}

void Session::skip(double seconds) {
    sys::Work::waitUntilIdle(LONGEST_WORK);
    // The time passes in one piece: skip(3600) plays a single frame, where wait(3600) plays
    // 216,000. That frame's own time comes on top.
    sys::Clock::advance(std::chrono::duration_cast<sys::Clock::Duration>(std::chrono::duration<double>(seconds)));
    step();
}

void Session::until(const std::function<bool()>& condition, const std::string& what, double seconds) {
    // Looks before it plays, so a condition that already holds costs no frame. The usual 30
    // seconds allow 1,800 frames, with a last look after the final one.
    for (int framesLeft = framesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            throw Failure("waited in vain for " + what);
        step();
    }
}

void Session::until(const std::string& textOrName, double seconds) {
    until([&] { return sees(textOrName); }, '"' + textOrName + '"', seconds);
}

void Session::untilGone(const std::string& textOrName, double seconds) {
    until([&] { return !sees(textOrName); }, '"' + textOrName + "\" to go", seconds);
}

void Session::run(const std::string& line) {
    // In "fight  3" the name ends at 5 and the rest starts at 7. For "fight" alone both searches
    // find nothing, and min turns that into the end of the line, which leaves the arguments empty.
    const auto nameEnd = std::min(line.find_first_of(" \t"), line.size());
    const auto rest = std::min(line.find_first_not_of(" \t", nameEnd), line.size());
    const auto command = Registered<Command>::all().find(line.substr(0, nameEnd));
    if (command == Registered<Command>::all().end())
        throw Failure("there is no such command");
    command->second.run(*this, Arguments(line.substr(rest)));
    failOnMissingContent();
}

engine::Node* Session::find(const std::string& textOrName) const {
    const auto found = Sight().find(textOrName);
    return found.empty() ? nullptr : found.front().node.get();
}

engine::Image Session::picture() {
    engine::host::draw();
    return engine::host::capture();
}

void Session::shot(const std::string& pngPath) {
    if (!picture().savePNG(pngPath))
        throw Failure("cannot write " + pngPath);
}

} // namespace drive
