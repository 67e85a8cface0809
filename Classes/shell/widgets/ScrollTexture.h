#pragma once

#include "engine/scene/Sprite.h"

/// A backdrop whose repeating picture slides sideways.
class ScrollTexture : public engine::Sprite {
public:
    /// Null when the picture cannot be loaded.
    static ScrollTexture* create(const std::string& file);
    bool init() override;
    void update(float seconds) override;

private:
    engine::Rect m_shownRect;
};
