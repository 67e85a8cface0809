#pragma once

#include "rurered/Handles.h"
#include "rurered/core/SoundPort.h"

#include <array>
#include <list>

namespace rurered_private {
class SoundManager;
}

namespace rurered {

/// A caller gets its handle before the sound thread has started the sound; a slot ties the two together afterwards.
class InstanceSlots {
public:
    static constexpr int Count = 256;

    struct Slot {
        int handle = 0;
        /// 0 while the play is pending, and when it has failed.
        rurered_private::InstanceId instance = 0;
        bool pending = false;
    };

    InstanceSlots() { reset(); }
    void reset();

    /// The handle of a new, pending slot; 0 when all are in use.
    int take(const rurered_private::SoundManager& core);
    /// Null when the handle is not its slot's.
    Slot* find(int handle);
    /// Frees the slots whose sounds have failed or ended.
    void OrderInterimDict(const rurered_private::SoundManager& core);

private:
    std::array<Slot, Count> m_slots;
    std::list<int> m_free;
    std::list<int> m_used;
    HandleSerial m_serial;
};

} // namespace rurered
