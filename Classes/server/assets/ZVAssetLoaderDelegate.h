#pragma once

#include "server/assets/ZVAsset.h"

/// The callbacks of one archive download. Engine thread only.
class ZVAssetLoaderDelegate {
public:
    ZVAssetLoaderDelegate(ZVAsset::LoadErrorCallback onError, ZVAsset::LoadProgressCallback onProgress,
                          ZVAsset::LoadCallback onUnzip, ZVAsset::LoadCallback onSuccess);

    void onError(ZVAsset::ErrorCode code) const;
    void onProgress(double receivedBytes, double totalBytes) const;
    void onUnzip() const;
    void onSuccess() const;

    void invalidateCallbacks(bool error = true, bool progress = true, bool unzip = true, bool success = true);

private:
    ZVAsset::LoadErrorCallback m_onError;
    ZVAsset::LoadProgressCallback m_onProgress;
    ZVAsset::LoadCallback m_onUnzip;
    ZVAsset::LoadCallback m_onSuccess;
};
