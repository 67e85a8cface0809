/*
 * Reweights and draws from a floor's loot table, and turns a won prize into pictures for the
 * movie. Event modifiers are applied to a copy of the table, one after another, each keeping the
 * total near 100 by scaling the ordinary prizes. The draw then makes a further correction for
 * unique prizes already won, without changing the table. The picture helpers choose by item type
 * and amount.
 */
#include "tower/TowerLoot.h"

#include "data/content/ContentFile.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "engine/render/SpriteFrameCache.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"
#include "tower/EventManager.h"

#include <algorithm>
#include <cmath>
#include <iostream>

using namespace engine;

namespace TowerLoot {

namespace {

constexpr const char* COMMON_ATLAS = "textures/ui_common";
constexpr const char* PRIZE_ATLAS = "textures/ui_daily_bonus";
constexpr const char* SPELL_ATLAS = "textures/spells";
constexpr float SPELL_SCALE = 1.5f;

/// The greatest amounts that each picture stands for.
constexpr int FEW_COINS = 100;
// The limits are inclusive: 500 coins still get this picture, 501 the next.
constexpr int SOME_COINS = 500;
constexpr int MANY_COINS = 1000;
constexpr int FEW_GEMS = 10;
constexpr int SOME_GEMS = 50;

Story::Item atlasItem(const std::string& atlas, const std::string& frame, int count, const std::string& text = {},
                      float scale = 1) {
    // The sheet has to be in the cache before one of its frames can be looked up by name.
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(atlas + ".plist");
    return {atlas + ".png", frames->getSpriteFrameByName(frame), text, count, scale};
}

Story::Item coinItem(int amount) {
    if (amount <= FEW_COINS) {
        return atlasItem(COMMON_ATLAS, "currency_sc_lg.png", amount);
    }
    if (amount <= SOME_COINS) {
        return atlasItem(COMMON_ATLAS, "prize_100_coin.png", amount);
    }
    if (amount <= MANY_COINS) {
        return atlasItem(COMMON_ATLAS, "prize_500_coin.png", amount);
    }
    return atlasItem(PRIZE_ATLAS, "prize_withmagic_250_coin.png", amount);
}

// Gems given in place of gear have a picture of their own, whatever the amount. Otherwise 10 gems
// show the single icon, 50 the second bundle and 51 the third.
Story::Item gemItem(const DailyBonusItemInfo& item) {
    if (item.itemID == PrizeData::ALTERNATIVE_ID) {
        return atlasItem(PRIZE_ATLAS, "gembundle4.png", item.amount);
    }
    if (item.amount <= FEW_GEMS) {
        return atlasItem(COMMON_ATLAS, "currency_hc_lg.png", item.amount);
    }
    return atlasItem(PRIZE_ATLAS, item.amount <= SOME_GEMS ? "gembundle2.png" : "gembundle3.png", item.amount);
}

Story::Item spellItem(const DailyBonusItemInfo& item) {
    const ValueMap spell = readContentFile("plist/spells/" + item.itemID + ".plist");
    return atlasItem(SPELL_ATLAS, item.itemID + ".png", item.amount, spell.getMap("name").getString("en"), SPELL_SCALE);
}

// Gear brings its own texture, so no atlas is loaded, and it shows no count.
Story::Item gearItem(const ItemData& gear) {
    return {gear.getTexturePath(), gear.getName(), Story::Item::NO_COUNT, 1};
}

Story::Item movieItem(const DailyBonusItemInfo& item) {
    switch (item.itemType) {
    case DailyBonusItemType::HardCurrency:
        return gemItem(item);
    case DailyBonusItemType::Magic:
        return spellItem(item);
    case DailyBonusItemType::Weapon:
        // The id must be known to the shop, since the result is dereferenced at once. The same
        // holds for shields.
        return gearItem(*ZVApp::getShopManager()->getWeaponDataFromID(item.itemID));
    case DailyBonusItemType::Shield:
        return gearItem(*ZVApp::getShopManager()->getShieldDataFromID(item.itemID));
    // Every type without a case of its own is shown as coins.
    default:
        return coinItem(item.amount);
    }
}

} // namespace

// Each event works on the result of the one before, so boosts from several events build on each
// other.
Table applyActiveEvents(Table table, int floorIndex) {
    for (const std::string& name : EventManager::getInstance()->getEventsByType(EventType::Tower, true)) {
        table = applyLootModifier(std::move(table), name, floorIndex);
    }
    return table;
}

Table applyLootModifier(Table table, const std::string& eventName, int floorIndex) {
    const EventData event = EventManager::getInstance()->getEventData(eventName);
    for (const EventModifier& modifier : event.modifiers) {
        if (modifier.isBoostingUniques() && modifier.appliesToFloor(floorIndex)) {
            table = applyUniqueBoost(table, static_cast<float>(modifier.factor()));
        }
    }
    return table;
}

// With unique prizes at 5, ordinary ones at 95 and a factor of 2, the unique ones rise to 10 and
// the ordinary ones are scaled by 90/95 to 90, so the sum stays 100.
Table applyUniqueBoost(const Table& table, float factor) {
    Table result = table;
    float before = 0;
    float boosted = 0;
    for (PrizeData& prize : result) {
        if (prize.unique) {
            before += prize.probability;
            prize.probability *= factor;
            boosted = std::trunc(boosted + prize.probability);
        }
    }
    // The old weight of the unique prizes is worked back from the boosted one. A factor of 0 would
    // divide by zero, so there the sum taken before the boost is used.
    const float ordinaryBefore = TOTAL_WEIGHT - (factor == 0 ? before : boosted / factor);
    // Unique prizes that fill the whole table leave no ordinary weight to take from, so the table
    // stays as it was.
    if (ordinaryBefore == 0) {
        return table;
    }
    for (PrizeData& prize : result) {
        if (!prize.unique) {
            prize.probability *= (TOTAL_WEIGHT - boosted) / ordinaryBefore;
        }
    }
    return result;
}

std::string draw(const Table& table, float roll) {
    float allUnique = 0;
    float openUnique = 0;
    for (const PrizeData& prize : table) {
        if (prize.active && prize.unique) {
            allUnique += prize.probability;
            openUnique += prize.isClaimed() ? 0 : prize.probability;
        }
    }
    // With unique prizes of 10 and 10, one of them won, and 80 ordinary, the scale is 90/80 and
    // the ordinary prizes count as 90. The lower bound of 1 prevents a division by zero when
    // unique prizes fill the table.
    const float scale = (TOTAL_WEIGHT - openUnique) / std::max(TOTAL_WEIGHT - allUnique, 1.f);

    float sum = 0;
    for (const PrizeData& prize : table) {
        if (prize.isClaimed()) {
            continue;
        }
        sum += prize.unique ? prize.probability : scale * prize.probability;
        // The comparison is strict, so an entry of weight 0 is never drawn. After a first entry of
        // 10, a roll of 9.9 gives that entry and a roll of 10 goes on to the next.
        if (sum > roll) {
            return prize.id;
        }
    }
    // Reached with an empty table, or when the weights end at or below the roll.
    return {};
}

std::vector<Story::Item> movieItems(const PrizeData& prize) {
    std::vector<Story::Item> items;
    std::ranges::transform(prize.items, std::back_inserter(items), movieItem);
    return items;
}

// The bracketed number is the running sum, so the last line shows whether the table still adds up
// to 100.
void printLootTable(const Table& table) {
    float sum = 0;
    for (const PrizeData& prize : table) {
        sum += prize.probability;
        std::cout << prize.id << ": " << prize.probability << " (" << sum << ")\n";
    }
}

} // namespace TowerLoot
