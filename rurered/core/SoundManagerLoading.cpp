/*
 * Hands sound files to the device layer and takes them back, label by label. Labels can share one
 * file through the same audioId, so loadLabel first asks whether the device layer already knows
 * that id, and calls setAudio only when it does not. When a load ends, loadLabelFinishCallback
 * tells the table slot's own callback and adds the size to a memory counter, which unloadLabel
 * lowers again.
 */
#include "rurered/core/SoundManager.h"

#include <algorithm>

namespace rurered_private {

using namespace rurered;
using rurered_sdlib::AudioFileReader;
using rurered_sdlib::LoadFinishCallback;

int SoundManager::loadLabel(int index, LoadFinishCallback finished, bool& alreadyLoaded) {
    if (!isIndexOf(m_labels, index))
        return NotFound;
    alreadyLoaded = m_loaded[index];
    if (alreadyLoaded)
        return Ok;

    const Label& label = m_labels[index];
    const bool isFirstWithFile = firstLabelOf(label.audioId) == index;
    if (m_bridge.getAudioLoadingStatus(label.audioId) != AudioFileReader::NotLoaded) {
        // The first label with an audioId takes no extra reference unless sharedFile is set. If
        // labels 3 and 7 share a file with sharedFile clear, loading 7 adds a reference and
        // loading 3 does not.
        if (!isFirstWithFile || label.sharedFile)
            m_bridge.addReferenceAudio(label.audioId);
        m_loaded[index] = alreadyLoaded = true;
        return Ok;
    }

    const int slot = getTableIdIndex(index);
    if (!isIndexOf(m_tableSlots, slot))
        return NotFound;
    const int result = setAudio(label, m_tableSlots[slot], finished);
    if (!isFirstWithFile || label.sharedFile)
        m_bridge.addReferenceAudio(label.audioId);
    m_loaded[index] = true;
    return result;
}

int SoundManager::setAudio(const Label& label, const TableSlot& slot, LoadFinishCallback finished) {
    const Callbacks& callbacks = slot.callbacks;
    const std::string path = slot.rootFolder + label.file;
    // A converted path replaces the joined one. It has to stay valid through setAudio, so
    // releasePath gets it only after that call.
    char* const converted = callbacks.convertPath ? callbacks.convertPath(path.c_str()) : nullptr;
    const int result = m_bridge.setAudio(converted ? converted : path.c_str(), &callbacks.file, label.loopStart,
                                         label.loopEnd, label.loadType, label.audioId, finished);
    if (converted && callbacks.releasePath)
        callbacks.releasePath(converted);
    return result;
}

void SoundManager::loadLabelFinishCallback(int audioId, int error) {
    // The callback is told the first label with this audioId, which need not be the one given to
    // loadLabel.
    const int label = firstLabelOf(audioId);
    const int slot = getTableIdIndex(label);
    if (!isIndexOf(m_tableSlots, slot))
        return;
    if (const auto loadFinished = m_tableSlots[slot].callbacks.loadFinished)
        loadFinished(label, error);
    countMemory(audioId, m_bridge.getDataSize(audioId));
}

int SoundManager::unloadLabel(int label) {
    if (!isIndexOf(m_labels, label))
        return NotFound;
    if (!m_loaded[label])
        return Ok;
    stopAtOnce(portsOfLabel(label));

    const int audioId = m_labels[label].audioId;
    // Read before removeAudio, because the counter is lowered by it afterwards. If the removal
    // fails, marks and counter stay as they were.
    const int bytes = m_bridge.getDataSize(audioId);
    if (const int error = m_bridge.removeAudio(audioId))
        return error;
    countMemory(audioId, -bytes);
    // Labels that let go of a shared file earlier were still marked, and could never have been loaded again.
    for (int other = 0; other < getLabelNum(); ++other) {
        if (m_labels[other].audioId == audioId)
            m_loaded[other] = false;
    }
    return Ok;
}

int SoundManager::unloadAll() {
    stopAtOnce(anyPort);
    for (int label = 0; label < getLabelNum(); ++label)
        unloadLabel(label);
    return Ok;
}

void SoundManager::stopAtOnce(const PortTest& which) {
    // useVolume makes stopPort take the 0 given here instead of the label's own fadeOutTime.
    stopPorts(which, {.useVolume = true, .fadeOutTime = 0});
}

bool SoundManager::isLoadedLabel(int label) const {
    return !isIndexOf(m_labels, label) || m_bridge.findAudioTag(m_labels[label].audioId);
}

bool SoundManager::isExistLabelFile(int label) const {
    return !isIndexOf(m_labels, label) || m_bridge.isExistAudioFile(m_labels[label].audioId);
}

int SoundManager::firstLabelOf(int audioId) const {
    const auto found = std::ranges::find(m_labels, audioId, &Label::audioId);
    return found == m_labels.end() ? NoIndex : static_cast<int>(found - m_labels.begin());
}

void SoundManager::countMemory(int audioId, int bytes) {
    // The first label's load type picks the counter, so an unload, with its negative size, lowers
    // the one the load raised. Other load types count in neither.
    const int loadType = getLabelLoadType(firstLabelOf(audioId));
    const Mutex lock(m_memoryLock);
    if (loadType == LoadStaticMemory)
        m_normalMemSize += bytes;
    else if (loadType == LoadCacheMemory)
        m_cacheMemSize += bytes;
}

int SoundManager::getCacheMemSize() const {
    const Mutex lock(m_memoryLock);
    return m_cacheMemSize;
}

int SoundManager::getNormalMemSize() const {
    const Mutex lock(m_memoryLock);
    return m_normalMemSize;
}

} // namespace rurered_private
