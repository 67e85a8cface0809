#include "system/Memory.h"

#include <malloc.h>

#include <mutex>

namespace sys {

void Memory::giveBackFreed() {
    // The C library sets its allocator up at its first use, which two threads must not make at once: each would take
    // the allocator's first arena as its own, counted once, and the second to end would stop the program. A program
    // whose memory comes from elsewhere, as under the address sanitizer, makes that first use here.
    static std::once_flag setUp;
    bool trimmed = false;
    std::call_once(setUp, [&trimmed] {
        malloc_trim(0);
        trimmed = true;
    });
    if (!trimmed)
        malloc_trim(0);
}

} // namespace sys
