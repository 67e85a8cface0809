#pragma once

#include "rurered/Threads.h"
#include "rurered/api/CommandQueue.h"
#include "rurered/api/InstanceSlots.h"
#include "rurered/api/PendingTable.h"
#include "rurered/core/SoundManager.h"
#include "rurered/table/AudioHashTable.h"

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace rurered {

/// What stands behind RURered: the core, the sound thread that runs it, and the queues between it and the callers.
/// Locks are taken in this order: name, list, load, core.
class SoundSystem {
public:
    using Core = rurered_private::SoundManager;
    using Type = Command::Type;

    enum Kind { Master, Category, Label, Stage, KindCount };

    /// Never destroyed, since its threads may outlast main.
    static SoundSystem& get();

    // Life and the sound thread: SoundSystem.cpp
    int start(const _stRUReredTableInfo_& info, const _stRUReredCallbackStruct_* callbacks, int maxLoading);
    int end();
    int suspend();
    int resume();
    int getStatus() const { return m_status; }
    bool isRunning() const { return m_status == SystemRunning; }

    /// The core's answer under the core lock, or the fallback when there is no core.
    template <typename Answer, typename Question>
    Answer ask(Answer fallback, Question question) {
        const Mutex lock(m_coreLock);
        return m_core ? static_cast<Answer>(question(*m_core)) : fallback;
    }

    template <typename Answer, typename Question>
    Answer askIfRunning(Answer fallback, Question question) {
        return isRunning() ? ask(fallback, question) : fallback;
    }

    /// Only for use inside a question.
    const InstanceSlots::Slot* findSlot(int handle) { return m_slots.find(handle); }

    // Commands: SoundSystemCommands.cpp
    int post(const Command& command);
    int play(int label, const _SoundParams_& params);

    // Tables and names: SoundSystemTables.cpp
    int postTable(Type type, PendingTable table);
    int getTableStatus(Type type, int requestId);
    int removeAddTable();
    int getCount(Kind kind) const { return m_counts[kind]; }
    /// -1 for a name that is not in the table.
    int findIndex(Kind kind, const char* name);

    // Loading: SoundSystemLoading.cpp
    int loadLabel(int label);
    int postLoad(Type type, int index);
    int getLoadWaitLabelNum() const;
    /// The labels that a load command stands for.
    static std::vector<int> selectLabels(const Core& core, Type type, int index);

private:
    static constexpr int DefaultMaxLoading = 5;
    static constexpr int LoadCommandCount = static_cast<int>(Type::LoadAll) - static_cast<int>(Type::LoadStage) + 1;

    struct TableRequest {
        int id = 0;
        TableCommandStatus status = TableCommandNone;
    };

    SoundSystem() = default;

    bool startThread();
    void joinThread();
    static void* SoundUpdate(void* system);
    bool initSystem();
    bool isToGoOn();
    void runCycle();

    void execute(const Command& command);
    void executeOnCore(const Command& command);
    void executeOnInstance(const Command& command, InstanceSlots::Slot& slot);

    void executeTable(Type type);
    int applyTable(Type type, const PendingTable& table);
    void createNameHashuTable();

    std::atomic<int>& pendingLoadsOf(Type type);
    bool queueLabel(int label);
    void executeLoad(const Command& command);
    void LoadLabelExec();
    static void LoadLabelFinish(int audioId, int error);

    std::atomic<int> m_status = SystemIdle;
    std::optional<rurered_sdlib::AudioThread> m_thread;
    rurered_sdlib::Alarm m_alarm;

    Lock m_nameLock;
    std::array<std::optional<AudioHashTable>, KindCount> m_names;
    std::array<std::atomic<int>, KindCount> m_counts{};

    Lock m_listLock;
    CommandQueue m_commands;
    bool m_keepRunning = false;

    Lock m_loadLock;
    std::deque<int> m_loadQueue;
    std::array<std::atomic<int>, LoadCommandCount> m_pendingLoads{};
    std::atomic<int> m_queuedLoads = 0;
    std::atomic<int> m_loadsInFlight = 0;
    std::atomic<int> m_maxLoading = DefaultMaxLoading;

    Lock m_coreLock;
    std::unique_ptr<Core> m_core;
    InstanceSlots m_slots;
    /// One for each table command that has been posted, in order.
    std::deque<PendingTable> m_pendingTables;
    std::map<Type, TableRequest> m_tableRequests;
    double m_suspendTime = 0.0;
    bool m_suspendExpired = false;
};

} // namespace rurered
