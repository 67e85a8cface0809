/*
 * Merges other tables into this one and takes updates to its records. For masters and categories,
 * the join step gives incoming records their index here, and the add step, which must follow with
 * the count that the join answered, stores the new ones. Labels and stages are added directly,
 * with their ids and label indexes shifted past those in use. The update methods instead change
 * records found by name, and removeAddLabel() takes the labels of other tables out again.
 */
#include "rurered/table/SoundTable.h"

namespace rurered {
namespace {

template <typename Record>
int join(const TableDataArray<Record>& own, std::span<Record> added) {
    int newCount = 0;
    // With 3 own records, an incoming name found at place 1 gets index 1, and two unknown names
    // get 3 and 4, for an answer of 2.
    for (Record& record : added) {
        record.index = own.indexOf(record.name);
        if (record.index == NoIndex)
            record.index = own.size() + newCount++;
    }
    return newCount;
}

template <typename Record>
void addJoined(TableDataArray<Record>& own, std::span<const Record> added, int newCount) {
    const int oldCount = own.size();
    own.resize(oldCount + newCount);
    for (const Record& record : added) {
        // An index below oldCount belongs to a record that was here before the merge, and that one
        // keeps its own values.
        if (record.index >= oldCount && record.index < own.size())
            own[record.index] = record;
    }
}

} // namespace

int SoundTable::joinMasterList(std::span<_SoundMaster_> masters) const {
    return join(m_masters, masters);
}

int SoundTable::joinCategoryList(std::span<_SoundCategory_> categories) const {
    return join(m_categories, categories);
}

void SoundTable::addMasterList(std::span<const _SoundMaster_> masters, int newCount) {
    addJoined(m_masters, masters, newCount);
}

void SoundTable::addCategoryList(std::span<const _SoundCategory_> categories, int newCount) {
    addJoined(m_categories, categories, newCount);
}

void SoundTable::addLabelList(std::span<const _SoundLabel_> labels) {
    int firstFreeAudioId = 0;
    // Incoming audio ids are shifted past the highest one in use, so the two tables never share an
    // id while sharing within the incoming table survives. With own ids 0, 1, 0 the shift is 2,
    // and incoming ids 0, 0, 2 become 2, 2, 4.
    for (const _SoundLabel_& label : m_labels)
        firstFreeAudioId = std::max(firstFreeAudioId, label.audioId + 1);
    for (_SoundLabel_ label : labels) {
        label.audioId += firstFreeAudioId;
        // Keeps setAudioId() from numbering this label anew.
        label.added = true;
        m_labels.append(std::move(label));
    }
}

void SoundTable::addStageList(std::span<const _SoundStage_> stages, int labelOffset) {
    for (const _SoundStage_& added : stages) {
        if (!m_stages.find(added.name))
            m_stages.append({.name = added.name, .tableId = added.tableId});
        // Looked up only after the append, so that a new stage is found too. Its labels are
        // indexes into the incoming table: with an offset of 100, label 5 becomes 105.
        std::vector<int>& labels = m_stages.find(added.name)->labels;
        for (const int label : added.labels) {
            if (label >= 0 && label < MaxLabels)
                labels.push_back(label + labelOffset);
        }
    }
}

void SoundTable::updateMasterList(std::span<const _SoundMaster_> masters) {
    for (const _SoundMaster_& update : masters) {
        // Only the volumes are taken over; fadeVolume stays, so a level that the game has set
        // outlasts the update.
        if (_SoundMaster_* master = m_masters.find(update.name)) {
            master->tableVolume = update.tableVolume;
            master->volume = update.volume;
        }
    }
}

void SoundTable::updateCategoryList(std::span<const _SoundCategory_> categories) {
    for (const _SoundCategory_& update : categories) {
        if (_SoundCategory_* category = m_categories.find(update.name)) {
            category->tableVolume = update.tableVolume;
            category->volume = update.volume;
            category->maxPlaybacks = update.maxPlaybacks;
            category->priority = update.priority;
            // An index beyond the masters of this table is ignored, and the category stays under
            // its old master.
            if (update.masterIndex < m_masters.size())
                category->masterIndex = update.masterIndex;
        }
    }
}

void SoundTable::updateLabelList(std::span<const _SoundLabel_> labels) {
    for (const _SoundLabel_& update : labels) {
        if (_SoundLabel_* label = m_labels.find(update.name))
            updateLabel(*label, update);
    }
    // An update can give a label another file, so the ids are worked out again.
    setAudioId();
}

void SoundTable::updateLabel(_SoundLabel_& label, const _SoundLabel_& update) const {
    // The whole record is overwritten, and then the fields that belong to this table or to the
    // running game are put back from the copy. A new field that must outlast an update has to be
    // added to that list.
    const _SoundLabel_ old = label;
    label = update;
    label.sharedFile = old.sharedFile;
    label.audioId = old.audioId;
    label.rememberedPosition = old.rememberedPosition;
    label.tableId = old.tableId;
    label.added = old.added;
    if (update.categoryIndex >= m_categories.size())
        label.categoryIndex = old.categoryIndex;
    if (update.duckingCategoryIndex >= m_categories.size())
        label.duckingCategoryIndex = old.duckingCategoryIndex;
}

void SoundTable::updateStageList(std::span<const _SoundStage_> stages) {
    for (const _SoundStage_& update : stages) {
        if (_SoundStage_* stage = m_stages.find(update.name))
            stage->labels = update.labels;
        else
            m_stages.append(update);
    }
}

void SoundTable::removeAddLabel(int baseTableId) {
    // Goes by table id, not by the added flag. Added labels stand behind the base ones, so the
    // base labels keep their indexes. With 100 base and 20 added labels, stage entries 100 to 119
    // are dropped below. Stages stay even when they end up empty.
    m_labels.removeIf([baseTableId](const _SoundLabel_& label) { return label.tableId != baseTableId; });
    for (_SoundStage_& stage : m_stages)
        std::erase_if(stage.labels, [this](int label) { return label >= m_labels.size(); });
}

} // namespace rurered
