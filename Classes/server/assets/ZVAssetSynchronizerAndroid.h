#pragma once

#include "server/assets/ZVAssetSynchronizer.h"

/// The synchronizer that works through the activity.
class ZVAssetSynchronizerAndroid : public ZVAssetSynchronizer {
public:
    void cancel() override;

private:
    bool init() override;
    bool doRemoveTimestamp(const std::string& key) override;
    void doStart(const std::vector<std::string>& keys) override;
    void doEnd() override;
    void doVerify() override;

    void verifyAsync(const std::string& manifestNames);
    bool isComplete(const std::string& manifestPath) const;
    std::string contentPath(const std::string& name) const;

    std::string m_contentFolder;
};
