/*
 * Animates how a node looks: its opacity, its colour and its visibility. Each action reads the
 * node's present state when it starts, not when it is created, and every update computes the new
 * look from that state and the progress. Starting must therefore come before updating, and an
 * action prepared early still begins from what the node shows at that later moment.
 */
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity) { return autoreleased<FadeTo>(duration, opacity); }
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), m_end(opacity) {}

    FadeTo* clone() const override { return withSameTag(create(m_duration, m_end)); }
    void startWithTarget(Node* target) override;
    // The blend is clamped to 0 to 255 before it becomes a byte, so an overshooting ease cannot
    // wrap round. Fractions are cut off: halfway from 0 to 255 gives 127.
    void update(float t) override;

private:
    std::uint8_t m_end;
    std::uint8_t m_start = 0;
};

/// From the current opacity to 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration) { return autoreleased<FadeIn>(duration); }
    explicit FadeIn(float duration) : FadeTo(duration, OPAQUE) {}

    FadeIn* clone() const override { return withSameTag(create(m_duration)); }
    // Goes all the way to clear, not back to the opacity the fade-in started from.
    FadeTo* reverse() const override;
};

/// From the current opacity to 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration) { return autoreleased<FadeOut>(duration); }
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}

    FadeOut* clone() const override { return withSameTag(create(m_duration)); }
    FadeTo* reverse() const override { return FadeIn::create(m_duration); }
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color) { return autoreleased<TintTo>(duration, color); }
    static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return create(duration, Color3B(red, green, blue));
    }
    TintTo(float duration, const Color3B& color) : ActionInterval(duration), m_end(color) {}

    TintTo* clone() const override { return withSameTag(create(m_duration, m_end)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B m_end;
    Color3B m_start;
};

/// Hides and shows the node, and leaves it as it found it.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times) { return autoreleased<Blink>(duration, times); }
    Blink(float duration, int times) : ActionInterval(duration), m_times(times) {}

    Blink* clone() const override { return withSameTag(create(m_duration, m_times)); }
    Blink* reverse() const override { return create(m_duration, m_times); }
    void startWithTarget(Node* target) override;
    // Restores the visibility before the base class stops, while the target is still known. This
    // is needed because the last update, at t = 1, leaves the node hidden.
    void stop() override;
    // Each blink is hidden first and shown second. With 2 times, the node is hidden up to t =
    // 0.25, shown until 0.5, then the same again.
    void update(float t) override;

private:
    int m_times;
    bool m_wasVisible = true;
};

} // namespace engine
