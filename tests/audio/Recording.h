#pragma once

#include "audio/Player.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

/// A sine wave, the same on every channel.
inline std::vector<std::int16_t> makeTone(double hertz, int frames, audio::Format format, double amplitude) {
    std::vector<std::int16_t> pcm;
    for (int frame = 0; frame < frames; ++frame) {
        const double sample = amplitude * std::sin(2 * std::numbers::pi * hertz * frame / format.sampleRate);
        pcm.insert(pcm.end(), format.channels, static_cast<std::int16_t>(std::lround(sample)));
    }
    return pcm;
}

/// A stretch of the mix, and what can be heard in it.
struct Recording {
    enum Channel { Left, Right };

    std::vector<std::int16_t> samples;

    std::size_t frames() const { return samples.size() / audio::MixChannels; }
    int at(std::size_t frame, Channel channel = Left) const { return samples[frame * audio::MixChannels + channel]; }

    /// The amplitude of one frequency.
    double amplitudeAt(double hertz, Channel channel = Left) const {
        double real = 0;
        double imaginary = 0;
        for (std::size_t frame = 0; frame < frames(); ++frame) {
            const double angle = 2 * std::numbers::pi * hertz * static_cast<double>(frame) / audio::MixRate;
            real += at(frame, channel) * std::cos(angle);
            imaginary += at(frame, channel) * std::sin(angle);
        }
        return 2 * std::hypot(real, imaginary) / static_cast<double>(frames());
    }

    /// A click shows as a step larger than the wave's own.
    int largestStep() const {
        int largest = 0;
        for (std::size_t frame = 1; frame < frames(); ++frame)
            largest = std::max(largest, std::abs(at(frame) - at(frame - 1)));
        return largest;
    }

    bool isSilent() const { return samples == std::vector<std::int16_t>(samples.size()); }
};
