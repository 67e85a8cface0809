#include "server/assets/ZVAssetLoaderDelegate.h"

using ZVAsset::notify;

ZVAssetLoaderDelegate::ZVAssetLoaderDelegate(ZVAsset::LoadErrorCallback onError,
                                             ZVAsset::LoadProgressCallback onProgress, ZVAsset::LoadCallback onUnzip,
                                             ZVAsset::LoadCallback onSuccess)
    : m_onError(std::move(onError)), m_onProgress(std::move(onProgress)), m_onUnzip(std::move(onUnzip)),
      m_onSuccess(std::move(onSuccess)) {}

void ZVAssetLoaderDelegate::onError(ZVAsset::ErrorCode code) const {
    notify(m_onError, code);
}

void ZVAssetLoaderDelegate::onProgress(double receivedBytes, double totalBytes) const {
    notify(m_onProgress, receivedBytes, totalBytes);
}

void ZVAssetLoaderDelegate::onUnzip() const {
    notify(m_onUnzip);
}

void ZVAssetLoaderDelegate::onSuccess() const {
    notify(m_onSuccess);
}

void ZVAssetLoaderDelegate::invalidateCallbacks(bool error, bool progress, bool unzip, bool success) {
    if (error) {
        m_onError = nullptr;
    }
    if (progress) {
        m_onProgress = nullptr;
    }
    if (unzip) {
        m_onUnzip = nullptr;
    }
    if (success) {
        m_onSuccess = nullptr;
    }
}
