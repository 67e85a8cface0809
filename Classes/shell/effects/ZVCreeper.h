#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

/// Keeps its target at another node's position until it is stopped.
class ZVCreeper : public engine::Action {
public:
    /// Null for a null node. The offset is kept but does not move the target.
    static ZVCreeper* create(engine::Node* watched, const engine::Vec2& offset = engine::Vec2::ZERO) {
        return engine::createWith<ZVCreeper>(&ZVCreeper::initWithTarget, watched, offset);
    }

    bool initWithTarget(engine::Node* watched, const engine::Vec2& offset) {
        m_watched = watched;
        m_offset = offset;
        return watched != nullptr;
    }

    void step(float) override {
        if (m_target) {
            m_target->setPosition(m_watched->getPosition());
        }
    }

    bool isDone() const override { return false; }
    ZVCreeper* clone() const override { return withSameTag(create(m_watched, m_offset)); }
    ZVCreeper* reverse() const override { return clone(); }

private:
    engine::Handle<engine::Node> m_watched;
    engine::Vec2 m_offset;
};
