#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

class StatusEffect;

/// One row of the weapon page's table: what a hand does with the equipped weapon, and with the weapon on the page.
class WeaponPokerHandStat : public engine::Node, public GenericCCB {
public:
    /// The effects may be null, and need not outlive the call.
    void setProperties(const std::string& handName, int oldDamage, const StatusEffect* oldEffect, int newDamage,
                       const StatusEffect* newEffect);
    void setForLocked(const std::string& handName);

private:
    GenericCCBData<engine::Label> m_handNameLabel{this, "handNameLabel"};
    GenericCCBData<engine::Label> m_oldDamageLabel{this, "oldDamageLabel"};
    GenericCCBData<engine::Label> m_newDamageLabel{this, "newDamageLabel"};
    GenericCCBData<engine::Sprite> m_oldEffectIcon{this, "oldEffectIcon"};
    GenericCCBData<engine::Sprite> m_newEffectIcon{this, "newEffectIcon"};
    GenericCCBData<engine::Sprite> m_upArrow{this, "upArrow"};
    GenericCCBData<engine::Sprite> m_downArrow{this, "downArrow"};
    GenericCCBData<engine::Sprite> m_dashOld{this, "dashOld"};
    GenericCCBData<engine::Sprite> m_dashNew{this, "dashNew"};
};
