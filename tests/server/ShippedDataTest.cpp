// The server data in content/server/, as the game receives it.

#include "account/AccountManager.h"
#include "desktop/Paths.h"
#include "drive/Session.h"
#include "engine/io/FileUtils.h"
#include "gameserver/Catalog.h"
#include "server/ServerAPI.h"

#include <gtest/gtest.h>

TEST(ShippedServerData, TheBonusCalendarHasTheShapeThatItsPopupDraws) {
    drive::Session game;
    ServerAPI::Account().createGuestAsync(
        [](const AccountData& guest, auto) { AccountManager::setAccountTokenFromData(guest); });
    game.step();

    const auto days = ServerAPI::DailyBonus().getDailyBonusStatus().bonusList;
    ASSERT_EQ(days.size(), 5u);
    for (const ServerAPI::DailyBonus::Day& day : days) {
        const bool isCardDay = &day == &days.back();
        EXPECT_EQ(day.size(), isCardDay ? 5u : 1u);
        for (const ServerAPI::DailyBonus::Variation& items : day) {
            EXPECT_LE(items.size(), isCardDay ? 2u : 1u);
            for (const ServerAPI::DailyBonus::BonusItem& item : items) {
                const std::string spellFile = "plist/spells/" + item.itemId + ".plist";
                EXPECT_TRUE(isCardDay || item.itemType != "hc");
                EXPECT_TRUE(item.itemType != "magic" || engine::FileUtils::getInstance()->isFileExist(spellFile))
                    << spellFile;
            }
        }
    }
}

TEST(ShippedServerData, EveryPortraitIsDrawn) {
    const gameserver::Catalog catalog(desktop::paths::shareFolder());
    std::vector<std::string> portraits = catalog.playerPortraits;
    for (const gameserver::Catalog::PracticeFriend& practiceFriend : catalog.practiceFriends) {
        portraits.push_back(practiceFriend.portrait);
    }
    for (const std::string& name : portraits) {
        EXPECT_TRUE(std::filesystem::exists(catalog.portraitFolder / (name + ".png"))) << name;
    }
}
