#include "BuildSettings.h"
#include "desktop/Paths.h"
#include "desktop/Service.h"
#include "java/Bridge.h"

namespace desktop {
namespace {

/// What the game asks about its installation while it starts.
class Lifecycle : public Service {
public:
    explicit Lifecycle(Host&) {
        java::defineMethod(ACTIVITY, "getAppVersionName", [] { return std::string(settings::APP_VERSION); });
        java::defineMethod(ACTIVITY, "getNavigationBarHeight", [] { return 0; });
        // All content is installed unpacked, so the expansion file is the asset folder itself.
        java::defineMethod(ACTIVITY, "getObbMountPath", [] { return paths::shareFolder() + "assets"; });
        java::defineMethod(ACTIVITY, "extractObb", [](std::int32_t) {});
        // The first frame already shows the game's own loading layer, so there is no splash to show or close.
        java::defineMethod(ACTIVITY, "showLoadingDialog", [] {});
        java::defineMethod(ACTIVITY, "dismissLoadingDialog", [] {});
    }
};

const ServiceRegistration<Lifecycle> registration;

} // namespace
} // namespace desktop
