/*
 * Carries requests from callers to the core through the command queue. post and play append under
 * the list lock, and the sound thread later hands the commands to execute in the order of posting.
 * Table and load commands go to functions of their own; the others go to an instance if their
 * handle names a slot, or else to the core. One parameter structure serves them all, so which
 * fields count depends on the type.
 */
#include "rurered/api/SoundSystem.h"

namespace rurered {

int SoundSystem::post(const Command& command) {
    const Mutex lock(m_listLock);
    // Tested under the list lock, which end holds while it empties the queue, so no command slips
    // in behind it.
    if (!isRunning())
        return WrongState;
    m_commands.push(command);
    return Ok;
}

int SoundSystem::play(int label, const _SoundParams_& params) {
    const Mutex listLock(m_listLock);
    if (!isRunning())
        return WrongState;
    // Tested before a slot is taken: without its Play command a slot would stay pending, and
    // pending slots are not freed.
    if (m_commands.isFull())
        return 0;
    const Mutex coreLock(m_coreLock);
    // With no free slot the handle is 0; the command is still posted, but find answers null for it
    // and executeOnCore ignores a Play.
    const int handle = m_slots.take(*m_core);
    m_commands.push({.type = Type::Play, .index = label, .handle = handle, .params = params});
    return handle;
}

void SoundSystem::execute(const Command& command) {
    // These range tests rest on the order of the enumerators, so a new table or load type belongs
    // inside its range.
    if (command.type >= Type::AddTable && command.type <= Type::ReloadTable) {
        executeTable(command.type);
    } else if (command.type >= Type::LoadStage && command.type <= Type::LoadAll) {
        executeLoad(command);
    } else {
        // Locked only in this branch, since the other two lock the core themselves and one thread
        // must not lock this mutex twice.
        const Mutex lock(m_coreLock);
        if (InstanceSlots::Slot* const slot = m_slots.find(command.handle))
            executeOnInstance(command, *slot);
        else
            executeOnCore(command);
    }
}

void SoundSystem::executeOnInstance(const Command& command, InstanceSlots::Slot& slot) {
    const _SoundParams_& params = command.params;
    switch (command.type) {
    case Type::Play:
        // Later commands in the same list, such as a stop right after the play, already find the
        // instance here.
        slot.instance = m_core->play(command.index, params);
        slot.pending = false;
        break;
    case Type::StopInstance:
        m_core->stop(slot.instance, params);
        break;
    case Type::PauseInstance:
        m_core->pause(slot.instance, command.flag, params);
        break;
    case Type::InstanceVolume:
        m_core->setInstanceVolume(slot.instance, params.volume, params.fadeInTime);
        break;
    case Type::InstancePan:
        // Pan and pitch are read from their start fields, not their target fields.
        m_core->setInstancePan(slot.instance, params.panStart, params.panFadeTime);
        break;
    case Type::InstancePitch:
        m_core->setInstancePitch(slot.instance, params.pitchStart, params.pitchFadeTime);
        break;
    case Type::StepNextLoop:
        m_core->stepNextLoop(slot.instance);
        break;
    default:
        break;
    }
}

void SoundSystem::executeOnCore(const Command& command) {
    const _SoundParams_& params = command.params;
    const int index = command.index;
    switch (command.type) {
    case Type::StopLabel:
        m_core->stopLabel(index, params);
        break;
    case Type::StopCategory:
        m_core->stopCategory(index, params);
        break;
    case Type::StopMaster:
        m_core->stopMaster(index, params);
        break;
    case Type::StopAll:
        m_core->stopAll(params);
        break;
    case Type::PauseLabel:
        m_core->pauseLabel(index, command.flag, params);
        break;
    case Type::PauseCategory:
        m_core->pauseCategory(index, command.flag, params);
        break;
    case Type::PauseMaster:
        m_core->pauseMaster(index, command.flag, params);
        break;
    case Type::PauseAll:
        m_core->pauseAll(command.flag, params);
        break;
    case Type::LabelVolume:
        // The duration of a volume change travels in fadeInTime, whether the volume rises or
        // falls.
        m_core->setLabelVolume(index, params.volume, params.fadeInTime);
        break;
    case Type::CategoryVolume:
        m_core->setCategoryVolume(index, params.volume, params.fadeInTime);
        break;
    case Type::MasterVolume:
        m_core->setMasterVolume(index, params.volume, params.fadeInTime);
        break;
    case Type::Mute:
        m_core->setMute(command.flag);
        break;
    case Type::LabelTableVolume:
        m_core->setLabelTableVolume(index, params.tableVolume);
        break;
    case Type::CategoryTableVolume:
        m_core->setCategoryTableVolume(index, params.tableVolume);
        break;
    case Type::MasterTableVolume:
        m_core->setMasterTableVolume(index, params.tableVolume);
        break;
    case Type::DuckingEnd:
        m_core->duckingEnd(index, params.fadeInTime);
        break;
    case Type::ResetPosition:
        m_core->resetPosition(index);
        break;
    case Type::ResetAllPositions:
        m_core->resetPositionAll();
        break;
    // Instance commands whose handle no longer matches a slot end here without effect.
    default:
        break;
    }
}

} // namespace rurered
