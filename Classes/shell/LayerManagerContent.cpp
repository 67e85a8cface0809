/*
 * Decides whether a screen change can go ahead at once or must wait for content. canLoadBundles
 * looks for asset bundles to download and canLoadLayer for map textures to load; both return true
 * to let the change proceed, or put it in m_queue and return false. A waiting change is taken up
 * again through runQueuedLayer, called when the download popup closes or when the last pending
 * texture has reported. If the download is declined, the held change is dropped and the current
 * screen is brought back into step.
 */
#include "shell/LayerManager.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "data/ProgressData.h"
#include "engine/Engine.h"
#include "map/hud/HUDLayer.h"
#include "map/session/UniqueIdCache.h"
#include "server/assets/ZVAssetManager.h"
#include "shell/ZVApp.h"
#include "shell/ZVTMXLayerImageStripper.h"
#include "shell/util/Utils.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

// The world map is made of numbered files counted from 0, so 4 stands for environment_0.tmx to
// environment_3.tmx.
constexpr int WORLD_MAP_COUNT = 4;
constexpr const char* WORLD_FOLDER = "maps/world/";
constexpr const char* UPDATES_HEADER = "download_header_generic_updates";
constexpr const char* SHOP_HEADER = "download_header_generic_shop";

void refreshIdCache() {
    ZVApp::playerData()->getIdCache()->update();
}

// A player who is in zone 12 and has completed zone 11 gets 12; one who has gone back to zone 3
// gets 11.
int furthestZone() {
    PlayerData* player = ZVApp::playerData();
    return std::max(player->getCurrentZone(), player->getHighestZoneCompleted());
}

std::string worldMapFile(int map) {
    return Utils::stringWithFormat("environment_%d.tmx", map);
}

/// Forgets the pictures of earlier zones, stories and monsters. The world map's stay: the player is soon back there.
void releaseUnusedTextures() {
    TextureCache* textures = TextureCache::getInstance();
    // These handles live until the function returns, and so hold the world map's textures while
    // removeUnusedTextures looks for those that nobody uses.
    std::vector<Handle<Texture>> kept;
    for (int map = 0; map < WORLD_MAP_COUNT; ++map) {
        for (const std::string& path : ZVTMXLayerImageStripper(WORLD_FOLDER + worldMapFile(map)).getImagePaths()) {
            kept.emplace_back(textures->getTextureForKey(path));
        }
    }
    textures->removeUnusedTextures();
}

} // namespace

LayerManager::DownloadOffer::DownloadOffer(int zone, const std::string& tower, const char* headerKey)
    : header(headerKey ? ZVApp::stringForKey(headerKey) : "") {
    // Done in the body, when lastBundleKey has been constructed whatever the order of declaration,
    // because the call is handed that member as well.
    keys = ZVApp::getRequiredAssetDownloadKeys(zone, tower, lastBundleKey);
}

// False means that the change now waits in the queue and the download popup has been requested;
// the caller must not carry out the change itself.
bool LayerManager::canLoadBundles(ZVLayerType type, ZVLayerType prevType, ZVLayerStackTransition transition) {
    // With no layer on the stack yet this is the first screen after launch, which has its own
    // rules for what to offer.
    const bool first = isTopLayer(ZVLayerType::None);
    const bool fromAccount = prevType == ZVLayerType::Account || isTopLayer(ZVLayerType::Account);
    const DownloadOffer offer = first ? offerForFirstScreen(type) : offerForNextScreen(type, fromAccount);
    if (first || fromAccount) {
        refreshIdCache();
    }
    ZVAssetManager* assets = ZVApp::getAssetManager();
    // These checks belong to leaving the zone map and run whether or not there is anything to
    // download.
    if (isTopLayer(ZVLayerType::ZoneMap)) {
        assets->verifyAllAssets(false);
        if (type == ZVLayerType::WorldMap) {
            assets->checkTimestamps(false);
        }
    }
    if (offer.keys.empty()) {
        return true;
    }

    // Holds back screen changes until contentDownloaderClosed sets the flag again. The type is
    // remembered so that abandonHeldChange can find the queued entry if the download is declined.
    m_canTransition = false;
    m_typeHeldForDownload = type;
    queueLayer(type, prevType == ZVLayerType::None ? getTopLayerType() : prevType, transition);
    assets->setDownloadInfo(offer.keys, offer.lastBundleKey, offer.header, offer.required);
    // The loading layer would lie over the popup and take its touches.
    hideLoading();
    // Popups are still suppressed on the account screen, and no screen can follow it without this one.
    allowStandardPopups();
    // The callback is what ends the wait, so the popup must really appear. With standard popups
    // suppressed, showPopupNotification would return without showing it and m_canTransition would
    // stay false.
    showPopupNotification(Popup::Type::AssetDownload, [this](int result) { contentDownloaderClosed(result); });
    return false;
}

LayerManager::DownloadOffer LayerManager::offerForFirstScreen(ZVLayerType type) {
    PlayerData* player = ZVApp::playerData();
    const int highest = player->getHighestZoneCompleted();
    if (type == ZVLayerType::ZoneMap && player->getCurrentZone() != ProgressData::NO_ZONE) {
        // Bundles up to the highest completed zone are asked for first. With zone 11 completed and
        // zone 12 current, the offer is for 11 if that yields keys, and otherwise for 12, without
        // a header.
        const DownloadOffer updates(highest, "", UPDATES_HEADER);
        return updates.keys.empty() ? DownloadOffer(furthestZone(), "", nullptr) : updates;
    }
    if (type == ZVLayerType::Tower && !player->getCurrentTower().empty()) {
        return {highest, player->getCurrentTower(), UPDATES_HEADER};
    }
    if (type == ZVLayerType::WorldMap) {
        return {highest, "", UPDATES_HEADER};
    }
    // An offer without keys lets canLoadBundles return true.
    return {};
}

LayerManager::DownloadOffer LayerManager::offerForNextScreen(ZVLayerType type, bool fromAccount) {
    PlayerData* player = ZVApp::playerData();
    // Coming from the account screen, the player's progress may belong to another account, so the
    // furthest zone and the current tower are asked for together.
    if (fromAccount && (type == ZVLayerType::ZoneMap || type == ZVLayerType::Tower)) {
        return {furthestZone(), player->getCurrentTower(), nullptr};
    }
    if (type == ZVLayerType::WorldMap) {
        return {player->getHighestZoneCompleted(), "", UPDATES_HEADER};
    }
    if (type == ZVLayerType::Shop) {
        DownloadOffer offer(player->getHighestZoneCompleted(), "", SHOP_HEADER);
        // The shop is the one screen here whose offer is marked as not required.
        offer.required = false;
        return offer;
    }
    return {};
}

// A result of 1 or more counts as a finished download; 0 and negative values drop the change that
// was waiting for it.
void LayerManager::contentDownloaderClosed(int result) {
    m_canTransition = true;
    if (result < 1) {
        abandonHeldChange();
        return;
    }
    PlayerData* player = ZVApp::playerData();
    // Zone data and equipped items are reloaded before the queued screen opens, so that it is
    // built from the new content.
    player->reloadZoneData();
    player->getItemInventory()->reloadEquipped();
    runQueuedLayer();
}

void LayerManager::abandonHeldChange() {
    // Removes the first entry of the held type; other queued changes stay and may run next.
    const auto held = std::ranges::find(m_queue, m_typeHeldForDownload, &TransitionData::type);
    if (held != m_queue.end()) {
        m_queue.erase(held);
    }
    ZVLayer* top = peekTopLayer();
    // If another queued change has run, the old screen is not staying, and the steps below, meant
    // for a screen that stays, are left out.
    if (runQueuedLayer() || !top) {
        return;
    }
    // The change opened a new session, which the screen that stays must join.
    top->resynchronizeCallables();
    if (m_hud) {
        m_hud->resynchronizeCallables();
    }
    resyncGlobalCallables();
    // The flag is cleared as it is read, so a skipped resume is made up for once.
    if (std::exchange(m_resumeSkipped, false)) {
        resumeEnteredLayer(top);
    }
}

// Returns true when no new texture load had to be started. Otherwise the change is queued, and the
// last load to finish runs it.
bool LayerManager::canLoadLayer(ZVLayerType type, ZVLayerType prevType) {
    int started = 0;
    if (type == ZVLayerType::ZoneMap) {
        started =
            verifyTextures("maps/zones/", Utils::stringWithFormat("zone%d.tmx", ZVApp::playerData()->getCurrentZone()));
        if (started > 0) {
            releaseUnusedTextures();
        }
    } else if (type == ZVLayerType::WorldMap) {
        for (int map = 0; map < WORLD_MAP_COUNT; ++map) {
            started += verifyTextures(WORLD_FOLDER, worldMapFile(map));
        }
    }
    if (started == 0) {
        return true;
    }
    // The loads of an earlier check may still be under way, and will report too.
    m_pendingTextures += started;
    // The total restarts from what is still outstanding: 2 loads left from before plus 3 new ones
    // give 5 of 5, and the progress shown begins at 0 again.
    m_totalTextures = m_pendingTextures;
    queueLayer(type, prevType, ZVLayerStackTransition::Push);
    return false;
}

// Returns the number of loads started, which leaves out textures already cached and those known to
// be unloadable.
int LayerManager::verifyTextures(const std::string& folder, const std::string& file) {
    TextureCache* textures = TextureCache::getInstance();
    int started = 0;
    for (const std::string& path : ZVTMXLayerImageStripper(folder + file).getImagePaths()) {
        const std::size_t folderStart = path.find(folder);
        // Cuts off whatever precedes the folder: with "maps/zones/", a path "x/maps/zones/a.png"
        // becomes "maps/zones/a.png". A path without the folder is used whole.
        const std::string key = folderStart == std::string::npos ? path : path.substr(folderStart);
        if (!textures->getTextureForKey(key) && !m_unloadableTextures.contains(key)) {
            ++started;
            textures->addImageAsync(key, [this, key](Texture* texture) { textureLoadedAsync(texture, key); });
        }
    }
    return started;
}

void LayerManager::textureLoadedAsync(Texture* texture, const std::string& key) {
    // A failed load is counted as done too, or the queued change would wait for ever.
    --m_pendingTextures;
    if (!texture) {
        // Or the queued change would ask for it again, for ever.
        m_unloadableTextures.insert(key);
    } else if (std::find(m_retainedTextures.begin(), m_retainedTextures.end(), texture) == m_retainedTextures.end()) {
        m_retainedTextures.emplace_back(texture);
    }
    showTextureProgress();
    if (m_pendingTextures == 0) {
        runQueuedLayer();
    }
}
