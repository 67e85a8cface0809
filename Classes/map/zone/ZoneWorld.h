#pragma once

/// The four worlds of the campaign, as far as a zone's music and footsteps tell them apart.
enum class ZoneWorld { Forest, Water, Fire, Chaos };

inline constexpr int FIRST_CAMPAIGN_ZONE = 3;
inline constexpr int LAST_CAMPAIGN_ZONE = 54;

/// Zones outside the campaign count as forest.
constexpr ZoneWorld worldOfZone(int zone) {
    constexpr int ZONES_PER_WORLD = 13;
    if (zone < FIRST_CAMPAIGN_ZONE || zone > LAST_CAMPAIGN_ZONE) {
        return ZoneWorld::Forest;
    }
    return static_cast<ZoneWorld>((zone - FIRST_CAMPAIGN_ZONE) / ZONES_PER_WORLD);
}
