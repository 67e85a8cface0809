#include "engine/io/Device.h"
#include "desktop/Host.h"
#include "java/Bridge.h"

namespace desktop {
namespace {

/// The engine's own requests: the message box and opening an address. The game's message box tells of a failure, such
/// as a session that ended, so it stands under the red ribbon of the game's error alerts.
class Device : public Service {
public:
    explicit Device(Host& host) {
        using Text = const std::string&;
        java::defineMethod(engine::Device::hostClass, "showMessageBox", [&host](Text message, Text title) {
            host.showDialog({.title = title,
                             .ribbon = Dialog::Colour::Red,
                             .body = message,
                             .buttons = {{"OK", Dialog::Colour::Green}},
                             .backButton = 0});
        });
        java::defineMethod(engine::Device::hostClass, "openURL", [&host](Text url) {
            host.outside().openUrl(url);
            return true;
        });
    }
};

const ServiceRegistration<Device> registration;

} // namespace
} // namespace desktop
