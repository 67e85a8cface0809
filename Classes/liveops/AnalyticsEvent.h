#pragma once

#include "liveops/IKontagentManager.h"

#include <concepts>

/// Builds and sends one analytics event; what is not set stays empty.
///
///     AnalyticsEvent("Lose_Battle").levelZone().value(1).funnel("Revive_In_Zone").withZoneAndBattle().send();
class AnalyticsEvent {
public:
    /// A parameter's text, given as text or as a whole number.
    struct Text : std::string {
        Text(std::string text) : std::string(std::move(text)) {}
        Text(const char* text) : std::string(text) {}
        Text(std::integral auto number) : std::string(std::to_string(number)) {}
    };

    explicit AnalyticsEvent(std::string name) { m_event.name = std::move(name); }

    AnalyticsEvent& level(Text level);
    /// The level is the player's current zone.
    AnalyticsEvent& levelZone();
    /// The level is the highest zone reached.
    AnalyticsEvent& levelMaxZone();
    AnalyticsEvent& value(Text value);
    AnalyticsEvent& subtypes(std::string st1, std::string st2 = {}, std::string st3 = {});
    /// The first subtype is "Funnel".
    AnalyticsEvent& funnel(std::string st2, std::string st3 = {});

    /// Appends a member to the data, which reads {"A":"1", "B":"2"}.
    AnalyticsEvent& with(const std::string& key, const Text& value);
    /// "Zone_ID" and "Battle_ID" of the player.
    AnalyticsEvent& withZoneAndBattle();
    /// "Max_Zone_ID" of the player.
    AnalyticsEvent& withMaxZone();
    /// "Tower_ID" and "Floor_ID" of the player.
    AnalyticsEvent& withTowerAndFloor();
    /// Sets the whole data text, for events whose data has another shape.
    AnalyticsEvent& data(std::string json);

    const KontagentParamMap& params() const { return m_event.params; }
    void send() const;
    /// Leaves the event for the host to collect later.
    void buffer() const;

private:
    KontagentCustomEvent m_event;
};
