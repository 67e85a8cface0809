#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

enum class KeyCode { None = 0, Back = 6 };
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One delivery of a touch or key to the listeners.
class Event {
public:
    /// No later listener sees this event.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    /// The node of the listener being called; null for a fixed-priority one.
    Node* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(Node* node) { m_currentTarget = node; }

private:
    bool m_stopped = false;
    Node* m_currentTarget = nullptr;
};

/// One finger: the same object from its first event to its last. Locations are world coordinates.
class Touch : public Ref {
public:
    Touch(int id, Vec2 location, bool fromWheel = false)
        : m_id(id), m_fromWheel(fromWheel), m_start(location), m_previous(location), m_location(location) {}

    int getId() const { return m_id; }
    /// The drag that stands for a turn of a mouse wheel: it moves at once and is cancelled, while the pointer stays
    /// at the start.
    bool isFromWheel() const { return m_fromWheel; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previous; }
    Vec2 getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_previous; }

    void moveTo(Vec2 location) {
        m_previous = m_location;
        m_location = location;
    }

private:
    int m_id;
    bool m_fromWheel;
    Vec2 m_start;
    Vec2 m_previous;
    Vec2 m_location;
};

} // namespace engine
