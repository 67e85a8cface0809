/*
 * Turns the bytes of an effect file into emitter settings, and samples their curves. The reader
 * goes through the bytes once, front to back, and remembers any fault, so most reads need no check
 * of their own and parse decides at the end. The order of the reads is the file format: moving one
 * shifts all that follow.
 */
#include "particles/EffectDefinition.h"

#include <algorithm>
#include <cstring>

namespace particles {
namespace {

constexpr std::string_view MAGIC = "ZPS1";
/// No authored number comes near this; it keeps the simulation's arithmetic finite.
constexpr float LARGEST_NUMBER = 1e5f;

// Bits that combine: 5 means OUTWARD and ALIGNED. Other bits are ignored.
enum Flag : std::uint32_t { OUTWARD = 1, FOLLOWS = 2, ALIGNED = 4 };

/// Reads little-endian fields. After the first fault it gives zeros and stays failed.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_rest(bytes) {}

    bool isGood() const { return m_good; }
    bool isAtEnd() const { return m_rest.empty(); }
    void require(bool condition) { m_good = m_good && condition; }

    std::string_view bytes(std::size_t count) {
        require(count <= m_rest.size());
        // A length beyond the end takes nothing, so a false count of 1000 with 10 bytes left
        // copies no text.
        const std::string_view taken = m_rest.substr(0, m_good ? count : 0);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    std::uint32_t integer() { return scalar<std::uint32_t>(); }
    std::string text() { return std::string(bytes(integer())); }

    float number() {
        const float value = scalar<float>();
        // NaN fails this comparison too, so it is refused like infinity.
        require(std::abs(value) <= LARGEST_NUMBER);
        return value;
    }

    Curve curve() {
        Curve curve;
        // The count is not used to reserve memory, and the loop stops at the first fault, so a
        // huge count ends when the bytes do.
        for (std::uint32_t left = integer(); left > 0 && m_good; --left) {
            curve.keys.push_back(number());
        }
        // Curve::at needs at least one key, as its size() - 1 would wrap round on an empty curve.
        require(!curve.keys.empty());
        return curve;
    }

private:
    template <class T>
    T scalar() {
        T value{};
        if (const std::string_view field = bytes(sizeof value); m_good) {
            // Copied because a field may start at any address, aligned or not.
            std::memcpy(&value, field.data(), sizeof value);
        }
        return value;
    }

    std::string_view m_rest;
    bool m_good = true;
};

EmitterDefinition readEmitter(Reader& reader) {
    EmitterDefinition emitter;
    emitter.frame = reader.text();
    emitter.shape = static_cast<EmitterDefinition::Shape>(reader.integer());
    const std::uint32_t flags = reader.integer();
    emitter.outward = flags & OUTWARD;
    emitter.follows = flags & FOLLOWS;
    emitter.aligned = flags & ALIGNED;
    for (float* number :
         {&emitter.delay, &emitter.duration, &emitter.rate, &emitter.burst, &emitter.period, &emitter.offset.x,
          &emitter.offset.y, &emitter.extent.x, &emitter.extent.y, &emitter.gravity.x, &emitter.gravity.y,
          &emitter.drag, &emitter.swirl, &emitter.aspect, &emitter.additive}) {
        *number = reader.number();
    }
    // Braces evaluate from left to right, so the least value is read before the greatest.
    for (Range* range :
         {&emitter.life, &emitter.speed, &emitter.direction, &emitter.size, &emitter.rotation, &emitter.spin}) {
        *range = {reader.number(), reader.number()};
    }
    for (Curve* curve : {&emitter.growth, &emitter.alpha, &emitter.red, &emitter.green, &emitter.blue}) {
        *curve = reader.curve();
    }
    reader.require(emitter.shape <= EmitterDefinition::Shape::Ring);
    reader.require(std::min({emitter.rate, emitter.burst, emitter.period, emitter.drag}) >= 0);
    // Both ends are checked because nothing here requires least to be the smaller.
    reader.require(emitter.life.least > 0 && emitter.life.greatest > 0);
    return emitter;
}

} // namespace

float Curve::at(float age) const {
    // With keys 0, 1, 0 and age 0.75 the place is 1.5, halfway between the second and third keys,
    // which gives 0.5. At age 1 the next index is held at the last key.
    const float place = std::clamp(age, 0.f, 1.f) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return std::lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

std::optional<EffectDefinition> EffectDefinition::parse(std::string_view bytes) {
    Reader reader(bytes);
    reader.require(reader.bytes(MAGIC.size()) == MAGIC);
    EffectDefinition effect{reader.text(), {}};
    for (std::uint32_t left = reader.integer(); left > 0 && reader.isGood(); --left) {
        effect.emitters.push_back(readEmitter(reader));
    }
    // Bytes left over are a fault too.
    if (!reader.isGood() || !reader.isAtEnd()) {
        return std::nullopt;
    }
    return effect;
}

} // namespace particles
