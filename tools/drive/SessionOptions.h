#pragma once

#include "desktop/PixelSize.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace drive {

struct SessionOptions {
    /// Empty gives a new folder that goes away with the session.
    std::string dataFolder;
    std::uint64_t seed = 1;
    /// 640x960 when not given.
    std::optional<desktop::PixelSize> size;
    /// Empty starts a server in the data folder.
    std::string serverUrl;
    std::string serverCertificate;
    /// By default a new data folder starts at a fixed date, and a used one where its last session ended.
    std::optional<std::time_t> startTime;
    /// Off, missing content is only a warning.
    bool failOnMissing = true;
};

} // namespace drive
