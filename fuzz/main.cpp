#include "fuzz/Readers.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {
fuzz::Reader g_reader;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("ZAVRELIK_READER");
    const auto reader = fuzz::readers().find(name ? name : "");
    if (reader == fuzz::readers().end()) {
        std::cerr << "Set ZAVRELIK_READER to one of:";
        for (const auto& [known, setUp] : fuzz::readers())
            std::cerr << ' ' << known;
        std::cerr << '\n';
        std::exit(EXIT_FAILURE);
    }
    g_reader = reader->second();
    // The game's threads are still running when the fuzzer is done; a finding ends the process another way.
    std::atexit([] { std::_Exit(EXIT_SUCCESS); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_reader(std::string(data, data + size));
    return 0;
}
