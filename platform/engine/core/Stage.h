#pragma once

#include <cstdint>

namespace engine {

/// Which clock moves an object's actions and timers. The host's overlay keeps going while the game is stopped.
enum class Stage : std::uint8_t { None, Game, Overlay };

} // namespace engine
