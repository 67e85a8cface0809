/*
 * Keeps one maker per screen type; a later add() for the same type replaces the earlier one.
 */
#include "shell/ScreenFactory.h"

#include <map>

namespace {

// Built on first use, so registrations made during static initialisation find it ready in any
// order.
std::map<ZVLayerType, ScreenFactory::Maker>& makers() {
    static std::map<ZVLayerType, ScreenFactory::Maker> table;
    return table;
}

} // namespace

void ScreenFactory::add(ZVLayerType type, Maker maker) {
    makers()[type] = std::move(maker);
}

ZVLayer* ScreenFactory::create(ZVLayerType type) {
    const auto found = makers().find(type);
    return found == makers().end() ? nullptr : found->second(type);
}
