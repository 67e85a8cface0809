#include "BuildSettings.h"
#include "desktop/Cipher.h"

#include <benchmark/benchmark.h>

namespace {

/// A currency is a few bytes and goes through the cipher on every change; a save is tens of kilobytes.
void cipherRoundTrip(benchmark::State& state) {
    const std::string text(state.range(0), 'x');
    for (auto _ : state) {
        const std::string sealed = desktop::cipher::encrypt(text, settings::CIPHER_KEY);
        benchmark::DoNotOptimize(desktop::cipher::decrypt(sealed, settings::CIPHER_KEY));
    }
}
BENCHMARK(cipherRoundTrip)->Arg(16)->Arg(64 * 1024)->Unit(benchmark::kMicrosecond);

} // namespace
