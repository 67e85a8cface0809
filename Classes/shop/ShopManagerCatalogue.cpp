/*
 * Reads the encrypted shop catalogue into typed lists of products and items, and answers lookups
 * by id, name, path and zone. init() fills the lists, together with an index from item id to type
 * and position and another from zone to the equipment unlocked there. Both indexes store
 * positions, so rows may be appended or overwritten in place, but removing or reordering them
 * would break the lookups. Later changes go through updateItemList, which keeps the id index in
 * step with the lists.
 */
#include "shop/ShopManager.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "shell/ZVApp.h"
#include "shell/util/Streamed.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVCrypto.h"
#include "shop/AppStoreManager.h"

#include <algorithm>

using namespace engine;

namespace {

// Used when the catalogue gives a revive cost below 1, so that a revive is not free by accident of
// a lacking entry.
constexpr int DEFAULT_REVIVE_GEM_COST = 5;

// Catalogue key of each product list. Coin packs are here and not among the items below, which is
// why a purchase of one needs selectCoinPack.
const std::map<ProductType, const char*> PRODUCT_LISTS = {{ProductType::hardCurrency, "hardCurrency"},
                                                          {ProductType::softCurrency, "softCurrency"},
                                                          {ProductType::special, "special"},
                                                          {ProductType::valuePack, "valuePack"}};

// Catalogue key of each item list; floor entries are filed under "tower". updateItemList also uses
// this table to decide which types it accepts.
const std::map<ItemType, const char*> ITEM_LISTS = {{ItemType::weapon, "weapon"},
                                                    {ItemType::shield, "shield"},
                                                    {ItemType::bag, "bag"},
                                                    {ItemType::refillChip, "refillChip"},
                                                    {ItemType::refillEnergy, "refillEnergy"},
                                                    {ItemType::gateKey, "gateKey"},
                                                    {ItemType::bundle, "bundle"},
                                                    {ItemType::floorEntry, "tower"}};

// The fallback's type is kept out of template deduction, so callers can pass "" or {} and have it
// converted to the table's value type.
template <class Key, class Mapped, class Wanted>
Mapped lookUp(const std::map<Key, Mapped>& table, const Wanted& key, std::type_identity_t<Mapped> fallback) {
    const auto found = table.find(key);
    return found == table.end() ? fallback : found->second;
}

/// One field of the first row in which another equals the text; empty when there is none.
template <class Row>
std::string fieldWhere(const std::vector<Row>& rows, std::string Row::*result, std::string Row::*key,
                       const std::string& text) {
    // Compares the key field of each row in order, so the first of several equal rows wins.
    const auto row = std::ranges::find(rows, text, key);
    return row == rows.end() ? std::string() : (*row).*result;
}

// Bonus items have their own short words, such as "sc" for coins, which convertToItemType does not
// know. A word not listed gives the unknown type.
ProductBonusItemInfo bonusItemFrom(const ValueMap& entry) {
    static const std::map<std::string, ItemType> TYPES = {
        {"sc", ItemType::softCurrency}, {"weapon", ItemType::weapon}, {"shield", ItemType::shield}};
    return {lookUp(TYPES, entry.getString("itemType"), ItemType::unknown), entry.getInt("amount"),
            entry.getString("itemId")};
}

// Leaves the bare catalogue id in productId; setProductsToList expands it for the types sold
// through the store.
ProductInfo productFrom(const ValueMap& row) {
    ProductInfo product;
    product.productId = row.getString("productID");
    product.name = row.getString("name");
    product.imagePath = row.getString("imaegPath");
    product.price = row.getFloat("price");
    // A display text built from the listed price: 4.5 becomes "$ 4.5", with no padding to two
    // decimals unless streamed adds it.
    product.priceText = "$ " + streamed(product.price);
    product.priceSale = row.getFloat("priceSale");
    product.amount = row.getInt("amount");
    product.amountSale = row.getInt("amountSale");
    product.sale = row.getBool("sale");
    product.bestDeal = row.getBool("bestDeal");
    product.mostPopular = row.getBool("mostPopular");
    product.newItem = row.getBool("newItem");
    product.limited = row.getBool("limited");
    product.bannerText = row.getString("bannerText");
    product.upsellText = row.getString("upsellText");
    product.flavorText = row.getString("flavorText");
    for (const Value& entry : row.getVector("bonusItems"))
        product.bonusItems.push_back(bonusItemFrom(entry.asValueMap()));
    return product;
}

/// The part of a row that a rewrite takes.
ItemInfo termsFrom(const ValueMap& row) {
    ItemInfo item;
    item.itemID = row.getString("itemID");
    item.plist = row.getString("plist");
    item.softCurrencyCost = row.getInt("softCurrencyCost");
    item.hardCurrencyCost = row.getInt("hardCurrencyCost");
    item.softCurrencyCostSale = row.getInt("softCurrencyCostSale");
    item.hardCurrencyCostSale = row.getInt("hardCurrencyCostSale");
    item.softCurrencyZoneUnlock = row.getInt("softCurrencyZoneUnlock");
    item.hardCurrencyZoneUnlock = row.getInt("hardCurrencyZoneUnlock");
    item.sale = row.getBool("sale");
    item.newItem = row.getBool("newItem");
    item.limited = row.getBool("limited");
    item.earlyAccess = row.getBool("earlyAccess");
    return item;
}

// Adds to the terms what is read just at start-up: name, texts, first-sale marks and bundle
// contents. A row rewritten through updateItemList has these at their defaults.
ItemInfo itemFrom(const ValueMap& row) {
    ItemInfo item = termsFrom(row);
    item.name = row.getString("name");
    item.oneTime = row.getBool("oneTime");
    item.firstSale = row.getBool("firstSale");
    item.flavorText = row.getString("flavorText");
    item.offTextFirst = row.getString("offTextFirst");
    item.offText = row.getString("offText");
    item.valueTextFirst = row.getString("valueTextFirst");
    item.valueText = row.getString("valueText");
    for (const Value& value : row.getVector("bundleItems")) {
        const ValueMap& entry = value.asValueMap();
        item.bundleItems.push_back({ShopManager::convertToItemType(entry.getString("itemType")),
                                    entry.getString("itemId"), entry.getInt("amount"), entry.getString("plist")});
    }
    // Derived from the list, so the flag and the contents agree as long as both are set here.
    item.hasBundleItems = !item.bundleItems.empty();
    return item;
}

// The types that unlock by zone; the zone index holds no others.
bool isEquipment(ItemType type) {
    return type == ItemType::weapon || type == ItemType::shield || type == ItemType::bag;
}

// Finds the item's plist path and imports the record from it. An unknown id still gives a record,
// imported from an empty path, so a non-null result does not prove that the item exists.
template <class Record>
std::unique_ptr<Record> loadRecord(const std::vector<ItemInfo>& rows, const std::string& id) {
    auto record = std::make_unique<Record>();
    record->importDataFromPath(fieldWhere(rows, &ItemInfo::plist, &ItemInfo::itemID, id));
    return record;
}

} // namespace

void ShopManager::UnlockData::addItem(const LookupData& item) {
    if (isEquipment(item.type))
        items.push_back(item);
}

// Store ids are built with underscores where the bundle identifier has hyphens, so "com.my-app"
// becomes "com.my_app".
ShopManager::ShopManager() : m_productIdPrefix(Utils::replaceInString(ZVApp::bundleIdentifier(), '-', '_')) {
    init();
}

// Meant to run once: the list builders append without clearing, so a second call would add each
// row again.
void ShopManager::init() {
    m_store = ZVApp::getAppStoreManager();
    m_store->setShopManagerReference(this);
    prepareItemLists();
    checkPurchasableProducts();
    m_popRemoval = false;
    m_displayMode = DisplayMode::Menu;
}

// Nothing here keeps the result, and each caller asks for the file again. Building the lists alone
// does so twelve times, once for each of the four product and eight item lists.
ValueMap ShopManager::loadCatalogue() {
    return ZVCrypto().loadEncryptedValueMapFromFile("plist/shop/shop.plist");
}

// Returned by value, because the catalogue it is taken from is a temporary that ends with this
// statement. A type without a list is looked up under an empty key.
ValueVector ShopManager::catalogueRows(ProductType type) const {
    return loadCatalogue().getVector(lookUp(PRODUCT_LISTS, type, ""));
}

// Joins prefix, bare id and platform suffix with dots. With "com.x", "hcbundle2" and "android" the
// result is "com.x.hcbundle2.android"; the analytics helpers cut such ids at the last dot again,
// so the two must change together.
std::string ShopManager::storeIdFor(const std::string& productID) const {
    return getProductBundleIdentifierPrefix() + "." + productID + "." + getProductPlatformSuffix();
}

// The map's operator[] creates each list on first use, so that types with no catalogue rows still
// get an empty one.
void ShopManager::prepareItemLists() {
    for (const auto& [type, key] : PRODUCT_LISTS)
        setProductsToList(&m_products[type], type);
    for (const auto& [type, key] : ITEM_LISTS)
        setItemsToList(&m_items[type], type);
}

void ShopManager::setProductsToList(std::vector<ProductInfo>* list, const ProductType& type) {
    for (const Value& row : catalogueRows(type)) {
        ProductInfo& product = list->emplace_back(productFrom(row.asValueMap()));
        // Coin packs are bought with gems and never reach the store.
        if (type != ProductType::softCurrency)
            product.productId = storeIdFor(product.productId);
    }
}

// Also sets the revive cost, again for each list but from the same catalogue entry.
void ShopManager::setItemsToList(std::vector<ItemInfo>* list, const ItemType& type) {
    const ValueMap catalogue = loadCatalogue();
    const int reviveCost = catalogue.getInt("revive");
    m_reviveGemCost = reviveCost < 1 ? DEFAULT_REVIVE_GEM_COST : reviveCost;

    for (const Value& row : catalogue.getVector(lookUp(ITEM_LISTS, type, ""))) {
        // Taken before the row is appended, when the size of the list is the position that the row
        // will get: 0 for the first.
        const LookupData place{type, static_cast<int>(list->size())};
        const ItemInfo& item = list->emplace_back(itemFrom(row.asValueMap()));
        // emplace keeps an existing entry, so when an id occurs twice the index goes on pointing
        // to the first row.
        m_itemLookup.emplace(item.itemID, place);
        // An item may unlock for coins and for gems in different zones. With 4 for coins and 2 for
        // gems its place is filed under both zones; a zone of 0 or less files nothing.
        for (const int zone : {item.softCurrencyZoneUnlock, item.hardCurrencyZoneUnlock}) {
            if (isEquipment(type) && zone > 0)
                m_zoneUnlocks[zone].addItem(place);
        }
    }
}

// Changes the terms of known items and appends new ones. Bundles are refused, because a rewritten
// row has no bundle contents and the bundle would be left empty.
void ShopManager::updateItemList(const ItemType& type, const ValueVector& rows) {
    if (!ITEM_LISTS.contains(type) || type == ItemType::bundle)
        return;
    std::vector<ItemInfo>& list = m_items[type];
    for (const Value& row : rows) {
        ItemInfo item = termsFrom(row.asValueMap());
        // Looks the id up and reserves its place in one step, and copies the id before the item is
        // moved from. For a new id the size is the position that push_back fills next.
        const auto [entry, isNew] = m_itemLookup.emplace(item.itemID, LookupData{type, static_cast<int>(list.size())});
        // Growing the list may move its rows in memory, so pointers from getResourceById must not
        // be kept across an update.
        if (isNew)
            list.push_back(std::move(item));
        else if (entry->second.type == type)
            list[entry->second.index] = std::move(item);
    }
}

// Words for items named inside the catalogue, such as the contents of a bundle. Bundles and floor
// entries have no word here and give the unknown type.
ItemType ShopManager::convertToItemType(const std::string& word) {
    static const std::map<std::string, ItemType> TYPES = {{"weapon", ItemType::weapon},
                                                          {"shield", ItemType::shield},
                                                          {"bag", ItemType::bag},
                                                          {"magic", ItemType::magic},
                                                          {"refillChip", ItemType::refillChip},
                                                          {"revive", ItemType::revive},
                                                          {"refillEnergy", ItemType::refillEnergy},
                                                          {"gateKey", ItemType::gateKey},
                                                          {"softCurrency", ItemType::softCurrency}};
    return lookUp(TYPES, word, ItemType::unknown);
}

const std::vector<ProductInfo>& ShopManager::products(ProductType type) const {
    // Gives callers an empty list to refer to, as a const lookup cannot insert one into the map.
    static const std::vector<ProductInfo> NONE;
    const auto list = m_products.find(type);
    return list == m_products.end() ? NONE : list->second;
}

const std::vector<ItemInfo>& ShopManager::items(ItemType type) const {
    static const std::vector<ItemInfo> NONE;
    const auto list = m_items.find(type);
    return list == m_items.end() ? NONE : list->second;
}

// Gives a pointer into the item list that the caller may change but does not own. It is null for
// an unknown id and also for chip and energy refills, though these are in the index.
ItemInfo* ShopManager::getResourceById(const std::string& id) {
    const auto entry = m_itemLookup.find(id);
    if (entry == m_itemLookup.end())
        return nullptr;
    const auto [type, index] = entry->second;
    return type == ItemType::refillChip || type == ItemType::refillEnergy ? nullptr : &m_items[type][index];
}

// On failure row is set to null and type keeps the value it had.
bool ShopManager::getResourceById(const std::string& id, ItemInfo*& row, ItemType& type) {
    row = getResourceById(id);
    if (row)
        type = m_itemLookup.at(id).type;
    return row != nullptr;
}

std::string ShopManager::getResourcePathById(const std::string& id) {
    const ItemInfo* row = getResourceById(id);
    return row ? row->plist : std::string();
}

// The reverse of getResourcePathById. Types other than equipment and magic give an empty string
// without a search.
std::string ShopManager::getItemIdByResoucePath(const std::string& path, const ItemType& type) const {
    if (!isEquipment(type) && type != ItemType::magic)
        return {};
    return fieldWhere(items(type), &ItemInfo::itemID, &ItemInfo::plist, path);
}

std::unique_ptr<WeaponData> ShopManager::getWeaponDataFromID(const std::string& id) const {
    return loadRecord<WeaponData>(items(ItemType::weapon), id);
}

std::unique_ptr<ShieldData> ShopManager::getShieldDataFromID(const std::string& id) const {
    return loadRecord<ShieldData>(items(ItemType::shield), id);
}

// An unknown id gets the unknown type and so falls through both branches; bags and other items are
// ignored too.
void ShopManager::addNewlyUnlockedItem(const std::string& id) {
    const ItemType type = lookUp(m_itemLookup, id, {ItemType::unknown, 0}).type;
    if (type == ItemType::weapon)
        ZVApp::playerData()->getItemInventory()->addNewWeaponItem(id, true);
    else if (type == ItemType::shield)
        ZVApp::playerData()->getItemInventory()->addNewShieldItem(id, true);
}

std::vector<std::string> ShopManager::getUnlocksForZone(int zone, bool soft, bool hard, bool, bool weaponsAndShields,
                                                        bool bags) const {
    std::vector<std::string> ids;
    // A zone without unlocks gives an empty entry, so the loop does nothing.
    const UnlockData unlocks = lookUp(m_zoneUnlocks, zone, {});
    for (const auto [type, index] : unlocks.items) {
        const ItemInfo& item = items(type)[index];
        // The zone index holds equipment alone, so what is not a bag must be a weapon or a shield.
        const bool counts = type == ItemType::bag ? bags : weaponsAndShields;
        if (counts && ((hard && item.hardCurrencyZoneUnlock > 0) || (soft && item.softCurrencyZoneUnlock > 0)))
            ids.push_back(item.itemID);
    }
    return ids;
}

// Scans the lists themselves and not the zone index, so it sees zones changed by updateItemList.
// The member pointer picks the coin or the gem zone, and the ids come out as weapons, then
// shields, then bags.
std::vector<std::string> ShopManager::unlocksForZone(int ItemInfo::*unlockZone, int zone, bool weapons, bool shields,
                                                     bool bags) const {
    std::vector<std::string> ids;
    for (const auto& [type, wanted] :
         {std::pair{ItemType::weapon, weapons}, {ItemType::shield, shields}, {ItemType::bag, bags}}) {
        for (const ItemInfo& item : items(type)) {
            // An exact match, so asking for zone 0 would return the items whose unlock field is 0.
            if (wanted && item.*unlockZone == zone)
                ids.push_back(item.itemID);
        }
    }
    return ids;
}

std::vector<std::string> ShopManager::getSoftCurrencyUnlocksForZone(int zone, bool weapons, bool shields,
                                                                    bool bags) const {
    return unlocksForZone(&ItemInfo::softCurrencyZoneUnlock, zone, weapons, shields, bags);
}

std::vector<std::string> ShopManager::getHardCurrencyUnlocksForZone(int zone, bool weapons, bool shields,
                                                                    bool bags) const {
    return unlocksForZone(&ItemInfo::hardCurrencyZoneUnlock, zone, weapons, shields, bags);
}

// Value packs are the fallback and are not searched, so an unknown id is called a value pack as
// well. Coin packs match by their bare id, the others by the full store id.
ProductType ShopManager::getProductTypeById(const std::string& productId) const {
    for (const ProductType type : {ProductType::special, ProductType::hardCurrency, ProductType::softCurrency}) {
        if (std::ranges::count(products(type), productId, &ProductInfo::productId) > 0)
            return type;
    }
    return ProductType::valuePack;
}

// An unknown id is searched among the value packs, matches nothing there and gives an empty text.
std::string ShopManager::getProductPriceById(const std::string& productId) const {
    return fieldWhere(products(getProductTypeById(productId)), &ProductInfo::priceText, &ProductInfo::productId,
                      productId);
}

std::string ShopManager::getProductIDByName(const std::string& name, const ProductType& type) const {
    return fieldWhere(products(type), &ProductInfo::productId, &ProductInfo::name, name);
}

std::string ShopManager::getProductPriceByName(const std::string& name, const ProductType& type) const {
    return fieldWhere(products(type), &ProductInfo::priceText, &ProductInfo::name, name);
}
