/*
 * Opens the audio output and builds players on its mixer; start must have succeeded before prepare
 * can give a player.
 */
#include "rurered/device/AudioEngine.h"

#include "audio/Output.h"
#include "rurered/Types.h"
#include "rurered/device/AudioPlayer.h"

#include <system_error>

namespace rurered_sdlib {

AudioEngine::AudioEngine() = default;

// Defined here, where Output is a complete type, since the header merely declares it and
// unique_ptr must delete it.
AudioEngine::~AudioEngine() = default;

int AudioEngine::start() {
    try {
        m_output = std::make_unique<audio::Output>();
    } catch (const std::system_error&) {
        return DeviceFailed;
    }
    return DeviceOk;
}

void AudioEngine::terminate() {
    m_output.reset();
}

std::unique_ptr<AudioPlayer> AudioEngine::prepare(AudioFileReader& reader, int startFrame) {
    auto player = std::make_unique<AudioPlayer>();
    if (!m_output || player->create(m_output->getMixer(), reader, startFrame) != DeviceOk)
        return nullptr;
    return player;
}

} // namespace rurered_sdlib
