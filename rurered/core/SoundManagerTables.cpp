/*
 * Sets up the sound core around a table of masters, categories, labels and stages, and lets
 * further tables be added, updated or taken away while it runs. A table is read from a file or
 * from memory into m_table, and copyRecords then renews the working copies in m_masters,
 * m_categories and m_labels, which playing and volume code use. Changes to m_table must be
 * followed by copyRecords, or the copies and the fade lists beside them no longer match it in size
 * and index. The bridge starts last, because its voice count and audio id count come from the
 * table.
 */
#include "rurered/core/SoundManager.h"

#include <algorithm>

namespace rurered_private {

using namespace rurered;

namespace {

constexpr int TableSlotGrowth = 2;
/// A port's index has to fit in an instance id.
constexpr int MaxPorts = 1 << HandleSerial::Bits;

/// Null when the table is missing or damaged.
std::unique_ptr<SoundTable> readTable(const _stRUReredTableInfo_& info) {
    // A path wins over data: the memory block is read only when path is null.
    auto table = std::make_unique<SoundTable>();
    // addTable and updateTable do not check for a source themselves, so this start value is what
    // stands when info has neither path nor data.
    int error = SoundTable::Empty;
    if (info.path)
        error = table->load(info.path, info.tableId);
    else if (info.data)
        error = table->loadData(info.data, info.size, info.tableId);
    // The move is needed, since the conditional would otherwise have to copy the unique_ptr.
    return error ? nullptr : std::move(table);
}

template <typename Records>
const char* nameOf(const Records& records, int index) {
    // The pointer leads into the record's own string, so it is good only until the records are
    // renewed or cleared.
    return isIndexOf(records, index) ? records[index].name.c_str() : nullptr;
}

} // namespace

int SoundManager::start(const TableInfo& info, const Callbacks* callbacks) {
    if (m_started)
        return WrongState;
    // A missing source, NotFound inside initSoundTable, also reaches the caller as TableFailed.
    if (initSoundTable(info, callbacks, true) != Ok)
        return TableFailed;
    // buildState has already set m_started, so a bridge that fails must be followed by end(), or
    // the next start would answer WrongState.
    if (const int error = m_bridge.start(m_portCount, getLabelNum())) {
        end();
        return error;
    }
    // The first update measures its elapsed time from here and not from an older value.
    m_lastUpdateTime = rurered_sdlib::AudioClockMilliseconds();
    return Ok;
}

// Also the way back from a half-finished start. Sounds are unloaded while the bridge and the
// records still exist, and the bridge's own result is ignored, so ending twice still gives Ok.
int SoundManager::end() {
    unloadAll();
    m_bridge.terminate();
    deleteSoundTableInfo();
    m_started = m_running = m_suspended = false;
    return Ok;
}

// The running state is left alone until the new table has been read and checked, so a reload that
// fails keeps the old table in use.
int SoundManager::initSoundTable(const TableInfo& info, const Callbacks* callbacks, bool takePortCount) {
    if (!info.path && !info.data)
        return NotFound;
    auto table = readTable(info);
    if (!table)
        return TableFailed;
    // A reload keeps the old port count, because the bridge was started with that many voices.
    if (takePortCount) {
        // The highest port index is one below the count, so a count of exactly MaxPorts still
        // fits.
        if (table->getPortCount() < 1 || table->getPortCount() > MaxPorts)
            return TableFailed;
        m_portCount = table->getPortCount();
    }
    buildState(std::move(table), info, callbacks);
    return Ok;
}

void SoundManager::buildState(std::unique_ptr<SoundTable> table, const TableInfo& info, const Callbacks* callbacks) {
    unloadAll();
    // With the old copies gone, copyRecords finds nothing to carry over, and fades of the former
    // table do not leak into the new one.
    deleteSoundTableInfo();
    m_table = std::move(table);
    // Labels with another table id count as added ones and are dropped by removeAddTable.
    m_baseTableId = info.tableId;
    takeTableSlot(info, callbacks);
    copyRecords();

    m_serial = {};
    // m_freePorts holds pointers into this vector, so it gets its full size before the loop and
    // must not be resized while they are in use.
    m_ports.resize(m_portCount);
    for (int i = 0; i < m_portCount; ++i) {
        m_ports[i].index = i;
        m_freePorts.push_back(&m_ports[i]);
    }
    m_started = m_running = true;
    m_suspended = m_muted = false;
}

void SoundManager::deleteSoundTableInfo() {
    m_masters.clear();
    m_categories.clear();
    m_labels.clear();
    m_table.reset();
    m_tableSlots.clear();
    m_loaded.clear();
    m_masterFades.clear();
    m_categoryFades.clear();
    m_duckingFades.clear();
    // The port lists hold plain pointers into m_ports, so they are emptied before it.
    m_usedPorts.clear();
    m_freePorts.clear();
    m_ports.clear();

    const Mutex lock(m_memoryLock);
    m_normalMemSize = m_cacheMemSize = 0;
}

void SoundManager::takeTableSlot(const TableInfo& info, const Callbacks* callbacks) {
    const auto freeSlot = std::ranges::find(m_tableSlots, NoIndex, &TableSlot::tableId) - m_tableSlots.begin();
    // When no slot is free, the index found equals the size. With 2 slots taken it is 2, and
    // growing to 4 makes it a valid place to write.
    if (freeSlot == std::ssize(m_tableSlots))
        m_tableSlots.resize(m_tableSlots.size() + TableSlotGrowth);
    m_tableSlots[freeSlot] = {info.tableId, info.rootFolder ? info.rootFolder : "",
                              callbacks ? *callbacks : Callbacks{}};
}

/// Renews the working copies from the table. What the game has faded or ducked stays as it is.
void SoundManager::copyRecords() {
    // Fade and ducking levels are put back by position. This needs the new list to be at least as
    // long as the old one, with the old records still in their places.
    const auto oldMasters = m_masters;
    m_masters.resize(m_table->getMasters().size());
    m_table->copyMaster(m_masters.data(), getMasterNum(), 0);
    for (std::size_t i = 0; i < oldMasters.size(); ++i)
        m_masters[i].fadeVolume = oldMasters[i].fadeVolume;

    const auto oldCategories = m_categories;
    m_categories.resize(m_table->getCategories().size());
    m_table->copyCategory(m_categories.data(), getCategoryNum(), 0);
    for (std::size_t i = 0; i < oldCategories.size(); ++i) {
        m_categories[i].fadeVolume = oldCategories[i].fadeVolume;
        m_categories[i].duckingLevel = oldCategories[i].duckingLevel;
    }

    // Labels carry nothing over here, unlike masters and categories.
    m_labels.resize(m_table->getLabels().size());
    m_table->copyLabel(m_labels.data(), getLabelNum(), 0);

    // Resizing keeps the entries already there, so fades under way go on, and new records get
    // default ones.
    m_loaded.resize(m_labels.size());
    m_masterFades.resize(m_masters.size());
    m_categoryFades.resize(m_categories.size());
    m_duckingFades.resize(m_categories.size());
}

// The added table counts its masters and categories from zero, so links between its records are
// turned into indices of the merged table before they are stored.
int SoundManager::addTable(const TableInfo& info, const Callbacks* callbacks) {
    const auto added = readTable(info);
    if (!added || !m_table)
        return TableFailed;
    takeTableSlot(info, callbacks);

    const auto masters = added->getMasters();
    const auto categories = added->getCategories();
    const auto labels = added->getLabels();
    m_table->addMasterList(masters, m_table->joinMasterList(masters));
    // The join comes first, because index is then the master's place in the merged table. If
    // masters[0].index is 3, a category with masterIndex 0 now gets 3.
    for (_SoundCategory_& category : categories)
        category.masterIndex = masters[category.masterIndex].index;
    m_table->addCategoryList(categories, m_table->joinCategoryList(categories));
    for (Label& label : labels) {
        label.categoryIndex = categories[label.categoryIndex].index;
        // NoIndex marks a label that ducks nothing, and must not be used as a subscript.
        if (label.duckingCategoryIndex != NoIndex)
            label.duckingCategoryIndex = categories[label.duckingCategoryIndex].index;
    }
    m_table->addLabelList(labels);
    m_table->addStageList(added->getStages(), getLabelNum());

    copyRecords();
    // Audio ids run parallel to labels, so the bridge grows by the number of labels added.
    m_bridge.addAudio(static_cast<int>(labels.size()));
    return Ok;
}

int SoundManager::updateTable(const TableInfo& info) {
    const auto update = readTable(info);
    // Checked before the first list is changed, so a failed update leaves m_table whole.
    if (!update || !m_table)
        return TableFailed;
    m_table->updateMasterList(update->getMasters());
    m_table->updateCategoryList(update->getCategories());
    m_table->updateLabelList(update->getLabels());
    m_table->updateStageList(update->getStages());
    copyRecords();
    return Ok;
}

int SoundManager::removeAddTable() {
    if (!m_table)
        return Ok;
    // Ports look up their label in m_labels, so their sounds are stopped and the data unloaded
    // before the labels are removed.
    stopAtOnce([this](const SoundPort& port) { return m_labels[port.label].tableId != m_baseTableId; });
    controllStopInstance();
    for (int label = 0; label < getLabelNum(); ++label) {
        if (m_labels[label].tableId != m_baseTableId)
            unloadLabel(label);
    }
    m_table->removeAddLabel(m_baseTableId);
    for (TableSlot& slot : m_tableSlots) {
        // An emptied slot stays in the vector, so the base table's slot keeps its index.
        if (slot.tableId != m_baseTableId)
            slot = {};
    }
    copyRecords();
    return Ok;
}

int SoundManager::reloadTable(const TableInfo& info, const Callbacks* callbacks) {
    const int result = initSoundTable(info, callbacks, false);
    if (result == Ok)
        m_bridge.resetAudio(getLabelNum());
    return result;
}

int SoundManager::getStageNum() const {
    return m_table ? static_cast<int>(m_table->getStages().size()) : 0;
}

const char* SoundManager::getLabelName(int label) const {
    return nameOf(m_labels, label);
}

const char* SoundManager::getCategoryName(int category) const {
    return nameOf(m_categories, category);
}

const char* SoundManager::getMasterName(int master) const {
    return nameOf(m_masters, master);
}

const char* SoundManager::getStageName(int stage) const {
    // Stages have no working copy and are read from m_table itself, hence the null check.
    return m_table ? nameOf(m_table->getStages(), stage) : nullptr;
}

const _SoundStage_* SoundManager::getStageInfo(int stage) const {
    return m_table ? m_table->getStage(stage) : nullptr;
}

int SoundManager::getLabelLoadType(int label) const {
    return isIndexOf(m_labels, label) ? m_labels[label].loadType : NoIndex;
}

int SoundManager::getLabelTableId(int label) const {
    return isIndexOf(m_labels, label) ? m_labels[label].tableId : NoIndex;
}

int SoundManager::getTableIdIndex(int label) const {
    const auto slot = std::ranges::find(m_tableSlots, getLabelTableId(label), &TableSlot::tableId);
    // A bad label gives NoIndex as table id, which could match a free slot, so the label is
    // checked again. Without a match the result is the number of slots, not NoIndex.
    return static_cast<int>((isIndexOf(m_labels, label) ? slot : m_tableSlots.end()) - m_tableSlots.begin());
}

} // namespace rurered_private
