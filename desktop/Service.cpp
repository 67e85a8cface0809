/*
 * Creates the factory list on first call, so static registrations find it ready in whatever order
 * they run.
 */
#include "desktop/Service.h"

namespace desktop {

std::vector<ServiceFactory>& serviceFactories() {
    static std::vector<ServiceFactory> factories;
    return factories;
}

} // namespace desktop
