#pragma once

#include "data/content/ZVLoadableData.h"

#include <set>
#include <string>
#include <utility>

/// Which one-time rewards the player has had. Those of the running zone are temporary until it is won.
/// Zone and message ids must have 7 digits and opponent ids 10 to come back unchanged from the save file.
class RewardRecordData : public ZVLoadableData {
public:
    enum class ZoneType { Completion, FullCompletion };
    enum class InternalType { Unknown, ZoneCompletion, ZoneFullCompletion, Message, Magic, NPC, EventBundle };

    engine::Value exportData() override;
    bool importData(const engine::Value& value) override;
    std::string getSaveKey() const override;
    /// Keeps the event rewards.
    void wipeData() override;

    void addZone(const std::string& zoneUid, ZoneType type);
    void addTempZone(const std::string& zoneUid, ZoneType type);
    bool hasZoneId(const std::string& zoneUid, ZoneType type, bool permanent = true, bool temporary = true) const;

    void addMessage(const std::string& id);
    void addTempMessage(const std::string& id);
    bool hasMessageId(const std::string& id) const;

    void addMagic(const std::string& id);
    void addTempMagic(const std::string& id);
    bool hasMagicId(const std::string& id) const;

    void addNPC(const std::string& id);
    void addTempNPC(const std::string& id);
    bool hasNPCId(const std::string& id, bool permanent = true, bool temporary = true) const;

    void addEventRewardBundleId(const std::string& id);
    bool hasEventRewardBundleId(const std::string& id) const;
    void clearEventDataCache() { m_event.clear(); }

    bool hasTempData() const { return !m_temporary.empty(); }
    void mergeTemp();
    void clearTemp() { m_temporary.clear(); }

    /// These take whole record ids.
    bool hasId(const std::string& recordId, bool permanent = true, bool temporary = true) const;
    void _addId(const std::string& recordId);
    void _addTempId(const std::string& recordId);
    void _addEventRewardId(const std::string& recordId);
    bool _hasId(const std::string& recordId) const { return m_permanent.contains(recordId); }
    bool _hasTempId(const std::string& recordId) const { return m_temporary.contains(recordId); }
    bool _hasEventId(const std::string& recordId) const { return m_event.contains(recordId); }

    /// Between a record id and the short form that is saved. A short id that is too long assembles to nothing.
    static std::pair<std::string, InternalType> disassemble(const std::string& recordId);
    static std::string assemble(const std::string& shortId, InternalType type);

private:
    std::set<std::string> m_permanent;
    std::set<std::string> m_temporary;
    std::set<std::string> m_event;
};
