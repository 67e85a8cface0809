#pragma once

#include "desktop/Outside.h"
#include "desktop/Service.h"
#include "desktop/dialog/Dialog.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace desktop {

/// Why the program cannot start, in one line for the player.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HostOptions {
    std::string dataFolder;
    /// Empty starts a server of our own in the data folder.
    std::string serverUrl;
    std::string serverCertificate;
};

/// Stands where the phone would: it owns the data folder, the server and the services, and runs the game's lifecycle.
/// One exists at a time, made on the engine thread while a GL context is current.
class Host {
public:
    /// Throws StartError.
    Host(const HostOptions& options, Outside& outside);
    ~Host();

    /// Ends with a slash.
    const std::string& dataFolder() const;
    /// Where the game's requests go, such as "https://127.0.0.1:40123", with no slash at the end.
    const std::string& serverUrl() const;
    /// The path of a PEM file to trust for that server; empty for the system's authorities.
    const std::string& serverCertificate() const;
    Outside& outside() const;

    /// Runs the function on the engine thread in a later frame. Safe from any thread.
    void post(std::function<void()> function);
    /// Shows the dialog, after those that are already waiting.
    void showDialog(Dialog dialog);
    /// Asks the program to end, through the background as always.
    void quit();

    /// Null when there is no such service.
    template <class T>
    T* service() const {
        for (const auto& service : m_services) {
            if (auto* found = dynamic_cast<T*>(service.get()))
                return found;
        }
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<Service>> m_services;
};

} // namespace desktop
