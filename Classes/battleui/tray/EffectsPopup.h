#pragma once

#include "battle/spells/StatusEffect.h"
#include "battleui/tray/EffectLine.h"
#include "shell/popups/ScrollableContentViewer.h"

#include <memory>
#include <vector>

/// Orders effects by name, with digits after all other characters.
struct EffectsSorter {
    bool operator()(const StatusEffect* a, const StatusEffect* b) const;
};

/// The list that explains the status effects.
class EffectsPopup : public ScrollableContentViewer {
public:
    /// Loads the scene and fills it.
    static EffectsPopup* createCCB();
    static EffectsPopup* create() { return engine::createObject<EffectsPopup>(); }

    void loadData() override;
    void virtualScrollViewDidScroll(VirtualScrollView* view) override;

private:
    void readEffects();
    void refreshEdgeFade();

    GenericCCBData<engine::Node> m_edgeFade{this, "m_edgeFade"};

    std::vector<std::unique_ptr<StatusEffect>> m_effects;
    std::vector<engine::Handle<EffectLine>> m_rows;
};
