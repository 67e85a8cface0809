#pragma once

#include "rurered/Types.h"

#include <variant>

namespace rurered {

/// A label, category, master or stage, by index or by name.
using Key = std::variant<int, const char*>;

/// The sound library's public interface, safe from any thread. Requests are posted to the sound thread, which runs
/// them in order within one cycle of 33 ms; it takes 128 a cycle, and more are lost.
/// Unless said otherwise, a request answers WrongState while the library is not running, NotFound for a name that is
/// not in the table, and else 0. Null parameters stand for the label's own settings. Times are milliseconds.
class RURered {
public:
    using TableInfo = _stRUReredTableInfo_;
    using Callbacks = _stRUReredCallbackStruct_;
    using Params = _SoundParams_;

    /// Returns before the table is read: watch getSystemStatus. A maxLoading above 0 limits the files loaded at once.
    static int start(const TableInfo& info, const Callbacks* callbacks, int maxLoading);
    static int end();
    /// Both answer the system status when it is not the one that they leave.
    static int suspend();
    static int resume();
    static int getSystemStatus();
    static int beginInterruption();
    static int endInterruption();
    static bool isOtherAudioPlaying() { return false; }
    static void outputDebugLog(const char* /*text*/, bool /*flag*/) {}
    static void initSoundParams(Params& params) { params = {}; }

    /// The id is the caller's own, for asking after the request.
    static int addTable(const TableInfo& info, const Callbacks* callbacks, int id);
    static int updateTable(const TableInfo& info, int id);
    static int reloadTable(const TableInfo& info, const Callbacks* callbacks, int id);
    static int getAddTableStatus(int id);
    static int getUpdateTableStatus(int id);
    static int getReloadTableStatus(int id);
    static int removeAddTable();

    static int loadLabel(Key label);
    static int loadAll();
    static int loadStreamLabel();
    static int loadStaticMemoryLabel();
    static int loadStage(Key stage);
    static int loadTable(int tableId);
    /// Unloading happens at once, and is refused while labels wait or load.
    static int unloadLabel(Key label);
    static int unloadAll();
    static int unloadStage(Key stage);
    static int unloadTable(int tableId);
    static void cleanCache();
    static bool isLoadedLabel(Key label);
    static bool isExistLabelFile(Key label);
    static int getLoadWaitLabelNum();
    static int getCacheMemSize();
    static int getNormalMemSize();

    /// Answers the new instance's handle, or 0 when the request is lost.
    static int play(Key label, const Params* params = nullptr);
    static int stop(int handle, const Params* params = nullptr);
    static int stopLabel(Key label, const Params* params = nullptr);
    static int stopCategory(Key category, const Params* params = nullptr);
    static int stopMaster(Key master, const Params* params = nullptr);
    static int stopAll(const Params* params = nullptr);
    static int pause(int handle, bool pause, const Params* params = nullptr);
    static int pauseLabel(Key label, bool pause, const Params* params = nullptr);
    static int pauseCategory(Key category, bool pause, const Params* params = nullptr);
    static int pauseMaster(Key master, bool pause, const Params* params = nullptr);
    static int pauseAll(bool pause, const Params* params = nullptr);
    static int duckingEnd(Key label, int releaseTime);
    static int resetPlayStartPosition(Key label);
    static int resetAllPlayStartPosition();
    static int stepNextLoop(int handle);

    static int setMute(bool mute);
    static int setInstanceVolume(int handle, float volume, int fadeTime);
    static int setLabelVolume(Key label, float volume, int fadeTime);
    static int setCategoryVolume(Key category, float volume, int fadeTime);
    static int setMasterVolume(Key master, float volume, int fadeTime);
    static int setLabelTableVolume(Key label, float volume);
    static int setCategoryTableVolume(Key category, float volume);
    static int setMasterTableVolume(Key master, float volume);
    static int setInstancePan(int handle, float pan, int fadeTime);
    static int setInstancePitch(int handle, int cents, int fadeTime);

    static bool isMute();
    static float getInstanceVolume(int handle);
    static float getInstanceTableVolume(int handle);
    static float getInstanceDefaultVolume(int handle);
    static float getInstancePan(int handle);
    static int getInstancePitch(int handle);
    /// Asked by name, these six answer an error code in place of the volume. The first is always 1.
    static float getLabelVolume(Key label);
    static float getCategoryVolume(Key category);
    static float getMasterVolume(Key master);
    static float getLabelTableVolume(Key label);
    static float getCategoryTableVolume(Key category);
    static float getMasterTableVolume(Key master);

    /// An instance counts as playing from the moment play returns; its label only once the request has run.
    static bool isPlaying(int handle);
    static int getInstanceStatus(int handle);
    static bool isPlayingLabel(Key label);

    static int getLabelNum();
    static int getCategoryNum();
    static int getMasterNum();
    static int getStageNum();
    /// -1 for an unknown name, and while the library is not running.
    static int getLabelID(const char* name);
    static int getCategoryID(const char* name);
    static int getMasterID(const char* name);
    static int getStageID(const char* name);
    /// Null for a bad index. The text lasts until the tables change.
    static const char* getLabelName(int label);
    static const char* getCategoryName(int category);
    static const char* getMasterName(int master);
    static const char* getStageName(int stage);
};

} // namespace rurered
