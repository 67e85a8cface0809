#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

/// A sprite that is drawn by a render command of its own instead of in a batch.
class ZVShaderSprite : public engine::Sprite {
public:
    static ZVShaderSprite* create() { return engine::createObject<ZVShaderSprite>(); }
    static ZVShaderSprite* create(const std::string& file);
    static ZVShaderSprite* createWithTexture(engine::Texture* texture, const engine::Rect& rect, bool rotated = false);
    static ZVShaderSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static ZVShaderSprite* createWithSpriteFrameName(const std::string& name);

    ZVShaderSprite();
    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform, std::uint32_t flags) override;

private:
    void onDraw();

    engine::CustomCommand m_command;
    bool m_insideBounds = true;
};
