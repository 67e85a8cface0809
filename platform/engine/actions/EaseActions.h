/*
 * Wraps an action so that it runs over the same duration but at an uneven pace. The curve and the
 * mode are template arguments, so each stock ease is a type of its own, and all of them end up in
 * one shared function that does the arithmetic. Factories and clones go through a single null
 * check before anything is constructed.
 */
#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Runs an inner action with its time remapped. Every `create` gives null for a null inner action.
class ActionEase : public ActionInterval {
public:
    // Reads the duration from the inner action at once, so the pointer must not be null here; the
    // factories check it first.
    explicit ActionEase(FiniteTimeAction* inner) : ActionInterval(inner->getDuration()), m_inner(inner) {}

    FiniteTimeAction* getInnerAction() const { return m_inner; }
    void startWithTarget(Node* target) override;
    void stop() override;
    /// Feeds the inner action `ease(t)`, and exactly 1 at the end.
    void update(float t) override;

protected:
    virtual float ease(float t) const = 0;

    Handle<FiniteTimeAction> m_inner;
};

enum class EaseCurve { Rate, Sine, Exponential, Back };
enum class EaseMode { In, Out, InOut };

// With this value a back ease-in dips to about -0.1 near t = 0.42 before it rises to 1.
inline constexpr float STANDARD_BACK_OVERSHOOT = 1.70158f;

/// `parameter` is the rate or the overshoot; the other curves have none.
float easeValue(EaseCurve curve, EaseMode mode, float t, float parameter);

/// The stock eases; use the names below.
template <EaseCurve Curve, EaseMode Mode>
class Ease : public ActionEase {
public:
    // The constraints make a rate compulsory for the rate curve and impossible for the others.
    // Sine and exponential eases store the overshoot too, but their formulas ignore it.
    static Ease* create(FiniteTimeAction* inner) requires(Curve != EaseCurve::Rate) {
        return make(inner, STANDARD_BACK_OVERSHOOT);
    }
    static Ease* create(FiniteTimeAction* inner, float rate) requires(Curve == EaseCurve::Rate) {
        return make(inner, rate);
    }
    Ease(FiniteTimeAction* inner, float parameter) : ActionEase(inner), m_parameter(parameter) {}

    ActionEase* clone() const override { return withSameTag(make(m_inner->clone(), m_parameter)); }
    // Playing an ease-in backwards means slowing down at the end, so In and Out swap while InOut
    // stays as it is. The parameter is passed on unchanged, since Out takes the reciprocal of a
    // rate itself. The result is null when the inner action has no reverse.
    ActionEase* reverse() const override {
        constexpr EaseMode opposite = Mode == EaseMode::In    ? EaseMode::Out
                                      : Mode == EaseMode::Out ? EaseMode::In
                                                              : Mode;
        FiniteTimeAction* inner = m_inner->reverse();
        return inner ? autoreleased<Ease<Curve, opposite>>(inner, m_parameter) : nullptr;
    }

protected:
    float ease(float t) const override { return easeValue(Curve, Mode, t, m_parameter); }

    float m_parameter;

private:
    static Ease* make(FiniteTimeAction* inner, float parameter) {
        return inner ? autoreleased<Ease>(inner, parameter) : nullptr;
    }
};

using EaseIn = Ease<EaseCurve::Rate, EaseMode::In>;
using EaseOut = Ease<EaseCurve::Rate, EaseMode::Out>;
using EaseInOut = Ease<EaseCurve::Rate, EaseMode::InOut>;
using EaseSineIn = Ease<EaseCurve::Sine, EaseMode::In>;
using EaseSineOut = Ease<EaseCurve::Sine, EaseMode::Out>;
using EaseSineInOut = Ease<EaseCurve::Sine, EaseMode::InOut>;
using EaseExponentialIn = Ease<EaseCurve::Exponential, EaseMode::In>;
using EaseExponentialOut = Ease<EaseCurve::Exponential, EaseMode::Out>;
using EaseExponentialInOut = Ease<EaseCurve::Exponential, EaseMode::InOut>;
using EaseBackIn = Ease<EaseCurve::Back, EaseMode::In>;
using EaseBackOut = Ease<EaseCurve::Back, EaseMode::Out>;
using EaseBackInOut = Ease<EaseCurve::Back, EaseMode::InOut>;

} // namespace engine
