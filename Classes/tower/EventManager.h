#pragma once

#include "engine/io/Value.h"
#include "tower/EventData.h"

#include <map>

/// The timed events of the event file, which is read once. Every query looks at the clock.
class EventManager {
public:
    static EventManager* getInstance();
    explicit EventManager(const engine::ValueMap& file);

    /// From the second after the start up to and including the end.
    static bool isActive(long start, long end);

    /// An unknown name gives an event that has never run.
    EventData getEventData(const std::string& name) const;
    long eventTimeRemaining(const std::string& name) const;
    /// In the order of the names.
    std::vector<std::string> getEventsByType(EventType type, bool activeOnly) const;
    /// The first of those, or empty.
    std::string getEventByType(EventType type, bool activeOnly) const;
    /// An empty id stands for any tower.
    bool isEventActive(const std::string& name, const std::string& towerId) const;
    /// For testing an event's end: everything ends half a minute from now.
    void reduceAllTimers();

private:
    std::map<std::string, EventData> m_events;
};
