#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

/// Glides the hole of a `ZVSpriteHole` to a new rectangle; does nothing to any other node.
class ZVSpriteHoleResizeTo : public engine::ActionInterval {
public:
    /// What stays as it is at the start.
    enum class Keep { Nothing, Origin, Size };

    /// With `disableKeysAtStop` the overlay no longer swallows keys once the action has ended or was stopped.
    static ZVSpriteHoleResizeTo* create(float duration, const engine::Rect& to, bool disableKeysAtStop = false);
    static ZVSpriteHoleResizeTo* create(float duration, const engine::Size& size, bool disableKeysAtStop = false);
    static ZVSpriteHoleResizeTo* create(float duration, const engine::Vec2& origin, bool disableKeysAtStop = false);
    ZVSpriteHoleResizeTo(float duration, const engine::Rect& to, Keep keep, bool disableKeysAtStop)
        : ActionInterval(duration), m_to(to), m_keep(keep), m_disableKeysAtStop(disableKeysAtStop) {}

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;
    ZVSpriteHoleResizeTo* clone() const override;

private:
    engine::Rect m_from;
    engine::Rect m_to;
    Keep m_keep;
    bool m_disableKeysAtStop;
};
