/*
 * Turns linear progress into curved progress and drives an inner action with it. Each curve is
 * written once, in its ease-in form, and the other modes are derived from that by mirroring or
 * halving. The wrapper starts and stops the inner action along with itself and passes it the
 * curved time, which a back ease takes outside 0 to 1.
 */
#include "engine/actions/EaseActions.h"

#include "engine/core/Geometry.h"

namespace engine {
namespace {

constexpr float EXPONENTIAL_STEEPNESS = 10;
/// Keeps the overshoot of each half as large as that of a one-sided back ease.
constexpr float BACK_IN_OUT_FACTOR = 1.525f;

float easeIn(EaseCurve curve, float t, float parameter) {
    switch (curve) {
    case EaseCurve::Rate:
        // An enclosing back ease can pass a negative t, and a negative base with a fractional
        // exponent gives NaN.
        return std::pow(std::max(t, 0.f), parameter);
    case EaseCurve::Sine:
        return 1 - std::cos(t * PI / 2);
    case EaseCurve::Exponential:
        // The formula alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to 0.
        return t <= 0 ? 0 : std::exp2(EXPONENTIAL_STEEPNESS * (t - 1));
    case EaseCurve::Back:
        break;
    }
    return t * t * ((parameter + 1) * t - parameter);
}

} // namespace

float easeValue(EaseCurve curve, EaseMode mode, float t, float parameter) {
    switch (mode) {
    case EaseMode::In:
        return easeIn(curve, t, parameter);
    case EaseMode::Out:
        // For a rate, Out is the inverse function of In: with rate 2, 0.25 becomes 0.5. The other
        // curves are turned round instead, so their start becomes the end.
        return curve == EaseCurve::Rate ? easeIn(curve, t, 1 / parameter) : 1 - easeIn(curve, 1 - t, parameter);
    case EaseMode::InOut:
        break;
    }
    if (curve == EaseCurve::Back) {
        parameter *= BACK_IN_OUT_FACTOR;
    }
    // Two half-size copies meet at 0.5. With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives
    // 0.875.
    return t < 0.5f ? easeIn(curve, 2 * t, parameter) / 2 : 1 - easeIn(curve, 2 - 2 * t, parameter) / 2;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (m_inner->getTarget()) {
        m_inner->stop();
    }
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    if (m_inner->getTarget()) {
        m_inner->update(t == 1 ? 1 : ease(t));
    }
}

} // namespace engine
