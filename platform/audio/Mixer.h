#pragma once

#include "audio/Player.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace audio {

/// Sums players into 16-bit stereo. Players may come and go on any thread while one thread mixes.
class Mixer {
public:
    /// The player is heard until the last copy of the pointer is dropped, which closes it.
    /// Null for a format that cannot be played.
    std::shared_ptr<Player> createPlayer(Format format, std::size_t queueLength, Player::Callbacks callbacks = {});

    void mix(std::span<std::int16_t> out);

private:
    void collectPlayers();

    std::mutex m_lock;
    std::vector<std::weak_ptr<Player>> m_players;

    std::vector<std::shared_ptr<Player>> m_mixing;
    std::vector<float> m_sum;
};

} // namespace audio
