/*
 * Wraps an inner action in a back ease with a chosen overshoot. One template serves the in, out
 * and in-out forms, and its second argument names the mode that the reverse takes.
 */
#pragma once

#include "engine/actions/EaseActions.h"

/// A back ease whose overshoot can be chosen. Its reverse has the standard overshoot.
template <engine::EaseMode Mode, engine::EaseMode Opposite>
class ZVCustomEaseBack : public engine::Ease<engine::EaseCurve::Back, Mode> {
public:
    /// Null for a null inner action.
    static ZVCustomEaseBack* create(engine::FiniteTimeAction* inner, float overshoot) {
        return inner ? engine::autoreleased<ZVCustomEaseBack>(inner, overshoot) : nullptr;
    }
    using engine::Ease<engine::EaseCurve::Back, Mode>::Ease;

    engine::ActionEase* clone() const override {
        // The inner action is cloned as well, so that the two eases do not drive the same one.
        // m_parameter carries the overshoot over.
        return this->withSameTag(create(this->m_inner->clone(), this->m_parameter));
    }
    engine::ActionEase* reverse() const override {
        // Swapping the arguments turns In into Out and back, while InOut stays InOut. Unlike
        // clone(), this does not pass the tag on.
        return ZVCustomEaseBack<Opposite, Mode>::create(this->m_inner->reverse(), engine::STANDARD_BACK_OVERSHOOT);
    }
};

using ZVCustomEaseBackIn = ZVCustomEaseBack<engine::EaseMode::In, engine::EaseMode::Out>;
using ZVCustomEaseBackOut = ZVCustomEaseBack<engine::EaseMode::Out, engine::EaseMode::In>;
using ZVCustomEaseBackInOut = ZVCustomEaseBack<engine::EaseMode::InOut, engine::EaseMode::InOut>;
