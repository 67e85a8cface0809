#pragma once

#include "battle/spells/StatusEffect.h"
#include "battle/table/PokerHand.h"
#include "data/content/ItemData.h"
#include "engine/core/Geometry.h"

#include <map>
#include <memory>
#include <vector>

/// A weapon: the damage, status effect and tier of each poker hand. Copies of its values share the effects.
class WeaponData : public ItemData {
public:
    static constexpr int MAX_TIER = 3;
    /// The damage and the tier of a hand that the weapon does not list.
    static constexpr int NO_ENTRY = -1;

    struct HandDetail {
        int damage = 0;
        std::shared_ptr<StatusEffect> effect;
        int tier = 0;
    };

    struct WeaponInfo {
        /// A passive whose file could not be read is null.
        std::vector<std::shared_ptr<StatusEffect>> passives;
        std::map<PokerHand, HandDetail> hands;

        void clear();
    };

    bool importData(const engine::Value& value) override;
    void unload() override;
    void revert() override;
    std::unique_ptr<ItemData> clone() const override;

    int getDamageForHand(PokerHand hand) const;
    StatusEffect* getStatusEffectForHand(PokerHand hand) const;
    int getTierForHand(PokerHand hand) const;
    const WeaponInfo& getInfo() const { return m_current; }
    const std::vector<std::shared_ptr<StatusEffect>>& getPassives() const { return m_current.passives; }

    template <class Effect>
    static Effect* getPassive(const WeaponData* weapon, StatusEffectId id) {
        return weapon ? StatusEffect::getStatusEffect<Effect>(weapon->getPassives(), id) : nullptr;
    }

    void setTemporarily(const WeaponData& other);
    void setPermanently(const WeaponData& other);

    const std::string& getParticleName() const { return m_particleName; }
    engine::Vec2 getParticleOffset() const { return m_particleOffset; }

private:
    const HandDetail* detailFor(PokerHand hand) const;

    WeaponInfo m_current;
    WeaponInfo m_permanent;
    std::string m_particleName;
    engine::Vec2 m_particleOffset;
};
