#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace desktop {

class Host;

/// The class on which most of the bridge's methods are defined.
inline constexpr const char* ACTIVITY = "jp/dravik/zvkrealm/ZVKActivity";

/// One thing that the host does for the game. A service lives in one file under services/, defines its bridge methods
/// in its constructor, which takes the Host, and adds itself with a line at the end of that file:
///
///     const ServiceRegistration<Cipher> registration;
///
/// Services are made after the engine and the server and before the game starts, in no particular order. The hooks
/// run on the engine thread.
class Service {
public:
    virtual ~Service() = default;

    /// Before every step of the game.
    virtual void update() {}
    /// Several times a second while the game is in the background.
    virtual void idle() {}
    /// After the game has handled the change.
    virtual void enteredBackground() {}
    virtual void enteredForeground() {}
};

using ServiceFactory = std::function<std::unique_ptr<Service>(Host&)>;
std::vector<ServiceFactory>& serviceFactories();

template <class T>
struct ServiceRegistration {
    ServiceRegistration() {
        serviceFactories().push_back([](Host& host) { return std::make_unique<T>(host); });
    }
};

} // namespace desktop
