#pragma once

#include "drive/Processes.h"
#include "drive/Session.h"

#include <gtest/gtest.h>

/// Boots a game in a process of its own and plays it, so that a test can start the game again on the same data folder.
/// The test itself must not have had a session yet, and sees nothing that `play` changes in memory.
inline void playOnce(const drive::SessionOptions& options, const std::function<void(drive::Session&)>& play) {
    const bool passed = drive::runInOwnProcess([&] {
        drive::Session game(options);
        game.boot();
        play(game);
        return !testing::Test::HasFailure();
    });
    EXPECT_TRUE(passed) << "a run of the game failed, as printed above";
}
