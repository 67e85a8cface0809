/*
 * Changes the sound tables while the library runs, and keeps the counts and name lookups in step
 * with them. postTable queues a command together with its table, and executeTable later applies
 * the oldest table on the sound thread; removeAddTable does its work at once, on the caller's
 * thread.
 */
#include "rurered/api/SoundSystem.h"

#include "system/Report.h"

#include <string>

namespace rurered {

int SoundSystem::postTable(Type type, PendingTable table) {
    const Mutex listLock(m_listLock);
    if (!isRunning())
        return WrongState;
    // Command and table go in under one hold of the list lock, so the sound thread cannot take the
    // command before its table is there, and both keep the same order.
    if (m_commands.push({.type = type})) {
        const Mutex coreLock(m_coreLock);
        m_tableRequests[type] = {table.getRequestId(), TableCommandPosted};
        m_pendingTables.push_back(std::move(table));
    }
    return Ok;
}

int SoundSystem::getTableStatus(Type type, int requestId) {
    const Mutex lock(m_coreLock);
    // A newer request of the same type replaces the older one, whose id then gets
    // TableCommandNone.
    const TableRequest& request = m_tableRequests[type];
    return isRunning() && request.id == requestId ? request.status : TableCommandNone;
}

void SoundSystem::executeTable(Type type) {
    const Mutex nameLock(m_nameLock);
    const Mutex loadLock(m_loadLock);
    const Mutex coreLock(m_coreLock);
    const PendingTable table = std::move(m_pendingTables.front());
    m_pendingTables.pop_front();
    const int error = applyTable(type, table);
    if (error)
        sys::Report::warning("a sound table could not be read: error " + std::to_string(error));
    createNameHashuTable();

    TableRequest& request = m_tableRequests[type];
    // With requests 7 and 8 of one type posted, finishing 7 leaves the status alone and finishing
    // 8 sets TableCommandDone. A failed reload stays at TableCommandPosted, while a failed add or
    // update counts as done.
    if (request.id == table.getRequestId() && !(error && type == Type::ReloadTable))
        request.status = TableCommandDone;
}

int SoundSystem::applyTable(Type type, const PendingTable& table) {
    if (type == Type::AddTable)
        return m_core->addTable(table.getInfo(), table.getCallbacks());
    // An update passes no callbacks on, so those given with it have no effect.
    if (type == Type::UpdateTable)
        return m_core->updateTable(table.getInfo());
    return m_core->reloadTable(table.getInfo(), table.getCallbacks());
}

int SoundSystem::removeAddTable() {
    const Mutex nameLock(m_nameLock);
    const Mutex coreLock(m_coreLock);
    if (!isRunning())
        return WrongState;
    const int result = m_core->removeAddTable();
    createNameHashuTable();
    return result;
}

/// Takes the counts and names from the core, under the name lock and the core lock.
void SoundSystem::createNameHashuTable() {
    // Each lookup is rebuilt from nothing, so names of the previous tables do not linger; a count
    // of 3 enters the names of indices 0, 1 and 2.
    const auto index = [this](Kind kind, int count, const char* (Core::*nameOf)(int) const) {
        m_counts[kind] = count;
        m_names[kind].emplace(count);
        for (int i = 0; i < count; ++i)
            m_names[kind]->setValue((*m_core.*nameOf)(i), i);
    };
    index(Master, m_core->getMasterNum(), &Core::getMasterName);
    index(Category, m_core->getCategoryNum(), &Core::getCategoryName);
    index(Label, m_core->getLabelNum(), &Core::getLabelName);
    index(Stage, m_core->getStageNum(), &Core::getStageName);
}

int SoundSystem::findIndex(Kind kind, const char* name) {
    const Mutex lock(m_nameLock);
    // The name lock alone is enough, so a search need not wait for a core update.
    return name && m_names[kind] ? m_names[kind]->getValue(name) : NoIndex;
}

} // namespace rurered
