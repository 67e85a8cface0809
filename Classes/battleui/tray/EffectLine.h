/*
 * Declares a list row whose labels and icon holder are bound to a loaded scene and filled through
 * setData.
 */
#pragma once

#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

class StatusEffect;

/// One row of the list of status effects.
class EffectLine : public engine::Node, public GenericCCB {
public:
    static EffectLine* create() { return engine::createObject<EffectLine>(); }

    void setData(const StatusEffect* effect);

private:
    GenericCCBData<engine::Label> m_effectName{this, "m_effectName"};
    GenericCCBData<engine::Label> m_effectInfo{this, "m_effectInfo"};
    GenericCCBData<engine::Node> m_effectTextBox{this, "m_effectTextBox"};
    GenericCCBData<engine::Node> m_effectIcon{this, "m_effectIcon"};
    // Not owned; it is remembered to recognise a repeated call with the same effect.
    const StatusEffect* m_effect = nullptr;
};
