#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// The curve that a timeline key names, such as "backOut", over 0 to 1. Empty for an unknown name.
std::function<float(float)> timelineEase(std::string_view name, float rate);

} // namespace engine
