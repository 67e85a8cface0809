#pragma once

#include <cstdint>

namespace rurered {

/// Voices, ports and instance slots are reused, so each is named by its index and a serial number together:
/// a name that is out of date no longer matches.
class HandleSerial {
public:
    static constexpr int Bits = 16;

    /// Never 0, which means "none".
    std::uint32_t nextHandle(int index) {
        if (++m_serial == 0)
            m_serial = 1;
        return static_cast<std::uint32_t>(index) << Bits | m_serial;
    }

    static int indexOf(std::uint64_t handle) { return static_cast<std::uint16_t>(handle >> Bits); }

private:
    std::uint16_t m_serial = 0;
};

} // namespace rurered
