/*
 * Drives the status book through a running game and compares what its labels and icons show with
 * the character data behind them. Each test boots its own session in the fixture, opens the book
 * on the map, in a battle or from a popup, and then reads nodes by their member names. Opponents
 * can also be handed straight to the book, without a battle. The later tests cover the spell list
 * and the popups that announce or describe spells, weapons and shields. Most of the state lives in
 * the player data and singletons reached through ZVApp, so a test has to change that data before
 * it opens the view that reads it.
 */
#include "menus/StatusBook.h"

#include "battle/spells/AbilityData.h"
#include "data/PlayerData.h"
#include "data/content/BagData.h"
#include "data/content/ContentFile.h"
#include "data/content/MagicSpellCache.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "drive/Arena.h"
#include "drive/Gallery.h"
#include "drive/Loadout.h"
#include "map/hud/HUDLayer.h"
#include "map/session/ZoneSessionData.h"
#include "menus/MagicLine.h"
#include "menus/MagicPopup.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"

#include <gtest/gtest.h>

namespace {

using engine::Label;
using engine::Node;

class Book : public testing::Test {
protected:
    // The book belongs to the layer manager, so it can be fetched only after the boot; the pointer
    // is borrowed and never deleted here.
    void SetUp() override {
        game.boot();
        book = ZVApp::layerManager()->getStatusBook();
    }

    // Puts a character into the book without a battle. The data is set first, so that the mode
    // switch and the update that follow work on the new opponent. The character stays owned by the
    // caller and has to outlive its time in the book.
    void showOpponent(CharacterData* opponent) {
        book->setOpponentData(opponent);
        book->initWithContentMode(StatusBook::ContentMode::Opponent);
        book->updateContent(true);
    }

    // The cast is dereferenced unchecked: the member must exist and be a Label, so use this only
    // for nodes the current page is known to have.
    std::string textOf(const std::string& member) { return dynamic_cast<Label*>(game.find(member))->getString(); }

    // Each hand has a node named from its key, as in "m_" + key + "Stat", and the damage label is
    // looked for among its direct children only. Without such a label the result is an empty
    // string, which matches no number and so fails the comparison.
    std::string damageShown(PokerHand hand) {
        for (Node* child : game.find("m_" + pokerHandKey(hand) + "Stat")->getChildren()) {
            if (child->getMemberName() == "m_damageLabel") {
                return dynamic_cast<Label*>(child)->getString();
            }
        }
        return {};
    }

    // Compares with live data rather than fixed numbers, so changes to the game's content do not
    // break it. The character must have both a bag and a weapon.
    void expectStatisticsOf(const CharacterData& character) {
        EXPECT_EQ(textOf("m_charNameLabel"), character.getName());
        EXPECT_EQ(textOf("m_bagCapacityLabel"), std::to_string(character.getBagData()->getCapacity()));
        for (PokerHand hand : SCORING_HANDS) {
            EXPECT_EQ(damageShown(hand), std::to_string(character.getWeaponData()->getDamageForHand(hand)));
        }
    }

    // Icons are numbered from 1 to 7, and each visible one adds 1, since a true converts to 1.
    int resistancesShown() {
        int shown = 0;
        for (int number = 1; number <= 7; ++number) {
            shown += game.sees("m_resistIcon" + std::to_string(number));
        }
        return shown;
    }

    // Queues a reward as new; popups for unlocked things take theirs from this queue.
    static void queueReward(ZoneSession::RewardType type, const std::string& id) {
        ZVApp::playerData()->getZoneSessionData()->rewardsQueue.push_back({type, true, engine::Value(id)});
    }

    // Declared in the fixture, and googletest builds a fixture object per test, so no session is
    // handed from one test to the next.
    drive::Session game{{.profile = drive::Profile::Middle}};
    StatusBook* book = nullptr;
};

TEST_F(Book, ShowsThePlayerOnTheWorldMapAndClosesByItsOpenTab) {
    drive::openStatusBook(game);
    expectStatisticsOf(*ZVApp::playerData());
    EXPECT_TRUE(game.sees("m_bagUpgradeButton"));
    EXPECT_FALSE(game.sees("m_forfeitButton"));
    // While the book is open on the player's side, the tab of that side closes it; the magic
    // button going away is the sign that it has closed.
    game.tap("m_playerStatsButton");
    game.untilGone("m_magicButton");
}

TEST_F(Book, ShowsBothSidesOfABattleAndForfeitsIt) {
    drive::startBattle(game, {.monster = "mob_wolf_forest"});
    game.wait(15);
    drive::openStatusBook(game);
    // The book may open on either side in battle. Tapping the opponent's tab when that side is
    // already open could close the book, so the mode is checked first.
    if (book->getContentMode() != StatusBook::ContentMode::Opponent) {
        game.tap("m_opponentStatsButton");
    }
    expectStatisticsOf(*book->getOpponentData());
    game.tap("m_playerStatsButton");
    expectStatisticsOf(*ZVApp::playerData());
    EXPECT_FALSE(game.sees("m_weaponSwapButton"));
    EXPECT_FALSE(game.sees("m_bagUpgradeButton"));

    // The test ends at the question with its cancel button; the forfeit itself is not confirmed.
    game.tap("m_forfeitButton");
    game.until("m_cancelButton");
}

TEST_F(Book, SaysSoInTheShieldsPlaceWhenThePlayerHasNone) {
    // The name is copied before the shield is taken off, because it is needed afterwards to prove
    // that it is no longer shown.
    const std::string shield = ZVApp::playerData()->getShieldData()->getName();
    drive::openStatusBook(game);
    EXPECT_TRUE(game.sees(shield));
    EXPECT_FALSE(game.sees("No shield"));
    game.back();
    // The first book has to be gone before the battle starts, or the second half could read the
    // page that still shows the shield.
    game.untilGone("m_magicButton");

    ZVApp::playerData()->unequipShield();
    drive::startBattle(game, {.monster = "mob_wolf_forest"});
    drive::openStatusBook(game);
    EXPECT_FALSE(game.sees(shield));
    EXPECT_TRUE(game.sees("No shield"));
}

TEST_F(Book, KeepsNothingOfAnEarlierOpponent) {
    drive::openStatusBook(game);
    // Owned by the test rather than by the game, so that it can be destroyed while the book lives
    // on.
    auto first = std::make_unique<CharacterData>(drive::contentPath("characters", "boss_titan_forest"));
    ShieldInfo shield{.capacity = 42, .protections = {}};
    // Three protections are switched on, which is why three resistance icons are expected below.
    for (auto id : {StatusEffectId::Burn, StatusEffectId::Poison, StatusEffectId::SuitBonus}) {
        shield.protections[id] = {true, std::string(nameForValue(STATUS_EFFECT_NAMES, id))};
    }
    showOpponent(first.get());
    // The shield changes after the opponent is already on show, so only the shield part is
    // refreshed, and the label must then read the new capacity of 42.
    first->getShieldData()->setTemporarily(shield);
    book->updateNPCShieldData(false);
    EXPECT_EQ(textOf("m_shieldTotalLabel"), "42");
    EXPECT_EQ(resistancesShown(), 3);
    ASSERT_TRUE(game.sees("m_magic0"));
    EXPECT_GT(game.find("m_magic0")->getContentSize().width, 0);

    CharacterData* mimic = drive::characterNamed("mob_mimic_fire");
    // The book has to let go of the first opponent before reset() destroys it; the other way round
    // it would hold a dangling pointer while the next one is set.
    book->invalidateOpponentData();
    first.reset();
    showOpponent(mimic);
    // The mimic is shown before its ability data is refreshed. Until then the book gives it the
    // fake chest's name, no ability and "-" for damage, and none of the three icons of the earlier
    // opponent may remain.
    EXPECT_EQ(resistancesShown(), 0);
    EXPECT_EQ(textOf("m_charNameLabel"), ZVApp::stringForKey("fake_chest_name"));
    EXPECT_EQ(textOf("m_abilityNameLabel"), ZVApp::stringForKey("status_ability_none"));
    EXPECT_EQ(damageShown(PokerHand::Flush), "-");
    EXPECT_FALSE(game.sees("m_effectIcon"));

    // After the refresh the same character shows its real name, numbers and ability, so the
    // disguise hangs on the ability data and not on the character object.
    mimic->getAbilityData()->refresh(mimic);
    showOpponent(mimic);
    expectStatisticsOf(*mimic);
    EXPECT_EQ(textOf("m_abilityNameLabel"), mimic->getAbilityData()->getName("en"));
}

TEST_F(Book, SaysWhatAnOpponentLacksAndFitsTheAbilitysWellToWhatItSays) {
    drive::openStatusBook(game);
    // The lowest and highest points of a node on the screen.
    const auto span = [](Node* node) {
        const engine::Vec2 low = node->convertToWorldSpace({0, 0});
        const engine::Vec2 high = node->convertToWorldSpace({0, node->getContentSize().height});
        return std::pair{low.y, high.y};
    };
    // lowestText names the label that ends the ability text: the info label when there is a
    // description, the name label when the name stands alone.
    struct Case {
        const char* opponent;
        bool hasMagic;
        const char* lowestText;
    };
    // The first opponent comes back at the end, so the well has to shrink for the short text and
    // then grow again; a size kept from the previous opponent would fail one of the last two
    // rounds.
    for (const Case& shown : {Case{"boss_titan_forest", true, "m_abilityInfoLabel"},
                              Case{"mob_spades_a_forest", false, "m_abilityNameLabel"},
                              Case{"boss_titan_forest", true, "m_abilityInfoLabel"}}) {
        SCOPED_TRACE(shown.opponent);
        showOpponent(drive::characterNamed(shown.opponent));
        EXPECT_EQ(game.sees("noMagic"), !shown.hasMagic);
        EXPECT_EQ(game.sees("m_magic0"), shown.hasMagic);

        // The well is found by its child name inside m_ability, unlike the other nodes, which are
        // found by member name.
        Node* well = game.find("m_ability")->getChildByName("well");
        ASSERT_NE(well, nullptr);
        const auto [wellBottom, wellTop] = span(well);
        const auto [captionBottom, captionTop] = span(game.find("m_abilityLabel"));
        const auto [textBottom, textTop] = span(game.find(shown.lowestText));
        EXPECT_LT(wellBottom, textBottom);
        EXPECT_GT(wellTop, captionTop);
        // The margins above and below the texts are alike; neither leaves an empty box.
        EXPECT_NEAR(textBottom - wellBottom, wellTop - captionTop, 12);
    }
}

TEST_F(Book, ListsEveryListedSpellOnce) {
    drive::openStatusBook(game);
    game.tap("m_magicButton");
    game.wait(2);
    auto* list = game.find<MagicPopup>();
    ASSERT_NE(list, nullptr);
    // Loads into a list that is already open, so lines kept from an earlier load would make the
    // count below too high.
    list->loadData();
    EXPECT_EQ(std::ssize(list->getLines()),
              std::ranges::count_if(MagicSpellCache::getInstance()->getLookup(),
                                    [](const auto& entry) { return entry.second.listed; }));
    // The getter serves as the predicate: a line whose icon is null counts as false.
    EXPECT_TRUE(std::ranges::all_of(list->getLines(), &MagicLine::getSpellIcon));
    game.back();
    game.untilGone("m_magicName");
    // The book's buttons show again once the list sliding away no longer cuts them.
    game.until("m_magicButton", 1);
}

TEST_F(Book, AnnouncesALearnedSpellEvenWithoutItsPicture) {
    using Spells = std::map<std::string, MagicSpellCache::Data>;
    // The lookup is handed out as const, so the cast is needed to give one spell a picture that
    // does not exist. This edits the shared cache itself, and at() throws if the spell is missing.
    const_cast<Spells&>(MagicSpellCache::getInstance()->getLookup()).at("Miracle").spriteFrameName = "lost.png";
    // A reference, so the check in the loop sees the queue as it is after each popup closes.
    const auto& queue = ZVApp::playerData()->getZoneSessionData()->rewardsQueue;
    for (const char* id : {"Berserk", "Miracle"}) {
        queueReward(ZoneSession::RewardType::Magic, id);
        drive::showPopup(game, Popup::Type::MagicUnlocked);
        EXPECT_EQ(textOf("m_magicName"), id);
        game.back();
        game.untilGone("m_magicName");
        EXPECT_TRUE(queue.empty());
    }

    // A weapon at the front must not be taken by the popup for spells: nothing opens, and the
    // reward stays queued and still new.
    queueReward(ZoneSession::RewardType::Weapon, "Weapon1");
    ZVApp::layerManager()->showPopupNotification(Popup::Type::MagicUnlocked);
    game.wait(1);
    EXPECT_FALSE(ZVApp::layerManager()->isShowingPopup());
    EXPECT_TRUE(queue.front().isNew);
}

TEST_F(Book, DescribesAWeaponOrAShieldWithoutSellingIt) {
    const ShopManager* shop = ZVApp::getShopManager();
    // The kind carries its comma, so the popup's argument becomes "weapon," or "shield," followed
    // by the item's ID. at() throws if a shop list is too short.
    for (const auto& [kind, row] :
         {std::pair{"weapon,", shop->getWeaponList().at(3)}, {"shield,", shop->getShieldList().at(2)}}) {
        drive::showPopup(game, Popup::Type::ItemInfo, engine::Value(kind + row.itemID));
        EXPECT_TRUE(game.sees(readContentFile(row.plist).getString("name")));
        // Comparing two booleans for inequality means exactly one of the two nodes is visible.
        EXPECT_NE(game.sees("weapon_node"), game.sees("shield_node"));
        EXPECT_FALSE(game.tryButton("buyBtn"));
        game.back();
        game.untilGone("closeBtn");
    }
}

TEST_F(Book, DescribesALoneSpellInTheMiddleOfItsPopup) {
    drive::showPopup(game, Popup::Type::MagicInfo, engine::Value("Miracle"));
    EXPECT_EQ(textOf("m_magicInfo"), MagicSpellCache::getInstance()->getMagicSpell("Miracle").description);
    // With one spell there is no bottom half, and the top one sits at height 0 instead of being
    // moved up to make room.
    EXPECT_EQ(game.find("top_spell")->getPositionY(), 0);
    EXPECT_FALSE(game.sees("bottom_spell"));
    game.tap("closeBtn");
    game.untilGone("top_spell");
}

} // namespace
