#pragma once

#include "rurered/Handles.h"
#include "rurered/Threads.h"
#include "rurered/core/SoundPort.h"
#include "rurered/device/AudioBridge.h"
#include "rurered/table/SoundTable.h"

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rurered_private {

/// The playback core: it holds the tables, loads labels, and plays them on ports under the tables' rules.
/// It has no thread of its own; callers take turns, and one of them calls update regularly.
/// An instance id that is no longer its port's reads as stopped, and commands for it do nothing.
class SoundManager {
public:
    using TableInfo = rurered::_stRUReredTableInfo_;
    using Callbacks = rurered::_stRUReredCallbackStruct_;
    using Params = rurered::_SoundParams_;

    // Tables: SoundManagerTables.cpp
    int start(const TableInfo& info, const Callbacks* callbacks);
    int end();
    int initSoundTable(const TableInfo& info, const Callbacks* callbacks, bool takePortCount);
    void deleteSoundTableInfo();
    int addTable(const TableInfo& info, const Callbacks* callbacks);
    int updateTable(const TableInfo& info);
    int removeAddTable();
    int reloadTable(const TableInfo& info, const Callbacks* callbacks);

    int getLabelNum() const { return static_cast<int>(m_labels.size()); }
    int getCategoryNum() const { return static_cast<int>(m_categories.size()); }
    int getMasterNum() const { return static_cast<int>(m_masters.size()); }
    int getStageNum() const;
    const char* getLabelName(int label) const;
    const char* getCategoryName(int category) const;
    const char* getMasterName(int master) const;
    const char* getStageName(int stage) const;
    const rurered::_SoundStage_* getStageInfo(int stage) const;
    int getLabelLoadType(int label) const;
    int getLabelTableId(int label) const;
    /// The slot count when no slot holds the label's table.
    int getTableIdIndex(int label) const;

    // Loading: SoundManagerLoading.cpp
    /// A load is under way, and will call `finished`, only when the result is 0 and alreadyLoaded is clear.
    int loadLabel(int label, rurered_sdlib::LoadFinishCallback finished, bool& alreadyLoaded);
    void loadLabelFinishCallback(int audioId, int error);
    int unloadLabel(int label);
    int unloadAll();
    /// Both are true for a bad index.
    bool isLoadedLabel(int label) const;
    bool isExistLabelFile(int label) const;
    int getCacheMemSize() const;
    int getNormalMemSize() const;

    // Playing and stopping: SoundManagerPlay.cpp
    InstanceId play(int label, const Params& params);
    int stop(InstanceId id, const Params& params);
    /// Leaves the label's paused instances alone.
    int stopLabel(int label, const Params& params);
    int stopCategory(int category, const Params& params);
    int stopMaster(int master, const Params& params);
    int stopAll(const Params& params);
    int resetPosition(int label);
    int resetPositionAll();
    int stepNextLoop(InstanceId id);

    // Status: SoundManagerPorts.cpp
    int getInstanceStatus(InstanceId id) const;
    bool isPlaying(InstanceId id) const;
    bool isPlayingLabel(int label) const;

    // Volume, pan and pitch: SoundManagerVolume.cpp
    int setInstanceVolume(InstanceId id, float volume, int fadeTime);
    int setLabelVolume(int label, float volume, int fadeTime);
    int setCategoryVolume(int category, float volume, int fadeTime);
    int setMasterVolume(int master, float volume, int fadeTime);
    /// A volume outside 0 to 1 brings back the one in the table file.
    int setLabelTableVolume(int label, float volume);
    int setCategoryTableVolume(int category, float volume);
    int setMasterTableVolume(int master, float volume);
    int setInstancePan(InstanceId id, float pan, int fadeTime);
    int setInstancePitch(InstanceId id, int cents, int fadeTime);
    /// Unmuting brings every master to full volume, whatever it was before.
    int setMute(bool mute);

    float getVolumeFactor(int category, int master) const;
    float getInstanceVolume(InstanceId id) const;
    float getInstanceTableVolume(InstanceId id) const;
    float getInstanceDefaultVolume(InstanceId id) const;
    float getLabelVolume(int label) const;
    float getCategoryVolume(int category) const;
    float getMasterVolume(int master) const;
    float getLabelTableVolume(int label) const;
    float getCategoryTableVolume(int category) const;
    float getMasterTableVolume(int master) const;
    float getInstancePan(InstanceId id) const;
    int getInstancePitch(InstanceId id) const;
    bool isMute() const { return m_muted; }

    // The cycle and ducking: SoundManagerUpdate.cpp
    void update();
    /// A negative time stands for the label's own.
    int duckingEnd(int label, int releaseTime);

    // Pause and suspend: SoundManagerPause.cpp
    int pause(InstanceId id, bool pause, const Params& params);
    int pauseLabel(int label, bool pause, const Params& params);
    int pauseCategory(int category, bool pause, const Params& params);
    int pauseMaster(int master, bool pause, const Params& params);
    int pauseAll(bool pause, const Params& params);
    void suspend();
    void resume();

    void beginInterruption() { m_bridge.beginInterruption(); }
    void endInterruption() { m_bridge.endInterruption(); }
    bool isOtherAudioPlaying() const { return m_bridge.isOtherAudioPlaying(); }

private:
    using Label = rurered::_SoundLabel_;
    using State = SoundPort::State;
    using FadeEnd = _FadeInfo_::End;
    using PortList = std::list<SoundPort*>;
    using PortTest = std::function<bool(const SoundPort&)>;

    /// Where a table's sound files are, and how they are read.
    struct TableSlot {
        int tableId = rurered::NoIndex;
        std::string rootFolder;
        Callbacks callbacks;
    };

    static constexpr int LabelShift = 32;

    void buildState(std::unique_ptr<rurered::SoundTable> table, const TableInfo& info, const Callbacks* callbacks);
    void takeTableSlot(const TableInfo& info, const Callbacks* callbacks);
    void copyRecords();

    int firstLabelOf(int audioId) const;
    int setAudio(const Label& label, const TableSlot& slot, rurered_sdlib::LoadFinishCallback finished);
    void countMemory(int audioId, int bytes);
    void stopAtOnce(const PortTest& which);

    /// 0 when the core is running and the index names one of the records.
    template <typename Records>
    int checkIndex(const Records& records, int index) const {
        if (!m_running)
            return rurered::WrongState;
        return rurered::isIndexOf(records, index) ? rurered::Ok : rurered::NotFound;
    }
    /// Runs the command on the instance's port, if the core is alive and the instance is still there.
    int withInstance(InstanceId id, const std::function<int(SoundPort&)>& command);
    const SoundPort* portOf(InstanceId id) const;
    static PortTest portsOfLabel(int label);
    static PortTest portsOfCategory(int category);
    static PortTest portsOfMaster(int master);
    static bool anyPort(const SoundPort&) { return true; }
    void forEachPort(const PortTest& which, const std::function<void(SoundPort&)>& action);
    SoundPort* findOldestPort(const PortTest& which) const;
    int countOccupiedPorts(const PortTest& which) const;

    SoundPort* portControll(int label, bool& reuse);
    void controllStopInstance();
    bool controllLabelMaxPlaybacks(int label);
    bool controllSingleGroup(int label);
    bool controllCategoryMaxPlaybacks(int label, SoundPort*& reused);
    void takeOver(SoundPort& port);
    PortList::iterator orderPortAndGetNextPort(PortList::iterator place);
    InstanceId createInstanceId(int label, SoundPort& port);

    InstanceId playReserve(int label, SoundPort& port, const Params& params);
    bool startVoice(SoundPort& port, const Params& params);
    float setPlayVolume(SoundPort& port, const Params& params);
    float setPlayPan(SoundPort& port, const Params& params);
    int setPlayPitch(SoundPort& port, const Params& params);
    int stopPort(SoundPort& port, const Params& params);
    int stopPorts(const PortTest& which, const Params& params);
    void cancelWaitingStart(SoundPort& port);
    void rememberPosition(const SoundPort& port);

    float volumeOf(const SoundPort& port) const;
    void sendVolume(const SoundPort& port);
    void sendVolumes(const PortTest& which);
    int setPortVolume(SoundPort& port, float volume, int fadeTime);
    float validPan(const SoundPort& port, float pan) const;
    int validPitch(const SoundPort& port, int cents) const;
    void setCategoryVolumeUpdate(int category, float volume);
    void setMasterVolumeUpdate(int master, float volume);
    void setInstanceVolumeUpdate(SoundPort& port, float volume);
    void setInstancePanUpdate(SoundPort& port, float pan);
    void setInstancePitchUpdate(SoundPort& port, int cents);

    void updateGroupFades(double elapsed);
    void updatePortFades(SoundPort& port, double elapsed);
    void endFade(SoundPort& port, _FadeInfo_& fade);
    void updateWaitingStart(SoundPort& port, double elapsed);
    InstanceId playDucking(int label, SoundPort& port, const Params& params);
    void markDuckingToRelease(SoundPort& port);
    void setDuckingEnd(SoundPort& port);
    void releaseDucking(int category, int releaseTime);

    int pausePorts(const PortTest& which, bool pause, const Params& params);
    int pausePort(SoundPort& port, bool pause, const Params& params);
    void pauseWaitingStart(SoundPort& port, bool pause);
    int pauseVoice(SoundPort& port, const Params& params);
    int unpauseVoice(SoundPort& port, const Params& params);
    void startPanAndPitchFades(SoundPort& port, const Params& params, FadeEnd endAction);
    void suspendPort(SoundPort& port);
    void resumePort(SoundPort& port);

    rurered_sdlib::AudioBridge m_bridge;
    std::unique_ptr<rurered::SoundTable> m_table;
    std::vector<TableSlot> m_tableSlots;
    int m_baseTableId = 0;

    /// Working copies of the table's records.
    std::vector<rurered::_SoundMaster_> m_masters;
    std::vector<rurered::_SoundCategory_> m_categories;
    std::vector<Label> m_labels;
    /// For each label: it has been handed to the device layer.
    std::vector<bool> m_loaded;

    bool m_started = false;
    bool m_running = false;
    bool m_suspended = false;
    bool m_muted = false;

    int m_portCount = 0;
    std::vector<SoundPort> m_ports;
    PortList m_freePorts;
    /// Oldest first.
    PortList m_usedPorts;
    rurered::HandleSerial m_serial;

    std::vector<_FadeInfo_> m_masterFades;
    std::vector<_FadeInfo_> m_categoryFades;
    std::vector<_FadeInfo_> m_duckingFades;
    double m_lastUpdateTime = 0.0;

    mutable rurered::Lock m_memoryLock;
    int m_normalMemSize = 0;
    int m_cacheMemSize = 0;
};

} // namespace rurered_private
