#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "menus/StatsCCBContent.h"

class StatusEffect;

/// One row of a weapon's damage table: the hand, its damage and the effect it inflicts.
class PokerHandStat : public StatsCCBContent<engine::Node> {
public:
    static PokerHandStat* create() { return engine::createObject<PokerHandStat>(); }

    void enable() override {}
    void disable() override {}
    /// The effect may be null, and need not outlive the call.
    void setProperties(const std::string& handName, int damage, const StatusEffect* effect);

private:
    static constexpr int NOTHING_SHOWN = -99;

    GenericCCBData<engine::Label> m_handNameLabel{this, "m_handNameLabel"};
    GenericCCBData<engine::Label> m_damageLabel{this, "m_damageLabel"};
    GenericCCBData<engine::Sprite> m_effectIcon{this, "m_effectIcon"};
    std::string m_handName;
    int m_damage = NOTHING_SHOWN;
    std::string m_effectFrameName;
};
