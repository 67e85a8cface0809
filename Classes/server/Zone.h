#pragma once

#include "server/API.h"

#include <vector>

namespace ServerAPI {

/// Zone scores, and how far friends have come.
class Zone : public API {
public:
    struct ZoneScore {
        std::string zoneId;
        int points = 0;
        int starCount = 0;
    };

    struct PlayerZoneId {
        std::string zvkId;
        std::string facebookId;
        std::string zoneId;
    };

    struct RankScore {
        std::string zvkId;
        std::string fbId;
        int points = 0;
        int stars = 0;
    };

    std::vector<PlayerZoneId> getFurthestForFacebookIds(const std::vector<std::string>& facebookIds);
    void getFurthestForFacebookIdsAsync(const std::vector<std::string>& facebookIds,
                                        std::function<void(std::vector<PlayerZoneId>)> callback);

    bool saveScore(const ZoneScore& score);
    void saveScoreAsync(const ZoneScore& score);
    /// A thread's entry point; it takes over a ZoneScore on the heap.
    static void* saveScoreThread(void* score);

    /// An empty list of ids is answered at once, without the server.
    std::vector<RankScore> getRankedScoreData(int zoneId, const std::vector<std::string>& facebookIds);
    /// The int is Error::None or Error::Transport.
    void getRankedScoreDataAsync(int zoneId, const std::vector<std::string>& facebookIds,
                                 std::function<void(std::vector<RankScore>, int)> callback);
};

} // namespace ServerAPI
