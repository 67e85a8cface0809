#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/NodeTraits.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TrueTypeFont.h"

#include <optional>
#include <span>

namespace engine {

/// A text in a bitmap or a TrueType font, anchored in the middle. Its size is right straight after any change.
class Label : public Node, public HasText, public HasBlendFunc {
public:
    /// `System` is a label that has not been given a font: it keeps its text and shows nothing.
    enum class Kind { TTF = 0, BMFont = 1, System = 3 };

    static Label* create() { return createObject<Label>(); }
    /// These give null when the font cannot be loaded.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment horizontal = TextHAlignment::Left,
                                TextVAlignment vertical = TextVAlignment::Top);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment horizontal = TextHAlignment::Left, float maxLineWidth = 0);
    static Label* createWithBMFont(const std::string& fontFile, const std::string& text,
                                   TextHAlignment horizontal = TextHAlignment::Left, float maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2::ZERO);

    Label();
    std::string getDescription() const override;

    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_text; }
    /// In characters.
    int getStringLength() const { return static_cast<int>(m_characters.size()); }
    int getStringNumLines() const { return static_cast<int>(m_layout.lines.size()); }
    const TextLayout& getLayout() const { return m_layout; }

    // Font. A font that cannot be loaded gives false and changes nothing.

    bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return m_ttfConfig; }
    bool setBMFontFilePath(const std::string& file, const Vec2& imageOffset = Vec2::ZERO);
    const std::string& getBMFontFilePath() const { return m_bitmapFontFile; }
    Kind getKind() const { return m_kind; }
    Font* getFont() const { return m_font; }
    /// Null unless the label is of that kind.
    BitmapFont* getBitmapFont() const { return dynamic_cast<BitmapFont*>(m_font.get()); }

    // Colour. The node's colour tints all of it, the outline too.

    /// Has no effect on a bitmap font.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return m_textColor; }
    /// Colours the letters of either kind: the text colour under a white node, or a bitmap label's node colour.
    void setLetterColor(const Color3B& color);
    /// TrueType only. It widens each character by twice `size`, which additional kerning can take back.
    void enableOutline(const Color4B& color, int size);
    void setBlendFunc(const BlendFunc& blend) override { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const override { return m_blendFunc; }

    // Layout

    /// A width or height of 0 follows the text. Text wraps at the width and is never cut at the height.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return m_dimensions; }
    void setWidth(float width) { setDimensions(width, m_dimensions.height); }
    void setHeight(float height) { setDimensions(m_dimensions.width, height); }
    float getWidth() const { return m_dimensions.width; }
    float getHeight() const { return m_dimensions.height; }
    /// Wraps like a width, but the label is only as wide as its text.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return m_maxLineWidth; }
    /// The letters shrink, wrapping anew, until the text fits this box; 0 leaves an axis free.
    void setFitSize(const Size& size);
    /// By how much they have shrunk; 1 when the text fits as it is.
    float getFitScale() const { return m_fitScale; }

    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);
    void setAlignment(TextHAlignment horizontal) { setAlignment(horizontal, m_vertical); }
    void setHorizontalAlignment(TextHAlignment horizontal) { setAlignment(horizontal, m_vertical); }
    void setVerticalAlignment(TextVAlignment vertical) { setAlignment(m_horizontal, vertical); }
    TextHAlignment getHorizontalAlignment() const { return m_horizontal; }
    TextVAlignment getVerticalAlignment() const { return m_vertical; }

    void setAdditionalKerning(float kerning);
    float getAdditionalKerning() const { return m_additionalKerning; }
    /// Holds until the font changes.
    void setLineHeight(float height);
    float getLineHeight() const;
    /// What the text takes up, whatever the dimensions.
    Size getTextSize() const;

    void draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t flags) override;

protected:
    /// Called when the font changes, and returns the label to the stock program.
    virtual void updateShaderProgram() { setGLProgramState(nullptr); }
    void updateColor() override { m_quadsStale = true; }
    void drawGlyphs(Renderer& renderer, const AffineTransform& transform, GLProgramState* program, BlendFunc blend);

    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;

private:
    /// Consecutive quads of one texture.
    struct Run {
        Texture* texture;
        std::size_t count;
    };

    void useFont(Font* font, Kind kind);
    void layOut();
    bool fits() const;
    void buildQuads();
    void appendQuads(Glyph (Font::*picture)(char32_t), Color4B color);

    std::string m_text;
    std::u32string m_characters;
    Handle<Font> m_font;
    Kind m_kind = Kind::System;
    TTFConfig m_ttfConfig;
    std::string m_bitmapFontFile;
    Color4B m_textColor = Color4B::WHITE;
    Color4B m_outlineColor = Color4B::BLACK;

    Size m_dimensions;
    Size m_fitSize;
    float m_maxLineWidth = 0;
    float m_additionalKerning = 0;
    std::optional<float> m_lineHeight;
    TextHAlignment m_horizontal = TextHAlignment::Left;
    TextVAlignment m_vertical = TextVAlignment::Top;

    TextLayout m_layout;
    float m_fitScale = 1;
    /// The size of the layout, which the quads keep even if the content size is overwritten.
    Size m_box;
    std::vector<Quad> m_quads;
    std::vector<Run> m_runs;
    Rect m_inkBounds;
    bool m_quadsStale = true;
};

} // namespace engine
