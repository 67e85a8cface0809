#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Node.h"

#include <vector>

/// Keeps words from peeking out half cut beside whatever stands over them with no shade under it: a popup, the status
/// book, the HUD's lists or a host dialog. Under a shade the screen behind stays whole, dimmed as one, and the cover
/// simply lies over part of it: nothing there makes way. Elsewhere a text drawn before one of these covers, which the
/// cover's frame, ribbon or buttons overlap without hiding it whole, is hidden while it is so cut, and shown again as
/// soon as it is not; a text the cover hides whole, or leaves clear, is left alone. So is a button of a popup under
/// another cover. A button's caption makes way together with its button and what is drawn on it, so that no button
/// shows without its word. The cover's lights (rays, a glow) hide nothing. The cover's own texts are the cover's to lay
/// out.
class CoverClearance {
public:
    CoverClearance() = default;
    CoverClearance(const CoverClearance&) = delete;
    CoverClearance& operator=(const CoverClearance&) = delete;
    ~CoverClearance();

    /// Looks again at what the covers cut among the texts under `roots`, which are walked in the order they are drawn.
    /// Run it once a frame while covers may stand; with none, it only shows again what it hid.
    void update(const std::vector<engine::Node*>& roots, const std::vector<engine::Node*>& covers);
    /// Shows again every text it hid that nothing else has hidden since.
    void release();
    bool isHiding(const engine::Node* text) const;

private:
    std::vector<engine::Handle<engine::Node>> m_hidden;
};
