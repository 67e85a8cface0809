#pragma once

#include "engine/render/RenderTypes.h"

#include <string>

namespace engine {

/// A node that shows a text: every kind of label.
class HasText {
public:
    virtual ~HasText() = default;
    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;
};

/// A node whose blending can be chosen.
class HasBlendFunc {
public:
    virtual ~HasBlendFunc() = default;
    virtual void setBlendFunc(const BlendFunc& blend) = 0;
    virtual const BlendFunc& getBlendFunc() const = 0;
};

/// A node drawn from one texture.
class HasTexture : public HasBlendFunc {
public:
    virtual void setTexture(Texture* texture) = 0;
    virtual Texture* getTexture() const = 0;
};

} // namespace engine
