#pragma once

#include "battle/spells/StatusEffectId.h"
#include "data/content/ItemData.h"
#include "engine/core/Geometry.h"

#include <map>
#include <vector>

struct ShieldInfo {
    struct Protection {
        bool active = false;
        std::string name;
    };

    int capacity = 0;
    std::map<StatusEffectId, Protection> protections;
};

/// A shield: the damage it absorbs and the status effects it keeps off.
class ShieldData : public ItemData {
public:
    bool importData(const engine::Value& value) override;
    void unload() override;
    void revert() override;
    std::unique_ptr<ItemData> clone() const override;

    const ShieldInfo& getInfo() const { return m_current; }
    int getCapacity() const { return m_current.capacity; }
    bool hasProtectionFrom(StatusEffectId id) const;
    /// The effect's name as the shield's file has it, whether or not the protection is on.
    std::string getProtectionKey(StatusEffectId id) const;
    /// The keys of the effects it keeps off, in the order of their ids.
    std::vector<std::string> getProtectionKeys() const;

    /// True while the values are another shield's.
    bool isTemporary() const { return m_temporary; }
    void setTemporarily(const ShieldData& other);
    void setTemporarily(const ShieldInfo& info);
    void setPermanently(const ShieldData& other);

    const std::string& getParticleName() const { return m_particleName; }
    engine::Vec2 getParticleOffset() const { return m_particleOffset; }

private:
    ShieldInfo m_current;
    ShieldInfo m_permanent;
    bool m_temporary = false;
    std::string m_particleName;
    engine::Vec2 m_particleOffset;
};
