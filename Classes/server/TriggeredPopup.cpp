/*
 * Fetches the configuration of the promotional popups and turns the answer into a
 * TriggeredPopupConfig. The blocking and the asynchronous call send the same envelope and share
 * readConfig, which fills in the delay, the placements and the popup items.
 */
#include "server/TriggeredPopup.h"

#include "liveops/TriggeredPopupConfig.h"
#include "server/ServerPackage.h"
#include "shell/util/Utils.h"
#include "system/Clock.h"

using namespace engine;

namespace ServerAPI {

namespace {

constexpr const char* GET_CONFIG = "TriggeredPopup.getConfig";

TriggeredPopupItem readItem(const JsonDictionary& row) {
    // The id arrives as text and its number becomes the enum value, so the enumerators must keep
    // matching the server's ids.
    return {.type = static_cast<TriggeredPopupType>(Utils::stoll(row.getString("id"))),
            .enabled = row.getBool("enabled"),
            .showNext = row.getBool("showNext"),
            .showDelay = row.getInt("showDelay"),
            .oneTime = row.getBool("oneTime"),
            .reset = row.getInt("reset"),
            .checkForNew = row.getBool("checkForNew")};
}

TriggeredPopupConfig readConfig(const ServerPackage& answer) {
    TriggeredPopupConfig config;
    config.updateDelay = answer.response.getInt("updateDelay");
    // Stamped when the answer is read, so getConfig returns a current time even if its call
    // failed.
    config.lastDownloadTime = static_cast<int>(sys::Clock::unixSeconds());

    const JsonDictionary placements = answer.response.getObject("placement");
    for (const std::string& name : placements.getKeys()) {
        config.placements[name] = Value::vectorOf(placements.getStrings(name));
    }
    for (const JsonDictionary& row : answer.getResponseRows("popupItems")) {
        // The id decides the popup's type, so a row without one is dropped, as is an element that
        // was not an object.
        if (row.contains("id")) {
            config.popupItems.push_back(readItem(row));
        }
    }
    return config;
}

} // namespace

TriggeredPopupConfig TriggeredPopup::getConfig() {
    return readConfig(call(ServerPackage(GET_CONFIG), WITHOUT_TOKEN));
}

void TriggeredPopup::getConfigAsync(std::function<void(TriggeredPopupConfig&, const int&)> callback) {
    callAsync(ServerPackage(GET_CONFIG), WITHOUT_TOKEN, handOn(std::move(callback), readConfig, outcomeOf));
}

} // namespace ServerAPI
