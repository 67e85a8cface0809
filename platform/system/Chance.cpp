/*
 * Draws seeds from one generator, made at first use; a mutex guards each use of it, as the
 * generator itself has no locking.
 */
#include "system/Chance.h"

#include <mutex>
#include <random>

namespace sys {
namespace {

std::mutex g_mutex;

std::mt19937_64& source() {
    static std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq entropy{device(), device(), device(), device()};
        return std::mt19937_64(entropy);
    }();
    return generator;
}

} // namespace

std::uint32_t Chance::nextSeed() {
    const std::lock_guard lock(g_mutex);
    // Only the low 32 bits are kept.
    return static_cast<std::uint32_t>(source()());
}

void Chance::repeatFrom(std::uint64_t seed) {
    const std::lock_guard lock(g_mutex);
    source().seed(seed);
}

} // namespace sys
