#pragma once

#include <cstdint>

namespace sys {

/// The one source of seeds for the generators of play. Never use it for tokens, keys or salts: a driver can make it
/// repeat. Safe from any thread, but only draws from a single thread repeat in order.
class Chance {
public:
    static std::uint32_t nextSeed();

    /// Makes every following seed a function of this one.
    static void repeatFrom(std::uint64_t seed);
};

} // namespace sys
