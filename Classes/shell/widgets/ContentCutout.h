#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/ScissorClip.h"

/// Clips its children to its own rectangle. Inside another clipping that it does not overlap, only the outer one holds.
class ContentCutout : public engine::Node {
public:
    static ContentCutout* create() { return engine::createObject<ContentCutout>(); }
    bool init() override;

    bool getCutoutEnabled() const { return m_cutoutEnabled; }
    void setCutoutEnabled(bool enabled) { m_cutoutEnabled = enabled; }
    /// The upright bounds of the node in world coordinates.
    engine::Rect getViewRect() const;

    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform) override;

private:
    bool m_cutoutEnabled = true;
    engine::ScissorClip m_clip;
};
