/*
 * Fills one event step by step and hands it to the manager that ZVApp supplies. Each setter
 * returns the same object, so calls can be chained until send or buffer. The player shortcuts read
 * the player data when they are called, not when the event is sent.
 */
#include "liveops/AnalyticsEvent.h"

#include "data/PlayerData.h"
#include "shell/ZVApp.h"

AnalyticsEvent& AnalyticsEvent::level(Text level) {
    m_event.params.level = std::move(level);
    return *this;
}

AnalyticsEvent& AnalyticsEvent::levelZone() {
    return level(ZVApp::playerData()->getCurrentZone());
}

AnalyticsEvent& AnalyticsEvent::levelMaxZone() {
    return level(ZVApp::playerData()->getMaxZone());
}

AnalyticsEvent& AnalyticsEvent::value(Text value) {
    m_event.params.value = std::move(value);
    return *this;
}

AnalyticsEvent& AnalyticsEvent::subtypes(std::string st1, std::string st2, std::string st3) {
    // All three are replaced, so an omitted subtype clears one set earlier.
    m_event.params.st1 = std::move(st1);
    m_event.params.st2 = std::move(st2);
    m_event.params.st3 = std::move(st3);
    return *this;
}

AnalyticsEvent& AnalyticsEvent::funnel(std::string st2, std::string st3) {
    return subtypes("Funnel", std::move(st2), std::move(st3));
}

AnalyticsEvent& AnalyticsEvent::with(const std::string& key, const Text& value) {
    std::string& json = m_event.params.data;
    // The text is a closed object after each call. To append B to {"A":"1"}, the last brace gives
    // way to a comma and a space, and the new member brings its own brace.
    if (json.empty())
        json = "{";
    else
        json.replace(json.size() - 1, 1, ", ");
    json += '"' + key + "\":\"" + value + "\"}";
    return *this;
}

AnalyticsEvent& AnalyticsEvent::withZoneAndBattle() {
    PlayerData* player = ZVApp::playerData();
    return with("Zone_ID", player->getCurrentZone()).with("Battle_ID", player->getCurrentBattleId());
}

AnalyticsEvent& AnalyticsEvent::withMaxZone() {
    return with("Max_Zone_ID", ZVApp::playerData()->getMaxZone());
}

AnalyticsEvent& AnalyticsEvent::withTowerAndFloor() {
    PlayerData* player = ZVApp::playerData();
    return with("Tower_ID", player->getCurrentTower()).with("Floor_ID", player->getCurrentFloor());
}

AnalyticsEvent& AnalyticsEvent::data(std::string json) {
    // Drops what with() has gathered. A with() after this overwrites the last character, so the
    // text must then end in its closing brace.
    m_event.params.data = std::move(json);
    return *this;
}

void AnalyticsEvent::send() const {
    ZVApp::getKontagentManager()->customEvent(m_event.name, m_event.params);
}

void AnalyticsEvent::buffer() const {
    ZVApp::getKontagentManager()->addEventToBuffer(m_event);
}
