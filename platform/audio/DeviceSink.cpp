/*
 * Plays sound through SDL's default audio device. openDeviceSink returns a sink only once the
 * device is running; otherwise it reports the reason and returns null, and the half-opened sink
 * cleans up after itself. From then on SDL calls fill on its own audio thread, which has the
 * source write straight into SDL's buffer.
 */
#include "audio/Player.h"
#include "audio/Sink.h"
#include "system/Report.h"

#include <SDL.h>
#include <dlfcn.h>
#include <string>

namespace audio {
namespace {

/// On a machine with no sound card ALSA prints a screenful of its own, which would bury our one warning.
void quietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Quiet {
        static void ignore(const char*, int, const char*, int, const char*, ...) {}
    };
    // Looking the function up at run time avoids linking against ALSA; where it is not found,
    // nothing is done.
    if (void* const setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(Quiet::ignore);
    }
}

class DeviceSink : public Sink {
public:
    explicit DeviceSink(Source source) : m_source(std::move(source)) {}

    // The device is closed first, which ends the callbacks before m_source is destroyed. Both
    // checks are needed because open can fail halfway.
    ~DeviceSink() override {
        if (m_device != 0) {
            SDL_CloseAudioDevice(m_device);
        }
        if (m_initialised) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool open() {
        quietenAlsa();
        m_initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!m_initialised) {
            return false;
        }

        SDL_AudioSpec wanted{};
        wanted.freq = MixRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = MixChannels;
        wanted.samples = BlockFrames;
        wanted.callback = fill;
        wanted.userdata = this;
        // The final 0 allows no changes to the format, so SDL converts for the hardware and fill
        // can count on the requested layout.
        m_device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
        if (m_device == 0) {
            return false;
        }
        // SDL opens devices paused, and the callback is not asked for sound until this.
        SDL_PauseAudioDevice(m_device, SDL_FALSE);
        return true;
    }

private:
    static void fill(void* sink, Uint8* stream, int bytes) {
        auto* const samples = reinterpret_cast<std::int16_t*>(stream);
        // SDL counts bytes and the source counts samples: 4096 bytes are 2048 samples, or 1024
        // stereo frames.
        static_cast<DeviceSink*>(sink)->m_source({samples, bytes / sizeof(std::int16_t)});
    }

    Source m_source;
    bool m_initialised = false;
    SDL_AudioDeviceID m_device = 0;
};

} // namespace

std::unique_ptr<Sink> openDeviceSink(Sink::Source source) {
    auto sink = std::make_unique<DeviceSink>(std::move(source));
    if (!sink->open()) {
        sys::Report::advise(std::string("no audio device, so there will be no sound: ") + SDL_GetError());
        return nullptr;
    }
    return sink;
}

} // namespace audio
