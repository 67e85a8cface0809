#include "engine/io/Device.h"
#include "desktop/Host.h"
#include "java/Bridge.h"

namespace desktop {
namespace {

/// The engine's own requests: the message box and opening an address.
class Device : public Service {
public:
    explicit Device(Host& host) {
        using Text = const std::string&;
        java::defineMethod(engine::Device::hostClass, "showMessageBox", [&host](Text message, Text title) {
            host.showDialog(
                {.title = title, .body = message, .buttons = {{"OK", Dialog::Colour::Green}}, .backButton = 0});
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
