#pragma once

/// Plays rewarded videos.
class VungleManager {
public:
    static void adsDone(bool watched);
};
