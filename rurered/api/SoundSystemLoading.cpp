#include "rurered/api/SoundSystem.h"

#include <algorithm>

namespace rurered {

// A label moves from a pending count to the queue and on to the loads in flight. It is always counted at its next
// station before it leaves the last, and the stations are read in that order, so a poll never misses it.
int SoundSystem::getLoadWaitLabelNum() const {
    int waiting = 0;
    for (const auto& pending : m_pendingLoads)
        waiting += pending;
    waiting += m_queuedLoads;
    return std::max(waiting, m_loadsInFlight.load());
}

std::atomic<int>& SoundSystem::pendingLoadsOf(Type type) {
    return m_pendingLoads[static_cast<int>(type) - static_cast<int>(Type::LoadStage)];
}

std::vector<int> SoundSystem::selectLabels(const Core& core, Type type, int index) {
    if (type == Type::LoadStage)
        return core.getStageInfo(index) ? core.getStageInfo(index)->labels : std::vector<int>();
    std::vector<int> labels;
    for (int label = 0; label < core.getLabelNum(); ++label) {
        if (type == Type::LoadAll || (type == Type::LoadTable && core.getLabelTableId(label) == index) ||
            (type == Type::LoadStreams && core.getLabelLoadType(label) == LoadStream) ||
            (type == Type::LoadStatics && core.getLabelLoadType(label) == LoadStaticMemory))
            labels.push_back(label);
    }
    return labels;
}

int SoundSystem::loadLabel(int label) {
    const Mutex lock(m_loadLock);
    if (!isRunning())
        return WrongState;
    return queueLabel(label) ? Ok : LoadQueueFull;
}

int SoundSystem::postLoad(Type type, int index) {
    const Mutex listLock(m_listLock);
    const Mutex loadLock(m_loadLock);
    const Mutex coreLock(m_coreLock);
    if (!isRunning())
        return WrongState;
    if (type == Type::LoadStage && !m_core->getStageInfo(index))
        return NotFound;
    if (m_commands.push({.type = type, .index = index})) {
        pendingLoadsOf(type) = static_cast<int>(selectLabels(*m_core, type, index).size());
        m_alarm.ring();
    }
    return Ok;
}

void SoundSystem::executeLoad(const Command& command) {
    const Mutex loadLock(m_loadLock);
    const Mutex coreLock(m_coreLock);
    for (const int label : selectLabels(*m_core, command.type, command.index))
        queueLabel(label);
    pendingLoadsOf(command.type) = 0;
}

bool SoundSystem::queueLabel(int label) {
    if (m_queuedLoads >= getCount(Label))
        return false;
    m_loadQueue.push_back(label);
    ++m_queuedLoads;
    m_alarm.ring();
    return true;
}

void SoundSystem::LoadLabelExec() {
    if (m_queuedLoads == 0)
        return;
    const Mutex loadLock(m_loadLock);
    const Mutex coreLock(m_coreLock);
    while (!m_loadQueue.empty() && m_loadsInFlight < m_maxLoading) {
        bool alreadyLoaded = false;
        if (m_core->loadLabel(m_loadQueue.front(), LoadLabelFinish, alreadyLoaded) == Ok && !alreadyLoaded)
            ++m_loadsInFlight;
        m_loadQueue.pop_front();
        --m_queuedLoads;
    }
}

void SoundSystem::LoadLabelFinish(int audioId, int error) {
    SoundSystem& self = get();
    const Mutex lock(self.m_coreLock);
    self.m_core->loadLabelFinishCallback(audioId, error);
    --self.m_loadsInFlight;
    // Waiting out a whole cycle between batches would make start-up several times longer.
    if (self.m_queuedLoads > 0)
        self.m_alarm.ring();
}

} // namespace rurered
