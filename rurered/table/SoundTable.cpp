/*
 * Loads a sound table from a file or from memory and hands out copies of its records. load() reads
 * the whole file and passes it to loadData(), which clears the records and has setData() parse the
 * bytes. setAudioId() then finds the labels that share a file.
 */
#include "rurered/table/SoundTable.h"

#include "rurered/table/AudioHashTable.h"

#include <array>
#include <cstdio>
#include <memory>

namespace rurered {
namespace {

template <typename Record>
int copyRecords(const TableDataArray<Record>& records, Record* out, int count, int first, SoundTable::Error none) {
    if (first < 0 || count < 0 || count > records.size() - first)
        return SoundTable::BadRange;
    if (records.size() == 0)
        return none;
    // With first at or beyond count there is nothing to copy, and the guard keeps the range from
    // running backwards.
    if (first < count)
        std::copy(records.begin() + first, records.begin() + count, out + first);
    return SoundTable::None;
}

} // namespace

int SoundTable::load(const char* path, int tableId) {
    if (m_loaded)
        return AlreadyLoaded;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), std::fclose);
    if (!file)
        return CannotOpen;

    std::string bytes;
    std::array<char, BUFSIZ> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        bytes.append(block.data(), count);
    // A read error also ends the loop above, so it is told from the end of the file here; both it
    // and an empty file answer Empty.
    if (bytes.empty() || std::ferror(file.get()))
        return Empty;
    return loadData(bytes.data(), bytes.size(), tableId);
}

int SoundTable::loadData(const void* data, std::size_t length, int tableId) {
    if (m_loaded)
        return AlreadyLoaded;
    // An earlier load that failed may have left records behind. The parser refuses a master or
    // category section shorter than the one it already holds, so they have to go first.
    unload();
    return setData(data, length, tableId);
}

void SoundTable::unload() {
    m_masters.init(0);
    m_categories.init(0);
    m_labels.init(0);
    m_stages.init(0);
}

int SoundTable::setAudioId() {
    if (m_labels.size() == 0 || m_labels.size() > MaxLabels)
        return Empty;
    AudioHashTable firstWithFile(m_labels.size());
    for (int i = 0; i < m_labels.size(); ++i) {
        _SoundLabel_& label = m_labels[i];
        // Labels merged in from another table keep the ids that addLabelList() gave them.
        if (label.added)
            continue;
        // The hash table keeps the first index for a file. Labels with the files a, b, a get the
        // ids 0, 1, 0, and the third one marks label 0 as shared.
        firstWithFile.setValue(label.file, i);
        label.audioId = firstWithFile.getValue(label.file);
        if (label.audioId != i)
            m_labels[label.audioId].sharedFile = true;
    }
    return None;
}

int SoundTable::copyMaster(_SoundMaster_* out, int count, int first) const {
    return m_loaded ? copyRecords(m_masters, out, count, first, NoSuchMaster) : NotLoaded;
}

int SoundTable::copyCategory(_SoundCategory_* out, int count, int first) const {
    return m_loaded ? copyRecords(m_categories, out, count, first, NoSuchCategory) : NotLoaded;
}

int SoundTable::copyLabel(_SoundLabel_* out, int count, int first) const {
    return m_loaded ? copyRecords(m_labels, out, count, first, NoSuchLabel) : NotLoaded;
}

} // namespace rurered
