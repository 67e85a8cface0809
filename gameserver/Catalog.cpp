/*
 * Loads the authored JSON files into a Catalog when it is constructed. Each reader takes one file
 * through Arguments and fills its own part of the catalog, turning some entries straight into the
 * form that answers use. A Refusal thrown on the way becomes a std::runtime_error that names the
 * file, so a catalog is either complete or not constructed at all.
 */
#include "gameserver/Catalog.h"

#include "gameserver/Call.h"

#include <stdexcept>

namespace gameserver {

namespace {

void requireEntries(bool present) {
    if (!present) {
        throw Refusal{Error::Malformed};
    }
}

// Reads the "items" of a card or of a whole day; both have the same shape. An empty list is
// refused, so a variation always has something to give.
Json::Value readBonusItems(const Arguments& prize) {
    Json::Value items(Json::arrayValue);
    for (const Arguments& item : prize.objects("items")) {
        items.append(object(
            {{"itemType", item.text("type")}, {"itemId", item.text("id")}, {"itemAmount", item.number("amount")}}));
    }
    requireEntries(!items.empty());
    return items;
}

void readDailyBonus(Catalog& catalog, const Arguments& file) {
    for (const Arguments& day : file.objects("days")) {
        // The reference stays valid because bonusDays does not grow again until the next day is
        // read.
        std::vector<Json::Value>& variations = catalog.bonusDays.emplace_back().variations;
        for (const Arguments& card : day.objects("cards")) {
            variations.push_back(readBonusItems(card));
        }
        // A day without cards carries its items directly and becomes a single variation. A day
        // with three cards gets three, and any "items" beside them are not read.
        if (variations.empty()) {
            variations.push_back(readBonusItems(day));
        }
    }
    requireEntries(!catalog.bonusDays.empty());
}

Json::Value readPopupItem(const Arguments& popup) {
    // The number becomes text here, so kind 7 has the id "7", and the placements refer to popups
    // by that same text.
    return object({{"id", std::to_string(popup.number("kind"))},
                   {"enabled", popup.flag("enabled")},
                   {"showNext", popup.flag("showNext")},
                   {"showDelay", popup.number("showDelay")},
                   {"oneTime", popup.flag("oneTime")},
                   {"reset", popup.has("reset") ? popup.number("reset") : 0},
                   {"checkForNew", false}});
}

void readPromotions(Catalog& catalog, const Arguments& file) {
    Json::Value& config = catalog.popupConfig;
    config["updateDelay"] = file.number("updateDelay");

    std::map<std::string, std::string> kindByName;
    for (const Arguments& popup : file.objects("popups")) {
        // Popups are read before placements because a placement lists names, which this map turns
        // into ids. If two popups share a name, the later one wins.
        const Json::Value& item = config["popupItems"].append(readPopupItem(popup));
        kindByName[popup.text("name")] = item["id"].asString();
    }
    for (const Arguments& placement : file.objects("placements")) {
        Json::Value kinds(Json::arrayValue);
        for (const std::string& name : placement.texts("popups")) {
            // Without this check, looking up a misspelt name would add it to the map with an empty
            // id, and the mistake would reach the clients.
            requireEntries(kindByName.contains(name));
            kinds.append(kindByName[name]);
        }
        config["placement"][placement.text("id")] = kinds;
    }
}

void readAdOffers(Catalog& catalog, const Arguments& file) {
    for (const Arguments& offer : file.objects("offers")) {
        // Keyed by id, so a later offer with the same id replaces the earlier one.
        catalog.adOffers[offer.number("id")] = {offer.text("reward"), offer.number("amount"),
                                                offer.number("viewsPerDay")};
    }
}

void readSocial(Catalog& catalog, const Arguments& file) {
    catalog.playerPortraits = file.texts("playerPortraits");
    // Player portraits must not be empty, while the list of practice friends may be.
    requireEntries(!catalog.playerPortraits.empty());
    for (const Arguments& entry : file.objects("practiceFriends")) {
        catalog.practiceFriends.push_back({.name = entry.text("name"),
                                           .portrait = entry.text("portrait"),
                                           .furthestZone = entry.number("furthestZone"),
                                           .zonePoints = entry.number("zonePoints"),
                                           .pointsPerZone = entry.number("pointsPerZone"),
                                           .stars = entry.number("stars"),
                                           .towerFloors = entry.number("towerFloors"),
                                           .floorScore = entry.number("floorScore"),
                                           .answerDelay = entry.number("answerDelay"),
                                           .asks = entry.has("asks") ? entry.text("asks") : ""});
    }
}

void readVersions(Catalog& catalog, const Arguments& file) {
    catalog.versions = {file.text("latest"), file.text("oldestAllowed")};
}

void load(Catalog& catalog, const std::filesystem::path& path, void (*read)(Catalog&, const Arguments&)) {
    // Kept in a local until the reader is done, since Arguments only refers to it.
    const std::optional<Json::Value> content = parseObject(readFile(path));
    try {
        // Thrown inside the try block, so content that does not parse as an object is reported
        // like a missing entry.
        requireEntries(content.has_value());
        read(catalog, Arguments(*content));
    } catch (const Refusal&) {
        throw std::runtime_error(path.string() + " lacks an entry or has one of the wrong type");
    }
}

} // namespace

Catalog::Catalog(const std::filesystem::path& contentFolder)
    : portraitFolder(contentFolder / "assets/textures/portraits") {
    const std::filesystem::path folder = contentFolder / "server";
    load(*this, folder / "daily_bonus.json", readDailyBonus);
    load(*this, folder / "promotions.json", readPromotions);
    load(*this, folder / "ad_offers.json", readAdOffers);
    load(*this, folder / "social.json", readSocial);
    load(*this, folder / "versions.json", readVersions);
}

} // namespace gameserver
