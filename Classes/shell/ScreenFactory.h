#pragma once

#include "shell/ZVLayerType.h"

#include <functional>

class ZVLayer;

/// Makes the screens of the stack by type. Each screen enters itself from its own source file:
///
///     const ScreenRegistration<ShopLayer> registration(ZVLayerType::Shop);
class ScreenFactory {
public:
    using Maker = std::function<ZVLayer*(ZVLayerType)>;

    static void add(ZVLayerType type, Maker maker);
    /// Autoreleased; null for a type that no screen has.
    static ZVLayer* create(ZVLayerType type);
};

template <typename Screen>
struct ScreenRegistration {
    explicit ScreenRegistration(ZVLayerType type) { ScreenFactory::add(type, &Screen::create); }
};
