/*
 * Maps the name of an ease to a function of progress. Each family supplies only its "in" curve,
 * and timelineEase derives the "out" and "inOut" forms by mirroring it. Only the family without a
 * prefix uses the rate.
 */
#include "engine/scenefile/TimelineEase.h"

#include "engine/actions/EaseActions.h"
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

using Curve = std::function<float(float)>;

float bounceIn(float t) {
    // Four arcs of one parabola, each a quarter as high as the next.
    constexpr float span = 2.75f;
    const float x = (1 - t) * span;
    const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    // The highest arc wins at each point. At t = 1, x is 0 and the first arc gives 1; at t = 0, x
    // is 2.75 and the last gives 0.015625 - 0.125 * 0.125 = 0.
    return std::max({arc(0, 1), arc(1.5f, 0.25f), arc(2.25f, 0.0625f), arc(2.625f, 0.015625f)});
}

float elasticIn(float t) {
    constexpr float period = 0.3f;
    // The formula alone would leave about 0.001 at 0, so the start is pinned.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / period);
}

Curve stock(EaseCurve curve, float parameter) {
    return [=](float t) { return easeValue(curve, EaseMode::In, t, parameter); };
}

} // namespace

Curve timelineEase(std::string_view name, float rate) {
    if (name == "linear") {
        return [](float t) { return t; };
    }
    if (name == "instant") {
        return [](float) { return 0.0f; };
    }
    const std::pair<std::string, Curve> families[] = {{"", stock(EaseCurve::Rate, std::abs(rate))},
                                                      {"sine", stock(EaseCurve::Sine, 0)},
                                                      {"expo", stock(EaseCurve::Exponential, 0)},
                                                      {"back", stock(EaseCurve::Back, STANDARD_BACK_OVERSHOOT)},
                                                      {"bounce", bounceIn},
                                                      {"elastic", elasticIn}};
    for (const auto& family : families) {
        const std::string& prefix = family.first;
        const Curve& in = family.second;
        if (name == (prefix.empty() ? "in" : prefix + "In")) {
            return in;
        }
        if (name == (prefix.empty() ? "out" : prefix + "Out")) {
            return [in](float t) { return 1 - in(1 - t); };
        }
        if (name == (prefix.empty() ? "inOut" : prefix + "InOut")) {
            // Each half runs the curve at double speed and half height: 0.25 gives in(0.5) / 2,
            // and 0.75 gives 1 - in(0.5) / 2.
            return [in](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
        }
    }
    return {};
}

} // namespace engine
