#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture;

/// The picture of one character.
struct Glyph {
    /// Null for a character that shows nothing.
    Texture* texture = nullptr;
    Rect texCoords;
    /// From the pen at the top of the line to the picture's top left; y grows downwards.
    Vec2 offset;
    Size size;
};

/// A typeface at one size, with the textures that hold its glyphs. Measures are in design units.
class Font : public Ref {
public:
    virtual float getLineHeight() const = 0;
    virtual bool hasGlyph(char32_t code) const = 0;
    /// 0 for a character that the font lacks.
    virtual float getAdvance(char32_t code) const = 0;
    virtual float getKerning(char32_t left, char32_t right) const = 0;
    virtual Glyph getGlyph(char32_t code) = 0;
    /// What is drawn behind the glyph, in the outline's colour.
    virtual Glyph getOutlineGlyph(char32_t) { return {}; }
};

} // namespace engine
