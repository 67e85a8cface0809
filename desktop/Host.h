#pragma once

#include "desktop/DataFolder.h"
#include "desktop/Outside.h"
#include "desktop/PixelSize.h"
#include "desktop/Service.h"
#include "desktop/dialog/Dialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gameserver {
class GameServer;
}

namespace desktop {

class DialogQueue;

struct HostOptions {
    std::string dataFolder;
    /// Empty starts a server of our own in the data folder.
    std::string serverUrl;
    std::string serverCertificate;
};

/// Stands where the phone would: it owns the data folder, the server and the services, and runs the game's lifecycle.
/// It needs no window of its own. Engine thread only, unless said.
class Host {
public:
    /// Throws StartError.
    Host(const HostOptions& options, Outside& outside);
    /// Gives the game's other threads a moment to finish.
    ~Host();

    // For services

    /// Ends with a slash.
    const std::string& dataFolder() const { return m_dataFolder.path(); }
    /// Where the game's requests go, such as "https://127.0.0.1:40123", with no slash at the end.
    const std::string& serverUrl() const { return m_serverUrl; }
    /// The path of a PEM file to trust for that server; empty for the system's authorities.
    const std::string& serverCertificate() const { return m_serverCertificate; }
    /// Null when the game plays on a shared server.
    gameserver::GameServer* embeddedServer() const { return m_server.get(); }
    Outside& outside() const { return m_outside; }

    /// Runs the function on the engine thread in a later frame. Safe from any thread.
    void post(std::function<void()> function);
    /// Shows the dialog, after those that are already waiting.
    void showDialog(Dialog dialog);
    /// Asks the program to end, through the background as always.
    void quit() { m_hasQuit = true; }

    /// Null when there is no such service.
    template <class T>
    T* service() const {
        for (const auto& service : m_services) {
            if (auto* found = dynamic_cast<T*>(service.get()))
                return found;
        }
        return nullptr;
    }

    // For the program

    /// Starts the game, once in a process, after the engine has been opened. Throws StartError.
    void launch();
    /// Moves everything on by a sixtieth of a second. Draws nothing.
    void step();
    /// Takes the place of step() in the background.
    void idle();
    /// Neither does anything when the game is there already.
    void enterBackground();
    void enterForeground();
    /// The back key, after putting the keyboard away if an edit box has it.
    void pressBack();
    /// The window's close button. In the middle of a battle it first asks whether to exit, as the back key does; a
    /// second close while a dialog is up, or a close anywhere else, quits at once.
    void closeWindow();

    bool isLaunched() const { return m_launched; }
    bool isInBackground() const { return m_inBackground; }
    bool isShowingDialog() const;
    /// Inside step(): what the game does then is its own idea, and no direct answer to the player's input.
    bool isStepping() const { return m_stepping; }
    bool hasQuit() const { return m_hasQuit; }

private:
    void startServer();
    void connectToServer(const HostOptions& options);
    void tellServices(void (Service::*hook)());

    Outside& m_outside;
    DataFolder m_dataFolder;
    std::unique_ptr<gameserver::GameServer> m_server;
    std::string m_serverUrl;
    std::string m_serverCertificate;
    std::unique_ptr<DialogQueue> m_dialogs;
    std::vector<std::unique_ptr<Service>> m_services;
    bool m_launched = false;
    bool m_inBackground = false;
    bool m_stepping = false;
    bool m_hasQuit = false;
};

} // namespace desktop
