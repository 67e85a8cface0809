#pragma once

#include "desktop/PixelSize.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace drive {

/// Who is signed in when the game starts.
enum class Profile {
    /// Whoever the data folder holds; in a new one, nobody.
    None,
    /// A guest at the start of the tutorial.
    NewGuest,
    /// A guest on the world map, just past the tutorial.
    Early,
    /// In the second world, with the tutorial's gear, every spell, and some coins and gems.
    Middle,
    /// In the last world, rich, and with every bundle downloaded.
    Late,
};

struct SessionOptions {
    /// Only made in a data folder that has no account yet.
    Profile profile = Profile::None;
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
    /// Whether the daily bonus and its like greet a ready-made profile on its first world map.
    bool promotions = false;
};

} // namespace drive
