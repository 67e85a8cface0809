/*
 * Holds the game's shared objects and answers questions about texts, screen measures and content
 * through static calls. A getter looks in the slot for its type and builds the object on the first
 * request; later requests return the same pointer until the slot is emptied. Text calls pass
 * through the strings object and content queries through the lookup. Creation takes no lock, so
 * getters belong on one thread, and a pointer fetched before a reset must not be used after it.
 */
#include "shell/ZVApp.h"

#include "account/AccountManager.h"
#include "account/AccountSystem.h"
#include "data/PlayerData.h"
#include "data/SettingValues.h"
#include "data/content/ZVLookup.h"
#include "data/content/ZVStrings.h"
#include "engine/Engine.h"
#include "liveops/AdXManager.h"
#include "liveops/GiftManager.h"
#include "liveops/KontagentManager.h"
#include "liveops/TriggeredPopupManager.h"
#include "server/assets/ZVAssetManager.h"
#include "shell/LayerManager.h"
#include "shell/effects/ZVParticleController.h"
#include "shell/util/ZVPrint.h"
#include "shop/AppStoreManager.h"
#include "shop/CurrencyTransactionData.h"
#include "shop/ShopManager.h"

#include <cstdio>
#include <memory>

using namespace engine;

namespace {

constexpr Size DESIGN_RESOLUTION(640, 960);
constexpr float MINIMUM_DESIGN_HEIGHT = 853.3333f;
constexpr float SMALLEST_DESIGN_SCALAR = 0.5f;
constexpr float DESIGN_SCALAR_STEP = 0.05f;

/// Never destroyed at exit, when worker threads may still be using the service.
template <typename Service>
std::unique_ptr<Service>& slot() {
    // One static per Service type, so the type alone picks the object. Only the holder is kept for
    // good: reset() on the returned reference still destroys the service at a chosen moment.
    static auto* const owner = new std::unique_ptr<Service>();
    return *owner;
}

template <typename Service>
Service* service(const char* announcement = nullptr) {
    std::unique_ptr<Service>& owner = slot<Service>();
    if (!owner) {
        if (announcement) {
            std::puts(announcement);
        }
        // The slot is filled only after the constructor returns. A service whose constructor asks
        // for itself through its getter would find the slot empty and recurse without end.
        owner = std::make_unique<Service>();
    }
    return owner.get();
}

/// The largest step that is not above the height scalar; the last step counts as 1.
float designScalarFor(float heightScalar) {
    float scalar = SMALLEST_DESIGN_SCALAR;
    // A height scalar of 0.72 passes 0.5, 0.55, 0.6, 0.65 and 0.7, stops at 0.75 and yields 0.7.
    // Below 0.5 the loop never runs and the result is 0.5.
    for (float step = SMALLEST_DESIGN_SCALAR; heightScalar >= step; step += DESIGN_SCALAR_STEP) {
        // A scalar of 0.97 passes the 0.95 step, whose next step reaches 1, so the result is
        // exactly 1. This also ends the loop for taller screens.
        if (step + DESIGN_SCALAR_STEP >= 1.0f) {
            return 1.0f;
        }
        scalar = step;
    }
    return scalar;
}

} // namespace

ZVApp::~ZVApp() {
    // The profile goes first and the two account singletons last. Services not named here stay in
    // their slots until the process ends.
    clearPlayerData();
    slot<CurrencyTransactionData>().reset();
    slot<ZVStrings>().reset();
    slot<ZVLookup>().reset();
    slot<ZVAssetManager>().reset();
    slot<TriggeredPopupManager>().reset();
    AccountSystem::destroyInstance();
    AccountManager::destroyInstance();
}

ZVStrings* ZVApp::getLocalizable() {
    // Built by hand because the constructor needs the language code, which service() cannot pass
    // on. The code is read only when the object is made.
    std::unique_ptr<ZVStrings>& strings = slot<ZVStrings>();
    if (!strings) {
        strings = std::make_unique<ZVStrings>(Device::getLanguageCode());
    }
    return strings.get();
}

ZVLookup* ZVApp::getLookup() {
    return service<ZVLookup>();
}

ZVParticleController* ZVApp::getParticleSystem() {
    return service<ZVParticleController>();
}

ShopManager* ZVApp::getShopManager() {
    return service<ShopManager>("Creating ShopManager object.");
}

GiftManager* ZVApp::getGiftManager() {
    return service<GiftManager>("Creating GiftManager object.");
}

ZVAssetManager* ZVApp::getAssetManager() {
    return service<ZVAssetManager>();
}

TriggeredPopupManager* ZVApp::getTriggeredPopupManager() {
    return service<TriggeredPopupManager>("Creating TriggeredPopupManager object.");
}

PlayerData* ZVApp::playerData() {
    // A new object is only constructed here; loadData() is a separate call, as in
    // createServices().
    return service<PlayerData>();
}

CurrencyTransactionData* ZVApp::currencyTransactionData() {
    return service<CurrencyTransactionData>();
}

LayerManager* ZVApp::layerManager() {
    return service<LayerManager>();
}

IKontagentManager* ZVApp::getKontagentManager() {
    // The slot is keyed by the concrete class, while callers see just the interface;
    // getSettingValues() works the same way.
    return service<KontagentManager>();
}

AdXManager* ZVApp::getAdXManager() {
    return service<AdXManager>();
}

AppStoreManager* ZVApp::getAppStoreManager() {
    return service<AppStoreManager>();
}

ISettingValues* ZVApp::getSettingValues() {
    return service<SettingValues>();
}

void ZVApp::clearPlayerData() {
    slot<PlayerData>().reset();
}

std::string ZVApp::stringForKey(const char* key) {
    return getLocalizable()->stringForKey(key);
}

std::string ZVApp::stringForKey(const std::string& key) {
    return getLocalizable()->stringForKey(key);
}

std::string ZVApp::randomBattleLoadingText() {
    return getLocalizable()->getRandomBattleLoadingText();
}

std::string ZVApp::appVersion() {
    return s_appVersion;
}

std::string ZVApp::bundleIdentifier() {
    return s_bundleIdentifier;
}

Size ZVApp::screenSize() {
    // Asks the director on each call, whereas info() and the scalars return what the constructor
    // measured once.
    return Director::getInstance()->getWinSize();
}

Vec2 ZVApp::screenCenter() {
    return screenSize() / 2;
}

Size ZVApp::designResolution() {
    return DESIGN_RESOLUTION;
}

float ZVApp::designScalar() {
    return s_info.designScalar;
}

float ZVApp::heightScalar() {
    return s_info.heightScalar;
}

bool ZVApp::isBelowMinimumDesignHeight() {
    return s_info.belowMinimumDesignHeight;
}

float ZVApp::navigationBarHeight() {
    return s_info.navigationBarHeight;
}

info2 ZVApp::info() {
    return s_info;
}

info2 ZVApp::measureScreen(const Size& size, float navigationBarHeight) {
    // On a screen 800 high, 800 / 960 gives a height scalar of 0.833, a design scalar of 0.8, and
    // true for belowMinimumDesignHeight because 800 is under 853.3333.
    const float heightScalar = size.height / DESIGN_RESOLUTION.height;
    return {.size = size,
            .sizeAsPoint = size,
            .heightScalar = heightScalar,
            .designScalar = designScalarFor(heightScalar),
            .belowMinimumDesignHeight = size.height < MINIMUM_DESIGN_HEIGHT,
            .navigationBarHeight = navigationBarHeight};
}

const ValueMap& ZVApp::getManifest(ZVLookupType type) {
    return getLookup()->manifestForType(type);
}

const ValueMap& ZVApp::getInnerManifestMapForType(ZVLookupType type, const std::string& key) {
    return getLookup()->getInnerManifestMapForType(type, key);
}

std::string ZVApp::getEnvironmentKeyForZone(int zone, bool flag) {
    return getLookup()->getEnvironmentKeyForZone(zone, flag);
}

std::string ZVApp::getBundleKeyForZone(int zone, bool flag) {
    return getLookup()->getBundleKeyFromEnvironmentKey(getEnvironmentKeyForZone(zone, flag));
}

int ZVApp::getMaxZoneBounds() {
    return getLookup()->getMaxZoneBounds();
}

int ZVApp::getMaxZoneForEnvironment(const std::string& key) {
    return getLookup()->getMaxZoneForEnvironment(key);
}

int ZVApp::getMinZoneForEnvironment(const std::string& key) {
    return getLookup()->getMinZoneForEnvironment(key);
}

std::vector<std::string> ZVApp::getTowerOrder() {
    return getLookup()->getTowerOrder();
}

int ZVApp::getParticleCountForEffect(const std::string& name) {
    return getLookup()->particleCountForEffect(name);
}

const Value& ZVApp::getInfoForKey(const std::string& key) {
    return getLookup()->getValueForSubKey(ZVLookup::MAIN_INFO_KEY, key);
}

std::string ZVApp::getPathForType(const std::string& name, ZVLookupType type) {
    switch (type) {
    case ZVLookupType::Magic:
        return getLookup()->resourcePathForMagic(name);
    case ZVLookupType::Effects:
        return getLookup()->resourcePathForEffect(name);
    case ZVLookupType::Abilities:
        return getLookup()->resourcePathForAbility(name);
    default:
        // Other types give an empty string, which callers must be ready for.
        return {};
    }
}

// Joins the tower's bundle keys with the zone's, in that order, and keeps those that need an
// update. With tower key "TowerA" and zone keys "Forest" and "Cave", where only the first is out
// of date, the result is "towera" and lastKey is "cave". A key in both lists is not merged.
std::vector<std::string> ZVApp::getRequiredAssetDownloadKeys(int zone, const std::string& tower, std::string& lastKey) {
    std::vector<std::string> keys = getLookup()->getAffectedBundleKeysForTower(tower);
    const std::vector<std::string> zoneKeys = getLookup()->getAffectedBundleKeysForZone(zone);
    keys.insert(keys.end(), zoneKeys.begin(), zoneKeys.end());
    // lastKey must be taken before the filter below, or a bundle that is up to date could not be
    // reported. With no keys at all it keeps the value the caller passed in.
    for (std::string& key : keys) {
        ZVPrint::lowerCase(key);
        lastKey = key;
    }
    std::erase_if(keys, [](const std::string& key) { return !getAssetManager()->requiresUpdateForKey(key); });
    return keys;
}
