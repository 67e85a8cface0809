#include "drive/Gallery.h"
#include "java/Bridge.h"
#include "server/assets/ZVAssetManager.h"
#include "server/assets/ZVAssetSynchronizer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

namespace drive {
namespace {

constexpr long long TOTAL_BYTES = 8'600'000;
constexpr int FILE_COUNT = 64;

// The real sync would be over before the popup has come in, so its reports are made here.
ZVAssetSynchronizer& showHalfDone(Session& game, const std::string& bundle, const std::string& header = "") {
    java::remove(java::Side::Host, desktop::ACTIVITY, "startSync");
    ZVApp::getAssetManager()->setDownloadInfo({bundle}, bundle, header, false);
    ZVApp::layerManager()->showPopupNotification(Popup::Type::AssetDownload);
    game.until("m_loadingContainer");

    ZVAssetSynchronizer& sync = *ZVAssetSynchronizer::getInstance();
    sync.onStateChanged(ZVAsset::State::Downloading);
    sync.onProgress(TOTAL_BYTES / 2, TOTAL_BYTES, FILE_COUNT / 2, FILE_COUNT);
    return sync;
}

const Registered<Exhibit> exhibits[] = {
    // With the host's sync taken away, neither the download nor a retry would ever end.
    staged({"download/fire", [](Session& game) { showHalfDone(game, "fire"); }}),
    staged({"download/failed",
            [](Session& game) { showHalfDone(game, "chaos").onError(ZVAsset::ErrorCode::Unavailable, 0); }}),
    // As a player meets it when the tower's content has come: the counts went with the check of the files.
    staged({"download/done",
            [](Session& game) {
                ZVAssetSynchronizer& sync =
                    showHalfDone(game, "forest", ZVApp::stringForKey("download_header_generic_updates"));
                sync.onStateChanged(ZVAsset::State::Validating);
                sync.onStateChanged(ZVAsset::State::Complete);
            }}),
};

} // namespace
} // namespace drive
