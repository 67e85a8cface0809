#pragma once

#include "engine/scene/Sprite.h"

/// What all markers on a zone's map share: a place in the graph of paths, an indicator that says "you may go here",
/// and turning grey under a finger.
class ZoneSpot : public engine::Node {
public:
    int getSpotID() const { return m_spotId; }
    void setSpotID(int id) { m_spotId = id; }
    /// The path node that the spot stands on.
    int getAccessPathId() const { return m_accessPathId; }
    void setAccessPathId(int id) { m_accessPathId = id; }
    engine::Sprite* getImage() const { return m_image; }
    engine::Sprite* getIndicator() const { return m_indicator; }

    virtual void toggleAccessibleDisplay(bool on);
    /// Runs or pauses the indicator's animation.
    virtual void toggleAccessibleDisplayActive(bool active);
    /// Also greys the spot for a hit, and restores it for a miss.
    bool touchedInside(const engine::Touch* touch);
    virtual void updateColor(const engine::Color3B& color);

protected:
    using Node::updateColor;

    enum class IndicatorLoop { Restart, ThereAndBack };

    void createIndicator(const engine::Vec2& position, IndicatorLoop loop);
    virtual engine::Sprite* getShownImage() const { return m_image; }

    engine::Sprite* m_image = nullptr;
    engine::Sprite* m_indicator = nullptr;

private:
    int m_spotId = 0;
    int m_accessPathId = 0;
    engine::Handle<engine::Action> m_indicatorAnimation;
    bool m_indicatorActive = false;
    bool m_indicatorStarted = false;
};
