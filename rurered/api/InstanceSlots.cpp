/*
 * Hands out sound handles from a fixed set of slots, whose indices move between a free and a used
 * list. Splicing moves the list nodes themselves, so neither direction allocates.
 */
#include "rurered/api/InstanceSlots.h"

#include "rurered/core/SoundManager.h"

namespace rurered {

void InstanceSlots::reset() {
    m_slots = {};
    m_used.clear();
    m_free.clear();
    for (int index = 0; index < Count; ++index)
        m_free.push_back(index);
}

int InstanceSlots::take(const rurered_private::SoundManager& core) {
    // The sound thread sweeps once a cycle; this extra sweep finds sounds that have ended since.
    if (m_free.empty())
        OrderInterimDict(core);
    if (m_free.empty())
        return 0;
    const int index = m_free.front();
    m_used.splice(m_used.end(), m_free, m_free.begin());
    m_slots[index] = {.handle = static_cast<int>(m_serial.nextHandle(index)), .pending = true};
    return m_slots[index].handle;
}

InstanceSlots::Slot* InstanceSlots::find(int handle) {
    const int index = HandleSerial::indexOf(handle);
    return handle != 0 && index < Count && m_slots[index].handle == handle ? &m_slots[index] : nullptr;
}

void InstanceSlots::OrderInterimDict(const rurered_private::SoundManager& core) {
    for (auto next = m_used.begin(); next != m_used.end();) {
        // The iterator steps on before the splice, which would otherwise carry it over into
        // m_free.
        const auto place = next++;
        const Slot& slot = m_slots[*place];
        const int status = core.getInstanceStatus(slot.instance);
        // A pending slot has no instance yet and could look ended, so it is kept until its Play
        // command has run.
        if (!slot.pending && (status == InstanceNone || status == InstanceStopped))
            m_free.splice(m_free.begin(), m_used, place);
    }
}

} // namespace rurered
