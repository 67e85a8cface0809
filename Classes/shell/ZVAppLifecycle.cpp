/*
 * Starts the game and carries it through background, foreground and exit. The constructor sets
 * paths, measures and services, puts up the loading screen and posts finishLaunch(), which sets
 * the volumes, loads transactions and starts the screens. Going to the background schedules
 * reminders; coming back, or starting anew, cancels them. Resuming also updates energy, may offer
 * promotions, and checks the assets unless a zone map or battle is on top.
 */
#include "shell/ZVApp.h"

#include "account/AccountSystem.h"
#include "account/screens/AccountFlow.h"
#include "data/ISettingValues.h"
#include "data/PlayerData.h"
#include "data/content/MagicSpellCache.h"
#include "engine/Engine.h"
#include "liveops/Notification.h"
#include "liveops/TriggeredPopupManager.h"
#include "map/world/WorldMapLayer.h"
#include "map/zone/ZoneMapLayer.h"
#include "rurered/RUReredManager.h"
#include "server/assets/ZVAssetManager.h"
#include "shell/AndroidUtil.h"
#include "shell/LayerManager.h"
#include "shell/VersionUtil.h"
#include "shop/CurrencyTransactionData.h"
#include "social/ZVSocial.h"
#include "system/Clock.h"

#include <array>
#include <optional>

using namespace engine;
using Placement = TriggeredPopupManager::Placement;

namespace {

constexpr int COME_BACK_SECONDS = 48 * 60 * 60;

constexpr std::array CONTENT_FOLDERS = {"plist/zones/", "maps/world/",       "maps/zones/", "textures/",
                                        "ui/",          "ui/ccbi/Resources", "fonts/",      "cutscenes/"};

constexpr std::array START_UP_SHEETS = {"textures/loading_spinner.plist", "textures/ui_mask.plist",
                                        "textures/ui_common.plist", "textures/ui_popup_backgrounds.plist"};

constexpr std::array START_UP_FONTS = {
    "textures/font_zerudar_20.fnt",
    "textures/font_zerudar_22.fnt",
    "textures/font_zerudar_24.fnt",
    "textures/font_zerudar_24_stroke.fnt",
    "textures/font_zerudar_26.fnt",
    "textures/font_zerudar_26_stroke.fnt",
    "textures/font_zerudar_28.fnt",
    "textures/font_zerudar_28_stroke.fnt",
    "textures/font_zerudar_30.fnt",
    "textures/font_zerudar_30_stroke.fnt",
    "textures/font_zerudar_35.fnt",
    "textures/font_zerudar_40.fnt",
    "textures/font_zerudar_40_stroke.fnt",
    "textures/font_zerudar_60.fnt",
    "textures/font_zerudar_60_fat_stroke.fnt",
    "textures/font_zerudar_60_stroke.fnt",
    "textures/font_zerudar_60_stroke_inverted.fnt",
    "textures/font_zerudar_80.fnt",
    "textures/font_zerudar_80_2xStroke_fill.fnt",
    "textures/font_zerudar_80_2xStroke_outline_bl.fnt",
    "textures/font_zerudar_80_2xStroke_outline_wh.fnt",
    "textures/font_zerudar_80_stroke.fnt",
    "textures/font_zerudar_cond_20.fnt",
    "textures/font_zerudar_cond_22.fnt",
    "textures/font_zerudar_cond_24.fnt",
    "textures/font_zerudar_cond_24_stroke.fnt",
    "textures/font_zerudar_cond_26.fnt",
    "textures/font_zerudar_cond_26_stroke.fnt",
    "textures/font_zerudar_cond_28.fnt",
    "textures/font_zerudar_cond_28_stroke.fnt",
    "textures/font_zerudar_cond_30.fnt",
    "textures/font_zerudar_cond_30_stroke.fnt",
    "textures/font_console.fnt",
    "textures/font_console_stroke.fnt",
};

void appendContentFolders(std::vector<std::string>& paths, const std::string& root) {
    // A root must be empty or end in a slash, because the folder names are glued straight on. An
    // empty root gives the 8 folders alone; "dlc/" gives itself, then "dlc/plist/zones/" and so
    // on, 9 entries in all.
    if (!root.empty()) {
        paths.push_back(root);
    }
    for (const char* folder : CONTENT_FOLDERS) {
        paths.push_back(root + folder);
    }
}

/// Zero or less when the energy is full.
int secondsToFullEnergy() {
    const PlayerData* player = ZVApp::playerData();
    const int missing = PlayerData::MAX_ENERGY - player->getEnergyCount();
    if (missing <= 0) {
        return 0;
    }
    const auto secondsToNext = static_cast<int>(player->getNextEnergyTime() - sys::Clock::unixSeconds());
    // The next point is already on its way, so only missing - 1 full periods follow it. Three
    // points short with the next due in 40 seconds means 40 plus two refill periods. An overdue
    // next point makes the first term negative, and the sum can then drop to zero or below.
    return secondsToNext + (missing - 1) * PlayerData::ENERGY_REFILL_SECONDS;
}

/// Only a map that has finished its own entry popups shows promotions on resume.
std::optional<Placement> resumePlacement() {
    const LayerManager* layers = ZVApp::layerManager();
    if (const auto* zone = layers->activeLayer<ZoneMapLayer*>(); zone && !zone->getIsInEntryFlow()) {
        return Placement::OnZoneMapResume;
    }
    if (const auto* world = layers->activeLayer<WorldMapLayer*>(); world && !world->getIsInEntryFlow()) {
        return Placement::OnWorldMapResume;
    }
    return std::nullopt;
}

void offerResumePromotions() {
    TriggeredPopupManager* promotions = ZVApp::getTriggeredPopupManager();
    const auto placement = resumePlacement();
    if (placement && !promotions->getIgnoreResume() && !promotions->getIsInTriggeredPopupFlow()) {
        // The placement is copied into the task, since this function's local may be gone when the
        // task runs; the manager is fetched again instead of being held by pointer.
        postToEngineThread(
            [placement] { ZVApp::getTriggeredPopupManager()->startTriggeredPopupSequence(*placement, {}); });
    }
    // Cleared whether or not anything was posted, so the ignore flag holds back one resume and no
    // more.
    promotions->setIgnoreResume(false);
}

/// The sheets of the loading screen, of the start (as the screen manager loads them) and of the first screen. Their
/// pictures decode side by side with the fonts' while the game starts, so the first screen is drawn as soon as it is
/// made.
void beginStartUpPictures() {
    std::vector<std::string> sheets(START_UP_SHEETS.begin(), START_UP_SHEETS.end());
    if (!AccountSystem::isActiveAccountSet()) {
        sheets.emplace_back(AccountFlow::LANDING_SHEET);
    }
    for (const std::string& sheet : sheets) {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }
}

} // namespace

ZVApp::ZVApp() {
    // The writable path comes first because setUpSearchPaths() builds the download folder from it.
    // The search paths in turn precede the fonts and pictures, whose names are relative.
    FileUtils::getInstance()->setWritablePath(AndroidUtil::getAppWritablePath());
    s_bundleIdentifier = AndroidUtil::getAppPackageName();
    s_appVersion = AndroidUtil::getAppVersion();
    s_info = measureScreen(screenSize(), static_cast<float>(AndroidUtil::getNavigationBarHeight()));
    setUpSearchPaths();
    holdFontAtlases();
    createServices();
    beginStartUpPictures();
    layerManager()->showLoadingWithText(stringForKey("loading_generic"), true, false);
    // The results are dropped: these two calls build the managers at start-up rather than at first
    // use.
    getKontagentManager();
    getAdXManager();
    postToEngineThread(&finishLaunch);
}

void ZVApp::setUpSearchPaths() {
    FileUtils* files = FileUtils::getInstance();
    std::vector<std::string> paths;
    appendContentFolders(paths, "");
    // The 8 packaged folders and 9 entries for downloads make 17 search paths; an expansion file
    // brings the list to 26.
    appendContentFolders(paths, files->getWritablePath() + "dlc/");
    files->setSearchPaths(paths);
    // Without an expansion file the root of the file system would be searched.
    if (const std::string mount = AndroidUtil::getObbMountPath(); !mount.empty()) {
        appendContentFolders(paths, mount + "/");
        files->setSearchPaths(paths);
    }
}

/// The engine keeps a font for the life of the process once it has been asked for.
void ZVApp::holdFontAtlases() {
    BitmapFont::preload({START_UP_FONTS.begin(), START_UP_FONTS.end()});
}

void ZVApp::createServices() {
    // Calls whose result is dropped only build the object. The account system comes before the
    // question about the active account, and the profile is loaded only when there is one.
    getLocalizable();
    getLookup();
    MagicSpellCache::getInstance()->init();
    getParticleSystem();
    getShopManager();
    getGiftManager();
    getAssetManager();
    AccountSystem::getInstance();
    if (AccountSystem::isActiveAccountSet()) {
        getTriggeredPopupManager()->init();
        playerData()->loadData();
    }
    ZVSocial::getInstance();
    currencyTransactionData();
    layerManager();
}

void ZVApp::finishLaunch() {
    // The reminders set when the game was last put away outlive it, and a start is a return as much as a foreground:
    // the energy they counted on may have changed since (a battle left unfinished gives its energy back).
    Notification::cancelNotification(Notification::EnergyFull);
    Notification::cancelNotification(Notification::ComeBack);
    getAssetManager()->verifyAllAssets(true);

    RUReredManager* sound = RUReredManager::getInstance();
    const ISettingValues* settings = getSettingValues();
    sound->loadSdtBlock(RUReredManager::GameSoundTable);
    // The float cast keeps the fraction: a slider at half of SLIDER_MAX gives a volume of 0.5, not
    // 0.
    sound->setMasterVolume(SoundMaster::Music, static_cast<float>(settings->getBGMval()) / ISettingValues::SLIDER_MAX);
    sound->setMasterVolume(SoundMaster::Effects,
                           static_cast<float>(settings->getSFXval()) / ISettingValues::SLIDER_MAX);

    currencyTransactionData()->loadTransactionFile();
    layerManager()->start();
}

void ZVApp::applicationDidEnterBackground() {
    const ISettingValues* settings = getSettingValues();
    // The main switch governs both reminders; the energy one also needs its own setting.
    if (!settings->getAllNotificationsVal()) {
        return;
    }
    // With full energy the delay is 0 and only the come-back reminder is set, 48 * 60 * 60 =
    // 172800 seconds ahead.
    if (const int delay = secondsToFullEnergy(); delay > 0 && settings->getFullEnergyNotificationVal()) {
        Notification::scheduleNotificationForDelay("You're fully energized! Go slay some monsters!", delay,
                                                   Notification::EnergyFull);
    }
    Notification::scheduleNotificationForDelay("Monsters are taking over the land! Help us take it back!",
                                               COME_BACK_SECONDS, Notification::ComeBack);
}

void ZVApp::applicationWillEnterForeground() {
    layerManager()->hideLoading();
    // The account test comes first, so without an account no profile is made or saved at this
    // step. With one, the profile is written only when checkEnergy() returns true.
    if (AccountSystem::isActiveAccountSet() && playerData()->checkEnergy()) {
        playerData()->saveDataLocal();
    }
    offerResumePromotions();
    // On a zone map or in battle the asset check is left out for this resume; elsewhere it is
    // posted rather than run inside this call.
    if (!layerManager()->isTopLayerAnyOf({ZVLayerType::ZoneMap, ZVLayerType::Battle})) {
        postToEngineThread([] { getAssetManager()->verifyAllAssets(false); });
    }
    // The player is back, so both reminders are withdrawn, whatever the settings say now. The ids
    // must match those used when scheduling.
    Notification::cancelNotification(Notification::EnergyFull);
    Notification::cancelNotification(Notification::ComeBack);
}

void ZVApp::applicationdidBecomeActive() {
    // Can hold up the caller for a server call after the version has changed for the active
    // account.
    VersionUtil::tryToUpdateSavedAppVersion();
}

void ZVApp::applicationWillTerminate() {
    playerData()->saveDataLocal();
}
