#pragma once

#include <string>

enum class EventType { Tower = 0, Other = 1 };

/// The timed events of the event file.
class EventManager {
public:
    static EventManager* getInstance();

    /// Empty when there is none.
    std::string getEventByType(EventType type, bool activeOnly);
};
