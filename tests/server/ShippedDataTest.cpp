// The server data in content/server/, as the game receives it.

#include "account/AccountManager.h"
#include "data/content/ZVLookup.h"
#include "desktop/Paths.h"
#include "drive/Session.h"
#include "engine/io/FileUtils.h"
#include "gameserver/Catalog.h"
#include "server/ServerAPI.h"
#include "server/assets/AssetDLPopup.h"
#include "server/assets/ZVAssetManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

#include <gtest/gtest.h>

TEST(ShippedServerData, TheBonusCalendarHasTheShapeThatItsPopupDraws) {
    drive::Session game;
    ServerAPI::Account().createGuestAsync(
        [](const AccountData& guest, auto) { AccountManager::setAccountTokenFromData(guest); });
    // The step delivers the guest's answer, so the token is stored before the blocking bonus call
    // needs it.
    game.step();

    const auto days = ServerAPI::DailyBonus().getDailyBonusStatus().bonusList;
    ASSERT_EQ(days.size(), 5u);
    for (const ServerAPI::DailyBonus::Day& day : days) {
        // Compares addresses to find the last day, which works only because the loop takes each
        // day by reference.
        const bool isCardDay = &day == &days.back();
        // The last day offers five variations of up to two items; each day before it has one
        // variation of at most one item.
        EXPECT_EQ(day.size(), isCardDay ? 5u : 1u);
        for (const ServerAPI::DailyBonus::Variation& items : day) {
            EXPECT_LE(items.size(), isCardDay ? 2u : 1u);
            for (const ServerAPI::DailyBonus::BonusItem& item : items) {
                const std::string spellFile = "plist/spells/" + item.itemId + ".plist";
                EXPECT_TRUE(isCardDay || item.itemType != "hc");
                // Reads as "if the item is magic, its spell file exists"; items of other types
                // pass without a look at the disk.
                EXPECT_TRUE(item.itemType != "magic" || engine::FileUtils::getInstance()->isFileExist(spellFile))
                    << spellFile;
            }
        }
    }
}

TEST(ShippedServerData, EveryPortraitIsDrawn) {
    const gameserver::Catalog catalog(desktop::paths::shareFolder());
    // A copy, so that the practice friends' portraits can join the players' in one list.
    std::vector<std::string> portraits = catalog.playerPortraits;
    for (const gameserver::Catalog::PracticeFriend& practiceFriend : catalog.practiceFriends) {
        portraits.push_back(practiceFriend.portrait);
    }
    for (const std::string& name : portraits) {
        EXPECT_TRUE(std::filesystem::exists(catalog.portraitFolder / (name + ".png"))) << name;
    }
}

TEST(ShippedServerData, EveryBundleThatTheManifestNamesInstallsAfterACancel) {
    drive::Session game({.profile = drive::Profile::Early});
    game.boot();
    ZVAssetManager& assets = *ZVApp::getAssetManager();
    const ZVLookup& manifest = *ZVApp::getLookup();
    // Takes the bundles for the last tower and for the highest zone bound together. A key may come
    // from both; the counts below still agree, as they go by entries.
    std::vector<std::string> keys = manifest.getAffectedBundleKeysForTower(manifest.getTowerOrder().back());
    std::ranges::copy(manifest.getAffectedBundleKeysForZone(manifest.getMaxZoneBounds()), std::back_inserter(keys));
    const auto outdated = [&] {
        return std::ranges::count_if(keys, [&](const std::string& key) { return assets.requiresUpdateForKey(key); });
    };
    // Opens the popup, lets `act` work it and returns its result. Waiting until the popup is gone
    // keeps the next download from finding the old one on screen.
    const auto download = [&](const auto& act) {
        std::optional<int> result;
        assets.setDownloadInfo(keys, keys.back(), "", false);
        ZVApp::layerManager()->showPopupNotification(Popup::Type::AssetDownload, [&](int given) { result = given; });
        act();
        game.until([&] { return result.has_value(); }, "the popup's result");
        game.untilGone("m_loadingContainer");
        return *result;
    };
    // The bound is one past the last zone: with a bound of 40 the last map is zone39.tmx.
    const std::string lastMap = "maps/zones/zone" + std::to_string(manifest.getMaxZoneBounds() - 1) + ".tmx";
    // The map must be absent at first, so that finding it at the end proves that the download
    // brought it.
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(lastMap));

    EXPECT_EQ(download([&] {
                  game.until("Downloading...");
                  game.back();
              }),
              AssetDLPopup::NOT_INSTALLED);
    // The cancelled download may not leave a single bundle marked as current.
    EXPECT_EQ(outdated(), std::ssize(keys));

    EXPECT_EQ(download([&] { game.tap("CLOSE"); }), AssetDLPopup::INSTALLED);
    assets.verifyAllAssets(true);
    EXPECT_EQ(outdated(), 0);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(lastMap));
}
