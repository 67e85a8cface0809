/*
 * Turns the library's static interface into calls on the one SoundSystem, which holds all the
 * state. A key is first resolved to an index by withIndex. Changes to playback are then packed
 * into a Command and posted for the sound thread, so their answer speaks of the posting and not of
 * the effect. Questions, unloading and interruptions instead run a function on the Core through
 * ask or askIfRunning, whose first argument is the answer given when the Core is not asked.
 */
#include "rurered/RURered.h"

#include "rurered/api/SoundSystem.h"

namespace rurered {
namespace {

using Core = SoundSystem::Core;
using Kind = SoundSystem::Kind;
using Type = Command::Type;
using Params = RURered::Params;

SoundSystem& sound() {
    return SoundSystem::get();
}

// Returns a copy, so the command keeps no reference to the caller's struct. Null gives the same
// state that initSoundParams sets, and that state has to keep meaning the label's own settings.
Params orDefaults(const Params* params) {
    return params ? *params : Params{};
}

// Unlike withIndex, this folds both failures into NoIndex, because the result is used as an index
// and an error code such as 1004 could pass for a real one.
int idOf(Kind kind, const char* name) {
    return sound().isRunning() ? sound().findIndex(kind, name) : NoIndex;
}

/// The action's answer for the key's index, or the error code of a name that cannot be looked up.
template <typename Action>
auto withIndex(Kind kind, Key key, Action action) {
    using Answer = decltype(action(0));
    // A number is passed on unchecked, even a negative one or one past the table, so the action
    // has to cope with a bad index.
    if (const int* index = std::get_if<int>(&key))
        return action(*index);
    // The code is cast to the action's own answer type: a float action turns 1005 into 1005.0f,
    // and a bool action would turn it into true.
    if (!sound().isRunning())
        return static_cast<Answer>(WrongState);
    const int index = sound().findIndex(kind, std::get<const char*>(key));
    return index == NoIndex ? static_cast<Answer>(NotFound) : action(index);
}

int postFor(Kind kind, Key key, Type type, const Params& params, bool flag = false) {
    return withIndex(kind, key, [&](int index) {
        return sound().post({.type = type, .index = index, .flag = flag, .params = params});
    });
}

// The handle goes into the command without a look at its slot, so an answer of 0 does not tell
// that the instance still exists.
int postForInstance(int handle, Type type, const Params& params, bool flag = false) {
    return sound().post({.type = type, .handle = handle, .flag = flag, .params = params});
}

// A volume change carries its duration in fadeInTime, whether the volume rises or falls, and
// duckingEnd puts its release time there too. Whatever runs those commands has to read it from
// that field.
Params volumeFade(float volume, int fadeTime) {
    return {.volume = volume, .fadeInTime = fadeTime};
}

// While the library is not running, a number gets 0 from askIfRunning but a name gets 1005 from
// withIndex.
float askVolume(Kind kind, Key key, float (Core::*get)(int) const) {
    return withIndex(kind, key, [get](int index) {
        return sound().askIfRunning(0.0f, [=](const Core& core) { return (core.*get)(index); });
    });
}

// The inner answer has to be an int, with 0 and not false as its fallback. withIndex can then
// return 1004 or 1005 intact, and the comparison with 1 makes both false. With bool as the answer
// type the cast would make them true, and an unknown label would seem to be loaded or playing.
bool askLabel(Key label, bool (Core::*test)(int) const) {
    return withIndex(Kind::Label, label, [test](int index) {
               return sound().askIfRunning(0, [=](const Core& core) { return (core.*test)(index); });
           }) == 1;
}

// The answer type follows from the getter, so float and int questions share this. A handle that no
// longer has a slot gives zero, just as a library that is not running does.
template <typename Value>
Value askInstance(int handle, Value (Core::*get)(rurered_private::InstanceId) const) {
    return sound().askIfRunning(Value{}, [=](const Core& core) {
        const auto* const slot = sound().findSlot(handle);
        return slot ? (core.*get)(slot->instance) : Value{};
    });
}

const char* askName(int index, const char* (Core::*get)(int) const) {
    // The type is spelled out because nullptr alone would be deduced as std::nullptr_t.
    return sound().ask<const char*>(nullptr, [=](const Core& core) { return (core.*get)(index); });
}

int runOnCore(void (Core::*action)()) {
    return sound().askIfRunning<int>(WrongState, [action](Core& core) {
        (core.*action)();
        return Ok;
    });
}

// The wait count is tested inside the question, right before the action, so that test and
// unloading stay together in one turn on the Core. WrongState therefore has two causes: the
// library is not running, or labels are still waiting.
template <typename Action>
int unload(Action action) {
    return sound().askIfRunning<int>(
        WrongState, [&](Core& core) -> int { return sound().getLoadWaitLabelNum() > 0 ? WrongState : action(core); });
}

/// Unloads what the load command would load.
int unloadSelection(Core& core, Type load, int index) {
    // The index is a stage index or a table id, depending on the load type. The answers of the
    // single unloadLabel calls are dropped, so the result is Ok even when nothing was selected.
    for (const int label : SoundSystem::selectLabels(core, load, index))
        core.unloadLabel(label);
    return Ok;
}

} // namespace

int RURered::start(const TableInfo& info, const Callbacks* callbacks, int maxLoading) {
    return sound().start(info, callbacks, maxLoading);
}

int RURered::end() {
    return sound().end();
}

int RURered::suspend() {
    return sound().suspend();
}

int RURered::resume() {
    return sound().resume();
}

int RURered::getSystemStatus() {
    return sound().getStatus();
}

int RURered::beginInterruption() {
    return runOnCore(&Core::beginInterruption);
}

int RURered::endInterruption() {
    return runOnCore(&Core::endInterruption);
}

int RURered::addTable(const TableInfo& info, const Callbacks* callbacks, int id) {
    return sound().postTable(Type::AddTable, {info, callbacks, id});
}

int RURered::updateTable(const TableInfo& info, int id) {
    return sound().postTable(Type::UpdateTable, {info, nullptr, id});
}

int RURered::reloadTable(const TableInfo& info, const Callbacks* callbacks, int id) {
    return sound().postTable(Type::ReloadTable, {info, callbacks, id});
}

// The request type goes along with the id, so an addTable is asked after here and not through the
// other two status functions.
int RURered::getAddTableStatus(int id) {
    return sound().getTableStatus(Type::AddTable, id);
}

int RURered::getUpdateTableStatus(int id) {
    return sound().getTableStatus(Type::UpdateTable, id);
}

int RURered::getReloadTableStatus(int id) {
    return sound().getTableStatus(Type::ReloadTable, id);
}

int RURered::removeAddTable() {
    return sound().removeAddTable();
}

int RURered::loadLabel(Key label) {
    return withIndex(Kind::Label, label, [](int index) { return sound().loadLabel(index); });
}

int RURered::loadAll() {
    return sound().postLoad(Type::LoadAll, 0);
}

int RURered::loadStreamLabel() {
    return sound().postLoad(Type::LoadStreams, 0);
}

int RURered::loadStaticMemoryLabel() {
    return sound().postLoad(Type::LoadStatics, 0);
}

int RURered::loadStage(Key stage) {
    return withIndex(Kind::Stage, stage, [](int index) { return sound().postLoad(Type::LoadStage, index); });
}

int RURered::loadTable(int tableId) {
    return sound().postLoad(Type::LoadTable, tableId);
}

int RURered::unloadLabel(Key label) {
    return withIndex(Kind::Label, label,
                     [](int index) { return unload([index](Core& core) { return core.unloadLabel(index); }); });
}

int RURered::unloadAll() {
    return unload([](Core& core) { return core.unloadAll(); });
}

int RURered::unloadStage(Key stage) {
    return withIndex(Kind::Stage, stage, [](int index) {
        return unload([index](Core& core) {
            // withIndex lets any number through, so a stage that does not exist has to be caught
            // here: unloadSelection has no answer but Ok.
            return core.getStageInfo(index) ? unloadSelection(core, Type::LoadStage, index) : NotFound;
        });
    });
}

int RURered::unloadTable(int tableId) {
    return unload([tableId](Core& core) { return unloadSelection(core, Type::LoadTable, tableId); });
}

void RURered::cleanCache() {
    // This does not go through unload, so waiting labels do not hold it back. The Ok only gives
    // ask a value to return.
    sound().ask<int>(Ok, [](Core& core) {
        for (int label = 0; label < core.getLabelNum(); ++label) {
            if (core.getLabelLoadType(label) == LoadCacheMemory && core.isLoadedLabel(label))
                core.unloadLabel(label);
        }
        return Ok;
    });
}

bool RURered::isLoadedLabel(Key label) {
    return askLabel(label, &Core::isLoadedLabel);
}

bool RURered::isExistLabelFile(Key label) {
    return askLabel(label, &Core::isExistLabelFile);
}

int RURered::getLoadWaitLabelNum() {
    return sound().getLoadWaitLabelNum();
}

int RURered::getCacheMemSize() {
    return sound().ask(0, [](const Core& core) { return core.getCacheMemSize(); });
}

int RURered::getNormalMemSize() {
    return sound().ask(0, [](const Core& core) { return core.getNormalMemSize(); });
}

int RURered::play(Key label, const Params* params) {
    // Not a plain post like the stop calls: the handle must be known before the sound thread has
    // run the request. Until then the slot is pending, which getInstanceStatus takes into account.
    return withIndex(Kind::Label, label, [params](int index) { return sound().play(index, orDefaults(params)); });
}

int RURered::stop(int handle, const Params* params) {
    return postForInstance(handle, Type::StopInstance, orDefaults(params));
}

int RURered::stopLabel(Key label, const Params* params) {
    return postFor(Kind::Label, label, Type::StopLabel, orDefaults(params));
}

int RURered::stopCategory(Key category, const Params* params) {
    return postFor(Kind::Category, category, Type::StopCategory, orDefaults(params));
}

int RURered::stopMaster(Key master, const Params* params) {
    return postFor(Kind::Master, master, Type::StopMaster, orDefaults(params));
}

int RURered::stopAll(const Params* params) {
    return sound().post({.type = Type::StopAll, .params = orDefaults(params)});
}

int RURered::pause(int handle, bool pause, const Params* params) {
    // One command type serves both directions, here and in the other pause calls: the flag pauses
    // when true and resumes when false.
    return postForInstance(handle, Type::PauseInstance, orDefaults(params), pause);
}

int RURered::pauseLabel(Key label, bool pause, const Params* params) {
    return postFor(Kind::Label, label, Type::PauseLabel, orDefaults(params), pause);
}

int RURered::pauseCategory(Key category, bool pause, const Params* params) {
    return postFor(Kind::Category, category, Type::PauseCategory, orDefaults(params), pause);
}

int RURered::pauseMaster(Key master, bool pause, const Params* params) {
    return postFor(Kind::Master, master, Type::PauseMaster, orDefaults(params), pause);
}

int RURered::pauseAll(bool pause, const Params* params) {
    return sound().post({.type = Type::PauseAll, .flag = pause, .params = orDefaults(params)});
}

int RURered::duckingEnd(Key label, int releaseTime) {
    return postFor(Kind::Label, label, Type::DuckingEnd, {.fadeInTime = releaseTime});
}

int RURered::resetPlayStartPosition(Key label) {
    return postFor(Kind::Label, label, Type::ResetPosition, {});
}

int RURered::resetAllPlayStartPosition() {
    return sound().post({.type = Type::ResetAllPositions});
}

int RURered::stepNextLoop(int handle) {
    return postForInstance(handle, Type::StepNextLoop, {});
}

int RURered::setMute(bool mute) {
    return sound().post({.type = Type::Mute, .flag = mute});
}

int RURered::setInstanceVolume(int handle, float volume, int fadeTime) {
    return postForInstance(handle, Type::InstanceVolume, volumeFade(volume, fadeTime));
}

int RURered::setLabelVolume(Key label, float volume, int fadeTime) {
    return postFor(Kind::Label, label, Type::LabelVolume, volumeFade(volume, fadeTime));
}

int RURered::setCategoryVolume(Key category, float volume, int fadeTime) {
    return postFor(Kind::Category, category, Type::CategoryVolume, volumeFade(volume, fadeTime));
}

int RURered::setMasterVolume(Key master, float volume, int fadeTime) {
    return postFor(Kind::Master, master, Type::MasterVolume, volumeFade(volume, fadeTime));
}

int RURered::setLabelTableVolume(Key label, float volume) {
    return postFor(Kind::Label, label, Type::LabelTableVolume, {.tableVolume = volume});
}

int RURered::setCategoryTableVolume(Key category, float volume) {
    return postFor(Kind::Category, category, Type::CategoryTableVolume, {.tableVolume = volume});
}

int RURered::setMasterTableVolume(Key master, float volume) {
    return postFor(Kind::Master, master, Type::MasterTableVolume, {.tableVolume = volume});
}

int RURered::setInstancePan(int handle, float pan, int fadeTime) {
    return postForInstance(handle, Type::InstancePan, {.panStart = pan, .panFadeTime = fadeTime});
}

int RURered::setInstancePitch(int handle, int cents, int fadeTime) {
    return postForInstance(handle, Type::InstancePitch, {.pitchStart = cents, .pitchFadeTime = fadeTime});
}

bool RURered::isMute() {
    return sound().askIfRunning(false, [](const Core& core) { return core.isMute(); });
}

float RURered::getInstanceVolume(int handle) {
    return askInstance(handle, &Core::getInstanceVolume);
}

float RURered::getInstanceTableVolume(int handle) {
    return askInstance(handle, &Core::getInstanceTableVolume);
}

float RURered::getInstanceDefaultVolume(int handle) {
    return askInstance(handle, &Core::getInstanceDefaultVolume);
}

float RURered::getInstancePan(int handle) {
    return askInstance(handle, &Core::getInstancePan);
}

int RURered::getInstancePitch(int handle) {
    return askInstance(handle, &Core::getInstancePitch);
}

float RURered::getLabelVolume(Key label) {
    // Any number gives 1, whether or not the library runs. A name still goes through the lookup,
    // so an unknown one gives 1004.
    return withIndex(Kind::Label, label, [](int) { return 1.0f; });
}

float RURered::getCategoryVolume(Key category) {
    return askVolume(Kind::Category, category, &Core::getCategoryVolume);
}

float RURered::getMasterVolume(Key master) {
    return askVolume(Kind::Master, master, &Core::getMasterVolume);
}

float RURered::getLabelTableVolume(Key label) {
    return askVolume(Kind::Label, label, &Core::getLabelTableVolume);
}

float RURered::getCategoryTableVolume(Key category) {
    return askVolume(Kind::Category, category, &Core::getCategoryTableVolume);
}

float RURered::getMasterTableVolume(Key master) {
    return askVolume(Kind::Master, master, &Core::getMasterTableVolume);
}

bool RURered::isPlaying(int handle) {
    return getInstanceStatus(handle) == InstancePlaying;
}

int RURered::getInstanceStatus(int handle) {
    // Handles are never 0, and play answers 0 for a lost request, so this means that there was no
    // instance at all, as opposed to one that has stopped.
    if (handle == 0)
        return InstanceNone;
    return sound().askIfRunning<int>(InstanceNone, [handle](const Core& core) -> int {
        const auto* const slot = sound().findSlot(handle);
        // A handle stops matching once its slot is reused, so a nonzero one without a slot is
        // taken for an instance that has ended.
        if (!slot)
            return InstanceStopped;
        // Until the sound thread has run the play request, the Core has no status to give for it.
        // A sound asked about 5 ms after play, with its request still queued, is thus already
        // InstancePlaying.
        return slot->pending ? InstancePlaying : core.getInstanceStatus(slot->instance);
    });
}

bool RURered::isPlayingLabel(Key label) {
    return askLabel(label, &Core::isPlayingLabel);
}

int RURered::getLabelNum() {
    return sound().getCount(Kind::Label);
}

int RURered::getCategoryNum() {
    return sound().getCount(Kind::Category);
}

int RURered::getMasterNum() {
    return sound().getCount(Kind::Master);
}

int RURered::getStageNum() {
    return sound().getCount(Kind::Stage);
}

int RURered::getLabelID(const char* name) {
    return idOf(Kind::Label, name);
}

int RURered::getCategoryID(const char* name) {
    return idOf(Kind::Category, name);
}

int RURered::getMasterID(const char* name) {
    return idOf(Kind::Master, name);
}

int RURered::getStageID(const char* name) {
    return idOf(Kind::Stage, name);
}

const char* RURered::getLabelName(int label) {
    return askName(label, &Core::getLabelName);
}

const char* RURered::getCategoryName(int category) {
    return askName(category, &Core::getCategoryName);
}

const char* RURered::getMasterName(int master) {
    return askName(master, &Core::getMasterName);
}

const char* RURered::getStageName(int stage) {
    return askName(stage, &Core::getStageName);
}

} // namespace rurered
