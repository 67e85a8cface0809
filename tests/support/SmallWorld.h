#pragma once

#include "account/AccountSystem.h"
#include "data/PlayerData.h"
#include "data/content/MagicSpellCache.h"
#include "drive/Session.h"
#include "engine/io/FileUtils.h"
#include "engine/io/JsonDictionary.h"
#include "shell/ZVApp.h"
#include "system/Files.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

inline engine::ValueMap json(const std::string& text) {
    engine::JsonDictionary dictionary;
    EXPECT_TRUE(dictionary.parse(text)) << text;
    return dictionary.getEntries();
}

/// The real cipher, files and server under a handful of content records of its own, so that tests of the rules do not
/// change with the game's balance. No screen is started.
class SmallWorld : public testing::Test {
protected:
    SmallWorld() {
        engine::FileUtils::getInstance()->addSearchPath(m_content.path(), true);
        writeCatalogue();
        writeSpells();
        write("plist/characters/player_default.plist", R"({"name": "You", "weapon": "club", "bag": "pouch"})");
        write("plist/zones/zone5.plist", R"({"zoneId": 5, "uID": "0000005", "nextZone": 6, "multipliers": {
            "completion": 100, "refillChip": 10, "goldTreasure": 30, "bronzeTreasure": 2, "turnBonusCap": 20,
            "turnPenalty": 3, "flush": 7, "oneTimeFullCompletion": 4}})");
        MagicSpellCache::getInstance()->init();
    }

    ~SmallWorld() override { sys::Files::setFault({}); }

    /// Adds a content file, given as JSON, and gives its path back.
    std::string write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = m_content.path() + path;
        create_directories(file.parent_path());
        EXPECT_TRUE(engine::FileUtils::getInstance()->writeToFile(json(text), file));
        return path;
    }

    /// Creates a guest on the server and makes it the active account, without loading its profile.
    std::string activateNewGuest() {
        std::optional<std::string> id;
        AccountSystem::createGuest([&id](bool, const AccountData& account, auto) { id = account.accountId; });
        m_game.until([&id] { return id.has_value(); }, "a new guest");
        EXPECT_TRUE(AccountSystem::setActive(*id, false));
        return *id;
    }

    static PlayerData& player() { return *ZVApp::playerData(); }

    /// Drops the profile and loads it from its file, as the next start of the game would.
    static void restart() {
        ZVApp::clearPlayerData();
        ASSERT_TRUE(player().loadData());
    }

    drive::Session m_game{{.failOnMissing = false}};

private:
    void writeCatalogue() {
        write("club", R"({"name": "Club", "type": "blunt", "pokerHands": {"onePair": {"damage": 5}}})");
        write("sword", R"({"name": "Sword", "type": "blade", "pokerHands": {"onePair": {"damage": 9}}})");
        write("lid", R"({"name": "Lid", "capacity": 12})");
        write("pouch", R"({"capacity": 100})");
        write("sack", R"({"capacity": 150})");
        write("plist/shop/shop.plist", R"({
            "weapon": [{"itemID": "Weapon0", "plist": "club"}, {"itemID": "Weapon1", "plist": "sword"}],
            "shield": [{"itemID": "Shield0", "plist": "lid", "hardCurrencyZoneUnlock": 5}],
            "bag": [{"itemID": "Bag0", "plist": "pouch"}, {"itemID": "Bag1", "plist": "sack"}]})");
    }

    void writeSpells() {
        for (const std::string id : {"Spark", "Deep Sleep", "Jewel"}) {
            write("plist/spells/" + id + ".plist", R"({"id": ")" + id + R"(", "name": {"en": "Name"},
                "description": {"en": "Text"}, "spriteFrameName": "icon.png", "behavior": "Custom"})");
        }
        write("plist/manifest.plist", R"({
            "Magic": {"Spark": {"file": "Spark.plist", "sc": 10, "unlocked": true},
                      "Deep Sleep": {"file": "Deep Sleep.plist", "sc": 20, "zone": 5},
                      "Jewel": {"file": "Jewel.plist", "hc": 5, "zone": 2}},
            "Maps": {"zone_order": ["forest"], "zone_bounds": [8]},
            "Info": {"gold_farmers": ["0000006002", "short"]}})");
    }

    TemporaryFolder m_content;
};

/// With a new guest's profile loaded.
class SmallWorldWithPlayer : public SmallWorld {
protected:
    SmallWorldWithPlayer() : m_account(activateNewGuest()) { restart(); }

    std::string m_account;
};
