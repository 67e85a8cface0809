/*
 * Sets up what the game needs around its engine and passes the lifecycle on to the engine and the
 * services. Construction runs in a fixed order: data folder, engine paths, server, services. The
 * services come last because each is made from this host and may ask for its folder and server
 * address at once. Quitting only raises a flag, which the loop that calls step() or idle() has to
 * look at.
 */
#include "desktop/Host.h"

#include "desktop/Paths.h"
#include "desktop/StartError.h"
#include "desktop/dialog/DialogQueue.h"
#include "engine/Host.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "gameserver/GameServer.h"
#include "java/Bridge.h"
#include "shell/DeviceBackButtonListener.h"
#include "shell/Exports.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "system/Work.h"

#include <filesystem>

namespace desktop {
namespace {

constexpr float STEP_SECONDS = 1.f / 60;
constexpr std::chrono::seconds TIME_TO_FINISH(3);

void showEngineItsFolders(const std::string& dataFolder) {
    auto* files = engine::FileUtils::getInstance();
    // Checked before the paths are set, so that a missing asset folder stops the start with a
    // clear message.
    if (!files->isDirectoryExist(paths::assetFolder()))
        throw StartError("the game's content is missing from " + paths::assetFolder());
    files->setAssetRoot(paths::assetFolder());
    files->setWritablePath(dataFolder);
}

} // namespace

Host::Host(const HostOptions& options, Outside& outside)
    : m_outside(outside), m_dataFolder(options.dataFolder), m_dialogs(std::make_unique<DialogQueue>()) {
    showEngineItsFolders(dataFolder());
    if (options.serverUrl.empty())
        startServer();
    else
        connectToServer(options);
    // A service that looks up another with service() while being made finds only those made before
    // it.
    for (const ServiceFactory& make : serviceFactories())
        m_services.push_back(make(*this));
}

Host::~Host() {
    // The members are still alive while this body runs, so work that finishes within the three
    // seconds can go on using the server and the services.
    sys::Work::waitUntilIdle(TIME_TO_FINISH);
    java::removeAll(java::Side::Host);
}

void Host::startServer() {
    try {
        m_server.reset(
            new gameserver::GameServer({.dataFolder = dataFolder() + "server", .contentFolder = paths::shareFolder()}));
    } catch (const std::exception& error) {
        throw StartError(std::string("cannot start the built-in server: ") + error.what());
    }
    m_serverUrl = m_server->url();
    m_serverCertificate = m_server->certificateFile();
}

void Host::connectToServer(const HostOptions& options) {
    if (!options.serverUrl.starts_with("https://"))
        throw StartError("the server's address must start with https://");
    m_serverUrl = options.serverUrl.substr(0, options.serverUrl.find_last_not_of('/') + 1);
    if (options.serverCertificate.empty())
        return;
    std::error_code error;
    // Makes the path absolute and follows links. It fails for a file that does not exist, so a
    // mistyped path shows up at the start and not at the first request.
    m_serverCertificate = std::filesystem::canonical(options.serverCertificate, error);
    if (error)
        throw StartError("cannot read the certificate " + options.serverCertificate);
}

void Host::post(std::function<void()> function) {
    engine::postToEngineThread(std::move(function));
}

void Host::showDialog(Dialog dialog) {
    m_dialogs->add(std::move(dialog));
}

bool Host::isShowingDialog() const {
    return !m_dialogs->isEmpty();
}

void Host::launch() {
    zavrelikInit(nullptr, nullptr);
    if (!engine::host::launch())
        throw StartError("the game refused to start");
    m_launched = true;
}

void Host::step() {
    tellServices(&Service::update);
    // The services were updated before the flag went up, so what they do in update() does not
    // count as the game's own idea.
    m_stepping = true;
    engine::host::step(STEP_SECONDS);
    m_stepping = false;
}

void Host::idle() {
    tellServices(&Service::idle);
}

void Host::enterBackground() {
    // The exchange returns the old state, so a window that reports both minimised and hidden
    // leaves the foreground only once.
    if (std::exchange(m_inBackground, true))
        return;
    // Typing is ended while the engine is still in the foreground.
    engine::host::dismissKeyboard();
    engine::host::enterBackground();
    tellServices(&Service::enteredBackground);
}

void Host::enterForeground() {
    if (!std::exchange(m_inBackground, false))
        return;
    engine::host::enterForeground();
    tellServices(&Service::enteredForeground);
}

// A phone's first back press only lowers its keyboard. Here no keyboard shows, and the press would seem lost, so it
// ends the typing and goes on to the screen, as Escape does in any desktop dialog.
void Host::pressBack() {
    if (engine::host::isTextInputActive())
        engine::host::dismissKeyboard();
    engine::host::key(engine::KeyCode::Back, true);
    engine::host::key(engine::KeyCode::Back, false);
}

void Host::closeWindow() {
    // A player who closes a fight by a slip would lose it, and the energy spent on it.
    const LayerManager* screens = m_launched ? ZVApp::layerManager() : nullptr;
    // Before launch() there are no screens to ask, so this is false and a close quits at once.
    const bool inBattle = screens && screens->isTopLayer(ZVLayerType::Battle);
    // In the background the question would go unseen, and with a dialog up this close counts as
    // the second one, so both cases go straight on to quit().
    if (inBattle && !m_inBackground && !isShowingDialog()) {
        DeviceBackButtonListener::showExitConfirmation();
        // A close still gets the player out when nobody took up the question.
        if (isShowingDialog())
            return;
    }
    quit();
}

void Host::tellServices(void (Service::*hook)()) {
    // The services are told in the order in which they were made.
    for (const auto& service : m_services)
        std::invoke(hook, service);
}

} // namespace desktop
