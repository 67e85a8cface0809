/*
 * Registers the layer under ZVLayerType::Work through a static object, and answers the start of a
 * touch by sending a bonus card to the recipients.
 */
#include "shell/dev/WorkLayer.h"

#include "server/Request.h"
#include "shell/ScreenFactory.h"

#include <cstdio>

namespace {

const ScreenRegistration<WorkLayer> registration(ZVLayerType::Work);

} // namespace

bool WorkLayer::init() {
    setTouchEnabled(true);
    return true;
}

bool WorkLayer::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    needToKnow();
    return true;
}

void WorkLayer::needToKnow() {
    // The callback accepts and ignores whatever arguments it gets, so DONE tells that it was
    // called, not that the sending succeeded.
    ServerAPI::Request().sendBonusCardToFacebookIdsAsync(recipients, true, [](const auto&...) { std::puts("DONE"); });
}
