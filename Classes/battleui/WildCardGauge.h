/*
 * Declares the gauge that pairs a GaugeData value with the nodes of a side bar that display it.
 * Value changes redraw the fill and refresh the button, while a full and unlocked gauge can report
 * a press with its owner.
 */
#pragma once

#include "battle/GaugeData.h"
#include "battle/table/Source.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

#include <functional>

namespace engine {
class Node;
class Sprite;
} // namespace engine

class SidebarUI;
class ZVControlButton;
class ZVParticleNode;

/// A side bar's wild-card gauge: it fills from the bottom and can be pressed when it is full.
class WildCardGauge {
public:
    WildCardGauge(Source owner, SidebarUI* bar);
    WildCardGauge(const WildCardGauge&) = delete;
    WildCardGauge& operator=(const WildCardGauge&) = delete;
    virtual ~WildCardGauge();

    virtual Source getOwner() const { return m_owner; }
    const GaugeData& getGaugeData() const { return m_gauge; }
    bool isFull() const { return m_gauge.isFull(); }
    bool isEmpty() const { return m_gauge.isEmpty(); }
    /// Adds one step, and as many more as are given.
    void increment(float extraSteps);
    void incrementBy(float amount);
    void set(float value);
    void reset() { set(0); }
    void setLocked(bool locked);

    void redrawGauge();
    void updateUsability();
    void setGlowActive(bool active);
    void destroyParticleSystems();
    void buttonPressed();
    void wipeCallbacks() { pressedCallback = nullptr; }

    std::function<void(Source)> pressedCallback;

protected:
    // An eighth, so eight single steps from empty reach the full height of the fill.
    static constexpr float STEP = 0.125f;

    GaugeData m_gauge{STEP};

private:
    void createGlow();
    void gaugeChanged();

    Source m_owner;
    engine::Rect m_fullRect;
    // The rectangle last asked for; redrawGauge compares with it and starts no resize when nothing
    // has changed.
    engine::Rect m_shownRect;
    // Kept apart from the value, so a locked gauge can still fill up.
    bool m_locked = false;
    engine::Handle<ZVControlButton> m_button;
    engine::Handle<ZVControlButton> m_hintButton;
    engine::Handle<engine::Node> m_root;
    engine::Handle<engine::Sprite> m_fill;
    engine::Handle<engine::Sprite> m_fullIcon;
    // Null if the effect could not be made or has been destroyed.
    engine::Handle<ZVParticleNode> m_glow;
};
