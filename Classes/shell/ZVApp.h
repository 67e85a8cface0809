#pragma once

#include "engine/core/Geometry.h"
#include "engine/io/Value.h"

#include <functional>
#include <string>
#include <vector>

class AdXManager;
class AppStoreManager;
class CurrencyTransactionData;
class GiftManager;
class IKontagentManager;
class ISettingValues;
class LayerManager;
class PlayerData;
class ShopManager;
class TriggeredPopupManager;
class ZVAssetManager;
class ZVLookup;
class ZVParticleController;
class ZVStrings;
enum class RequestType : int;
enum class ZVLookupType : int;

/// The screen's measures in design units, taken once at start-up.
struct info2 {
    engine::Size size;
    engine::Vec2 sizeAsPoint;
    int reserved = 0;
    float heightScalar = 1.0f;
    float designScalar = 1.0f;
    bool belowMinimumDesignHeight = false;
    float navigationBarHeight = 0.0f;
};

/// The application core. Constructing it starts the game; everything else is static: the services
/// (made on first use, on the engine thread), texts, screen metrics and content questions.
class ZVApp {
public:
    ZVApp();
    ~ZVApp();
    ZVApp(const ZVApp&) = delete;
    ZVApp& operator=(const ZVApp&) = delete;

    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void applicationdidBecomeActive();
    void applicationWillTerminate();

    static ZVStrings* getLocalizable();
    static ZVLookup* getLookup();
    static ZVParticleController* getParticleSystem();
    static ShopManager* getShopManager();
    static GiftManager* getGiftManager();
    static ZVAssetManager* getAssetManager();
    static TriggeredPopupManager* getTriggeredPopupManager();
    static PlayerData* playerData();
    static CurrencyTransactionData* currencyTransactionData();
    static LayerManager* layerManager();
    static IKontagentManager* getKontagentManager();
    static AdXManager* getAdXManager();
    static AppStoreManager* getAppStoreManager();
    static ISettingValues* getSettingValues();
    /// Destroys the profile; the next playerData() makes a fresh one.
    static void clearPlayerData();

    static std::string stringForKey(const char* key);
    static std::string stringForKey(const std::string& key);
    static std::string randomBattleLoadingText();

    static std::string appVersion();
    static std::string bundleIdentifier();
    /// The newest version that the server has offered.
    static inline std::string keepThisVersion;

    static engine::Size screenSize();
    static engine::Vec2 screenCenter();
    static engine::Size designResolution();
    /// The scale at which popups fit the screen's height: 0.5 to 1.
    static float designScalar();
    static float heightScalar();
    static bool isBelowMinimumDesignHeight();
    static float navigationBarHeight();
    static info2 info();
    static info2 measureScreen(const engine::Size& size, float navigationBarHeight);

    static const engine::ValueMap& getManifest(ZVLookupType type);
    static const engine::ValueMap& getInnerManifestMapForType(ZVLookupType type, const std::string& key);
    static std::string getEnvironmentKeyForZone(int zone, bool flag = false);
    static std::string getBundleKeyForZone(int zone, bool flag = false);
    static int getMaxZoneBounds();
    static int getMaxZoneForEnvironment(const std::string& key);
    static int getMinZoneForEnvironment(const std::string& key);
    static std::vector<std::string> getTowerOrder();
    static int getParticleCountForEffect(const std::string& name);
    static const engine::Value& getInfoForKey(const std::string& key);
    static std::string getPathForType(const std::string& name, ZVLookupType type);
    /// The bundles of that zone and tower that need an update. lastKey receives the last bundle
    /// they use, up to date or not.
    static std::vector<std::string> getRequiredAssetDownloadKeys(int zone, const std::string& tower,
                                                                 std::string& lastKey);

    /// Acts on the request that a launch link carried: opens the inbox, or hands it to the callback.
    static void processAppDeepLink();
    static void processAppDeepLink(const std::function<void(RequestType)>& callback);
    static void doProcessAppDeepLink();
    /// A RequestType, or -1.
    static int fetchAndWipeLastDeepLinkType();

private:
    static void setUpSearchPaths();
    static void holdFontAtlases();
    static void createServices();
    static void finishLaunch();
    static void deepLinkAnswered(RequestType answer);

    static constexpr int NO_DEEP_LINK = -1;

    static inline std::string s_appVersion;
    static inline std::string s_bundleIdentifier;
    static inline info2 s_info;
    static inline int s_lastDeepLinkType = NO_DEEP_LINK;
    static inline std::function<void(RequestType)> s_deepLinkCallback;
};
