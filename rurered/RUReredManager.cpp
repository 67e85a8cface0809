/*
 * Adapts the game's sound interface to RURered, reading the table and the sound files through
 * AssetReader callbacks. It adds what the library leaves out: reports of missing labels, a memory
 * of the last music label, and a blocking load. That load has a fixed order: start, wait until the
 * library runs, request all labels, wait until none is left, then check the files.
 */
#include "rurered/RUReredManager.h"

#include "engine/io/AssetReader.h"
#include "rurered/RURered.h"
#include "system/Report.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

using engine::AssetReader;
using rurered::RURered;

namespace {

constexpr const char* RootFolder = "rurered/";
// Only a value above 0 limits the files loaded at once, so this sets no limit.
constexpr int DefaultMaxLoading = -1;

AssetReader& asAsset(void* handle) {
    return *static_cast<AssetReader*>(handle);
}

// Ownership passes to the library as a bare pointer, and assetsClose takes it back. A failed open
// gives null.
void* assetsOpen(const char* path, const char* /*mode*/) {
    return AssetReader::open(path).release();
}

std::size_t assetsRead(void* buffer, std::size_t size, std::size_t count, void* asset) {
    return asAsset(asset).read(buffer, size * count);
}

int assetsSeek(void* asset, std::int64_t offset, int whence) {
    return static_cast<int>(asAsset(asset).seek(static_cast<std::int32_t>(offset), whence));
}

int assetsClose(void* asset) {
    const std::unique_ptr<AssetReader> closing(&asAsset(asset));
    return 0;
}

long assetsTell(void* asset) {
    // The position is derived: a length of 1000 with 400 remaining is 600.
    return asAsset(asset).getLength() - asAsset(asset).getRemainingLength();
}

void reportMissingLabel(std::string_view name) {
    // While the library is not running it knows no labels at all.
    if (RURered::getSystemStatus() == rurered::SystemRunning)
        sys::Report::missing(sys::Report::Missing::SoundLabel, name);
}

int findLabel(const char* name) {
    const int label = RURered::getLabelID(name);
    // NoIndex is still returned after the report. The null check is needed because building a
    // std::string_view from a null pointer is undefined.
    if (label == rurered::NoIndex)
        reportMissingLabel(name ? name : "");
    return label;
}

void warnOfUnreadableSounds() {
    for (int label = 0; label < RURered::getLabelNum(); ++label) {
        if (!RURered::isExistLabelFile(label))
            sys::Report::warning(std::string("cannot read the sound file of ") + RURered::getLabelName(label));
    }
}

} // namespace

// Never deleted, so the manager can still be called while the process exits.
RUReredManager* RUReredManager::getInstance() {
    static auto* const instance = new RUReredManager;
    return instance;
}

bool RUReredManager::init(const char* path) {
    return setTableData(path);
}

bool RUReredManager::setTableData(const char* path) {
    const auto asset = AssetReader::open(path);
    if (!asset)
        return false;
    std::string table(asset->getLength(), '\0');
    // Cuts the buffer to what was really read, so a short read leaves no padding at the end: 480
    // bytes of 500 give a table of 480.
    table.resize(asset->read(table.data(), table.size()));

    const RURered::Callbacks callbacks{.file = {assetsOpen, assetsRead, assetsSeek, assetsClose, assetsTell}};
    RURered::start({.data = table.data(), .size = table.size(), .rootFolder = RootFolder}, &callbacks,
                   DefaultMaxLoading);

    // The sound threads read assets, so they have to end before the engine's statics do.
    static std::once_flag registered;
    // Exit handlers run in reverse order, interleaved with static destructors, so statics built
    // before this point outlive the call to end. The flag keeps a second init from registering it
    // again.
    std::call_once(registered, [] { std::atexit([] { RURered::end(); }); });
    return true;
}

int RUReredManager::loadSdtBlock(const char* path) {
    if (!init(path)) {
        sys::Report::warning(std::string("cannot open the sound table ") + path);
        return 0;
    }
    // start returns before the table is read. Any status but running after this wait means that it
    // failed.
    while (RURered::getSystemStatus() == rurered::SystemStarting)
        std::this_thread::yield();
    if (!isActive())
        return 0;
    loadAll();
    while (!isLoadingDone())
        std::this_thread::yield();
    // A wait count of 0 does not tell whether the files could be read. Unreadable ones are only
    // warned of, and the load still counts as a success.
    warnOfUnreadableSounds();
    return 1;
}

bool RUReredManager::isActive() {
    return RURered::getSystemStatus() == rurered::SystemRunning;
}

int RUReredManager::loadAll() {
    return RURered::loadAll();
}

int RUReredManager::getNumLoading() {
    return RURered::getLoadWaitLabelNum();
}

bool RUReredManager::isLoadingDone() {
    return getNumLoading() == 0;
}

int RUReredManager::play(int label) {
    // The report does not stop the call; the number is passed on regardless.
    if (label < 0 || label >= getLabelNum())
        reportMissingLabel(std::to_string(label));
    return RURered::play(label);
}

int RUReredManager::playBGM(int label) {
    m_currentBGMLabel = label;
    return play(label);
}

int RUReredManager::play(const char* name) {
    return RURered::play(findLabel(name));
}

int RUReredManager::playBGM(const char* name) {
    m_currentBGMLabel = findLabel(name);
    // Calls the library directly because findLabel has already reported an unknown name; play(int)
    // would report it again as a number.
    return RURered::play(m_currentBGMLabel);
}

void RUReredManager::keepBGM(int label) {
    // Asks what is playing and not m_currentBGMLabel, so music that has ended is started again.
    if (!isPlayingLabel(label))
        playBGM(label);
}

int RUReredManager::end() {
    return RURered::end();
}

int RUReredManager::suspend() {
    return RURered::suspend();
}

int RUReredManager::resume() {
    return RURered::resume();
}

int RUReredManager::stop(int label) {
    return RURered::stopLabel(label);
}

int RUReredManager::stop(const char* name) {
    const int result = RURered::stopLabel(name);
    if (result == rurered::NotFound)
        reportMissingLabel(name ? name : "");
    return result;
}

int RUReredManager::stopBGM() {
    // Stops everything under the music master, not just the last label, which getCurrentBGMLabel
    // goes on answering.
    return RURered::stopMaster(SoundMaster::Music);
}

int RUReredManager::pauseBGM() {
    return RURered::pauseMaster(SoundMaster::Music, true);
}

int RUReredManager::resumeBGM() {
    return RURered::pauseMaster(SoundMaster::Music, false);
}

int RUReredManager::stopSE() {
    return RURered::stopMaster(SoundMaster::Effects);
}

int RUReredManager::getLabelNum() {
    return RURered::getLabelNum();
}

bool RUReredManager::isPlayingLabel(int label) {
    return RURered::isPlayingLabel(label);
}

bool RUReredManager::isPlayingLabel(const char* name) {
    return RURered::isPlayingLabel(name);
}

float RUReredManager::getLabelVolume(int label) {
    return RURered::getLabelVolume(label);
}

int RUReredManager::setLabelVolume(int label, float volume, int fadeTime) {
    return RURered::setLabelVolume(label, volume, fadeTime);
}

int RUReredManager::getCurrentBGMLabel() {
    return m_currentBGMLabel;
}

int RUReredManager::setMasterVolume(const char* name, float volume) {
    return RURered::setMasterVolume(name, volume, 0);
}

float RUReredManager::getMasterVolume(const char* name) {
    return RURered::getMasterVolume(name);
}
