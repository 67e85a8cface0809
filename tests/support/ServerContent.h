/*
 * Writes a fixed set of server settings, assets and bundles into a temporary folder and hands out
 * the options that point a game server at it. The constructor fills the folder, and tests may add
 * or replace files through `write`.
 */
#pragma once

#include "gameserver/GameServer.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

/// A small content folder for a game server, so that tests do not change with the game's own data.
class ServerContent {
public:
    /// Enough for a sync to outlast the entrance of the download popup.
    static constexpr int FIRE_FILES = 160;

    ServerContent() {
        // Three days, of which the last offers two cards instead of plain items.
        write("server/daily_bonus.json", R"({"days": [
            {"items": [{"type": "sc", "id": "Coins", "amount": 10}]},
            {"items": [{"type": "magic", "id": "Berserk", "amount": 1}]},
            {"cards": [{"items": [{"type": "hc", "id": "Gems", "amount": 1}]},
                       {"items": [{"type": "hc", "id": "Gems", "amount": 2}]}]}]})");
        write("server/promotions.json", R"({"updateDelay": 60, "placements": [{"id": "A", "popups": ["bonus"]}],
            "popups": [{"name": "bonus", "kind": 11, "enabled": true, "showNext": true, "showDelay": 5,
                        "oneTime": false}]})");
        write("server/ad_offers.json", R"({"offers": [{"id": 2, "reward": "GEMS", "amount": 3, "viewsPerDay": 2}]})");
        write("server/versions.json", R"({"latest": "1.10.0", "oldestAllowed": "1.0.0"})");
        write("server/social.json", R"({"playerPortraits": ["knight"], "practiceFriends": [
            {"name": "Practice Fenn", "portrait": "fox", "furthestZone": 5, "zonePoints": 100, "pointsPerZone": 10,
             "stars": 2, "towerFloors": 2, "floorScore": 300, "answerDelay": 20, "asks": "ask_energy"}]})");
        write("assets/textures/portraits/fox.png", "a fox");
        // Each file has its own name, with a space in it, and its own text: number 7 is "zone
        // 7.tmx" holding "map 7".
        for (int number = 0; number < FIRE_FILES; ++number) {
            write("bundles/fire/maps/zone " + std::to_string(number) + ".tmx", "map " + std::to_string(number));
        }
        write("bundles/chaos/textures/hydra.png", "a hydra");
    }

    // The server's data folder lies inside the content folder. Both belong to this object, so it
    // has to outlive a server started with these options.
    gameserver::Options options(int port = 0) const {
        return {.dataFolder = path("data"), .contentFolder = m_folder.path(), .port = port};
    }

    // Joined without a separator, so this relies on the folder's path ending in a slash.
    std::string path(const std::string& name) const { return m_folder.path() + name; }

    // Creates the parent folders first, since a stream cannot, and replaces a file that is already
    // there.
    void write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

private:
    TemporaryFolder m_folder;
};
