#pragma once

#include "rurered/Types.h"

#include <array>
#include <span>

namespace rurered {

/// A request to the sound thread.
struct Command {
    enum class Type {
        None = 0,
        Play,
        StopInstance,
        StopLabel,
        StopCategory,
        StopMaster,
        StopAll,
        PauseInstance,
        PauseLabel,
        PauseCategory,
        PauseMaster,
        PauseAll,
        InstanceVolume,
        LabelVolume,
        CategoryVolume,
        MasterVolume,
        InstancePan,
        InstancePitch,
        Mute,
        AddTable,
        UpdateTable,
        ReloadTable,
        LoadStage,
        LoadStreams,
        LoadStatics,
        LoadTable,
        LoadAll,
        LabelTableVolume,
        CategoryTableVolume,
        MasterTableVolume,
        DuckingEnd,
        ResetPosition,
        ResetAllPositions,
        StepNextLoop,
    };

    Type type = Type::None;
    /// A label, category, master, stage or table id.
    int index = 0;
    int handle = 0;
    /// Pause or unpause; mute or unmute.
    bool flag = false;
    _SoundParams_ params;
};

/// Two fixed lists of commands: callers write one while the sound thread runs the other. Its owner does the locking.
class CommandQueue {
public:
    static constexpr std::size_t Capacity = 128;

    bool isFull() const { return m_count == Capacity; }

    /// False, and the command is lost, when the list is full.
    bool push(const Command& command) {
        if (isFull())
            return false;
        m_lists[m_writing][m_count++] = command;
        return true;
    }

    /// Switches lists. The answer stays valid until the next call.
    std::span<const Command> take() {
        const auto written = std::span(m_lists[m_writing]).first(m_count);
        m_writing = 1 - m_writing;
        m_count = 0;
        return written;
    }

private:
    std::array<std::array<Command, Capacity>, 2> m_lists;
    std::size_t m_writing = 0;
    std::size_t m_count = 0;
};

} // namespace rurered
