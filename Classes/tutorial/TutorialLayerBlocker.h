#pragma once

#include "shell/popups/SelectiveLayerBlocker.h"
#include "shell/widgets/ZVSpriteHole.h"

/// The tutorial's touch filter. A touch gets through only when each test that is switched on lets it: the texture
/// blocks outside the selectable regions, and the spotlight blocks outside its hole, or everywhere while hidden.
class TutorialLayerBlocker : public SelectiveLayerBlocker {
public:
    enum ValidationFlags { VALIDATE_NONE = 0, VALIDATE_TEXTURE = 1, VALIDATE_HOLE = 2, VALIDATE_BOTH = 3 };
    enum class ValidationOrder { TextureFirst = 0, HoleFirst = 1 };

    static TutorialLayerBlocker* create();
    using SelectiveLayerBlocker::init;
    bool init() override;
    void reset() override;

    ZVSpriteHole* getSpriteHole() const { return m_spriteHole; }
    /// While set, the spotlight only shows and blocks nothing.
    bool getIgnoreHoleEdgeHits() const { return m_ignoreHoleEdgeHits; }
    void setIgnoreHoleEdgeHits(bool ignore) { m_ignoreHoleEdgeHits = ignore; }
    ValidationOrder getValidationOrder() const { return m_order; }
    void setValidationOrder(ValidationOrder order) { m_order = order; }
    ValidationFlags getValidationFlags() const { return m_flags; }
    void setValidationFlags(ValidationFlags flags) { m_flags = flags; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    /// Both answer true for a touch that they block.
    bool touchedInTexture(engine::Touch* touch);
    bool touchedInHole(engine::Touch* touch);
    void sanityCheckPleaseThanksBye() {}

private:
    bool textureClaims(engine::Touch* touch);
    bool holeClaims(engine::Touch* touch);

    engine::Handle<ZVSpriteHole> m_spriteHole;
    bool m_ignoreHoleEdgeHits = false;
    ValidationOrder m_order = ValidationOrder::TextureFirst;
    ValidationFlags m_flags = VALIDATE_NONE;
};
