#pragma once

#include <json/value.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace gameserver {

/// The server's authored data, read once. Its sources are in content/server/.
struct Catalog {
    struct BonusDay {
        /// Each variation is a list of items in their wire form. The server picks one when there are several.
        std::vector<Json::Value> variations;
    };

    struct AdOffer {
        std::string rewardType;
        int amount = 0;
        int viewsPerDay = 0;
    };

    struct PracticeFriend {
        std::string name;
        std::string portrait;
        int furthestZone = 0;
        int zonePoints = 0;
        int pointsPerZone = 0;
        int stars = 0;
        int towerFloors = 0;
        int floorScore = 0;
        int answerDelay = 0;
        /// The kind of ask that the friend makes of each player once a day; may be empty.
        std::string asks;
    };

    struct Versions {
        std::string latest;
        std::string oldestAllowed;
    };

    /// Throws std::runtime_error, naming the file, when one is missing or malformed.
    explicit Catalog(const std::filesystem::path& contentFolder);

    std::vector<BonusDay> bonusDays;
    /// The whole answer to "TriggeredPopup.getConfig".
    Json::Value popupConfig;
    std::map<int, AdOffer> adOffers;
    std::vector<PracticeFriend> practiceFriends;
    std::vector<std::string> playerPortraits;
    std::filesystem::path portraitFolder;
    Versions versions;
};

} // namespace gameserver
