/*
 * Reads the timed events from an encrypted file and answers which of them are running. The
 * constructor turns each entry into an EventData stored under its name, and the queries compare
 * those times with the clock on each call. The singleton reads the file on the first getInstance
 * and keeps the result.
 */
#include "tower/EventManager.h"

#include "data/content/NameTable.h"
#include "shell/util/ZVCrypto.h"
#include "system/Clock.h"
#include "system/Report.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int REDUCED_SECONDS = 30;
// In the order of EventModifierFlag::Type, Range 0 and List 1, and must stay so.
constexpr NameTable<2> FLAG_TYPE_NAMES = {"Range", "List"};

EventModifier readModifier(const ValueMap& map) {
    EventModifier modifier;
    // Any other type name leaves the modifier as Other, which never boosts uniques.
    if (map.getString("Type") == "UniqueMultiplier") {
        modifier.type = EventModifier::Type::UniqueMultiplier;
    }
    modifier.value = map.getString("Value");
    modifier.startTime = map.getInt("Start");
    modifier.endTime = map.getInt("End");
    for (const Value& value : map.getVector("Flags")) {
        const ValueMap& flag = value.asValueMap();
        modifier.flags.push_back({valueForName(FLAG_TYPE_NAMES, flag.getString("Type"), EventModifierFlag::Type::Other),
                                  flag.getString("Value")});
    }
    return modifier;
}

EventData readEvent(const ValueMap& map) {
    EventData event;
    event.type = map.getString("Type") == "Tower" ? EventType::Tower : EventType::Other;
    event.displayName = map.getString("DisplayName");
    event.startTime = map.getInt("Start");
    event.endTime = map.getInt("End");
    event.activeTowers = map.getStrings("ActiveTowers");
    for (const Value& modifier : map.getVector("Modifiers")) {
        event.modifiers.push_back(readModifier(modifier.asValueMap()));
    }
    return event;
}

ValueMap readEventFile() {
    // A named local, so that it lives until the load has returned; a temporary would be gone
    // before the load begins.
    const sys::Report::ExpectedMiss expected;
    return ZVCrypto().loadEncryptedValueMapFromFile("plist/events.plist");
}

} // namespace

EventManager* EventManager::getInstance() {
    static EventManager instance(readEventFile());
    return &instance;
}

EventManager::EventManager(const ValueMap& file) {
    for (const Value& event : file.getVector("Events")) {
        // emplace does not overwrite, so of two events with the same name the first in the file
        // stays.
        m_events.emplace(event.asValueMap().getString("Name"), readEvent(event.asValueMap()));
    }
}

// With start 100 and end 200, second 100 is still outside, while 101 and 200 are inside.
bool EventManager::isActive(long start, long end) {
    const long now = sys::Clock::unixSeconds();
    return start < now && now <= end;
}

EventData EventManager::getEventData(const std::string& name) const {
    const auto found = m_events.find(name);
    return found == m_events.end() ? EventData() : found->second;
}

long EventManager::eventTimeRemaining(const std::string& name) const {
    // Zero or negative once the end is reached. An unknown name has end time 0, so the result is
    // far below zero.
    return getEventData(name).endTime - sys::Clock::unixSeconds();
}

std::vector<std::string> EventManager::getEventsByType(EventType type, bool activeOnly) const {
    std::vector<std::string> names;
    for (const auto& [name, event] : m_events) {
        if (event.type == type && (!activeOnly || isActive(event.startTime, event.endTime))) {
            names.push_back(name);
        }
    }
    return names;
}

std::string EventManager::getEventByType(EventType type, bool activeOnly) const {
    const std::vector<std::string> names = getEventsByType(type, activeOnly);
    return names.empty() ? std::string() : names.front();
}

bool EventManager::isEventActive(const std::string& name, const std::string& towerId) const {
    const EventData event = getEventData(name);
    const bool concerned = towerId.empty() || std::ranges::count(event.activeTowers, towerId) > 0;
    return concerned && isActive(event.startTime, event.endTime);
}

// Start times stay as they are, so an event that is already over runs again for these 30 seconds,
// while one yet to start stays closed. The change is in memory alone.
void EventManager::reduceAllTimers() {
    const int end = static_cast<int>(sys::Clock::unixSeconds()) + REDUCED_SECONDS;
    for (auto& [name, event] : m_events) {
        event.endTime = end;
        for (EventModifier& modifier : event.modifiers) {
            modifier.endTime = end;
        }
    }
}
