#include "desktop/Host.h"
#include "desktop/Records.h"
#include "java/Bridge.h"
#include "shell/Exports.h"

namespace desktop {
namespace {

/// Answers a request for a push id with one that belongs to this data folder. No push service stands behind it.
class PushRegistration : public Service {
public:
    explicit PushRegistration(Host& host) {
        java::defineMethod(ACTIVITY, "requestRegistrationId", [&host] {
            host.post([id = records::lastingId(host.dataFolder() + "push.json")] {
                Java_jp_dravik_zvkrealm_ZVKActivity_notifyDeviceIdToCPP(nullptr, nullptr, id);
            });
        });
    }
};

const ServiceRegistration<PushRegistration> registration;

} // namespace
} // namespace desktop
