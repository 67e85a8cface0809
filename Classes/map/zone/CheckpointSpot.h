#pragma once

#include "engine/io/Value.h"
#include "map/zone/ZoneSpot.h"

/// The signpost at a zone's start or exit.
class CheckpointSpot : public ZoneSpot {
public:
    enum class Type { Start = 0, Goal = 1 };

    /// From the properties of the map's object.
    static CheckpointSpot* create(const engine::ValueMap& properties) {
        return engine::createInit<CheckpointSpot>(properties);
    }
    using ZoneSpot::init;
    bool init(const engine::ValueMap& properties);

    Type getCheckpointType() const { return m_type; }
    void setCheckpointType(Type type) { m_type = type; }

private:
    Type m_type = Type::Start;
};
