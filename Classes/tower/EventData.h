#pragma once

#include <string>
#include <vector>

enum class EventType { Tower = 0, Other = 1 };

/// A condition on the floor that is being played.
struct EventModifierFlag {
    enum class Type { Range = 0, List = 1, Other = 2 };

    bool holdsFor(int floorIndex) const;

    Type type = Type::Other;
    /// Floor indices, separated by commas.
    std::string value;
};

struct EventModifier {
    enum class Type { UniqueMultiplier = 0, Other = 1 };

    /// It is a unique multiplier, and its own window is open.
    bool isBoostingUniques() const;
    bool appliesToFloor(int floorIndex) const;
    /// The whole number that the value starts with.
    int factor() const;

    Type type = Type::Other;
    std::string value;
    int startTime = 0;
    int endTime = 0;
    std::vector<EventModifierFlag> flags;
};

/// A window of real time in which the towers change. Times are seconds since the epoch.
struct EventData {
    EventType type = EventType::Other;
    std::string displayName;
    int startTime = 0;
    int endTime = 0;
    std::vector<std::string> activeTowers;
    std::vector<EventModifier> modifiers;
};
