#pragma once

#include <string>

/// The icon that announces what a board mechanic will do to a cell next.
struct CardIconData {
    float rotation = 0.0f;
    bool flipX = false;
    bool flipY = false;
};

namespace BoardEffects::Mechanics {

enum class Type { None, Shift, Transform };
enum class Behavior { Down, Up, Random };

/// Letter case is ignored; an unknown name gives the first value.
Type resolveType(const std::string& name);
Behavior resolveBehavior(const std::string& name);
/// Decides a direction for Random.
Behavior refreshBehavior(Behavior behavior);

} // namespace BoardEffects::Mechanics
