#pragma once

#include <cstdint>

namespace engine {

/// Which clock moves an object's actions and timers. The host's overlay keeps going while the game is stopped.
enum class Stage : std::uint8_t { None, Game, Overlay };

/// Seconds by which a wait may fall short and still be over: sixty float sixtieths are not quite a second.
inline constexpr float TIME_TOLERANCE = 1e-5f;

} // namespace engine
