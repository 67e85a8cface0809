#pragma once

namespace sys {

class Memory {
public:
    /// Gives what the threads' allocators keep of freed memory back to the system. Safe from any thread at once.
    static void giveBackFreed();
};

} // namespace sys
