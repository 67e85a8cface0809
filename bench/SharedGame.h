#pragma once

#include "drive/Session.h"

#include <mutex>

/// A game can start only once in a process, so the benchmarks that need one share this: launched, late in the campaign.
inline drive::Session& sharedGame() {
    static drive::Session game({.profile = drive::Profile::Late, .failOnMissing = false});
    static std::once_flag launched;
    std::call_once(launched, &drive::Session::launch, &game);
    return game;
}
