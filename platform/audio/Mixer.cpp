#include "audio/Mixer.h"

#include <algorithm>
#include <limits>

namespace audio {
namespace {

constexpr int LowestSampleRate = 1000;
constexpr int HighestSampleRate = 192000;

bool isPlayable(Format format) {
    return format.channels >= 1 && format.channels <= MixChannels && format.sampleRate >= LowestSampleRate &&
           format.sampleRate <= HighestSampleRate;
}

std::int16_t saturate(float sample) {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(std::clamp<float>(sample, Limits::min(), Limits::max()));
}

} // namespace

std::shared_ptr<Player> Mixer::createPlayer(Format format, std::size_t queueLength, Player::Callbacks callbacks) {
    if (!isPlayable(format) || queueLength == 0) {
        return nullptr;
    }
    auto player = std::make_shared<Player>(format, queueLength, std::move(callbacks));
    const std::lock_guard lock(m_lock);
    std::erase_if(m_players, [](const auto& known) { return known.expired(); });
    m_players.push_back(player);

    // The caller's pointer has a count of its own: dropping it closes the player at once, even though a mix in
    // progress keeps the object alive a little longer.
    return {player.get(), [player](Player*) { player->close(); }};
}

void Mixer::mix(std::span<std::int16_t> out) {
    collectPlayers();
    m_sum.assign(out.size(), 0.0f);
    for (const auto& player : m_mixing) {
        player->mixInto(m_sum);
    }
    m_mixing.clear();
    std::transform(m_sum.begin(), m_sum.end(), out.begin(), saturate);
}

void Mixer::collectPlayers() {
    const std::lock_guard lock(m_lock);
    for (const auto& known : m_players) {
        if (auto player = known.lock()) {
            m_mixing.push_back(std::move(player));
        }
    }
}

} // namespace audio
