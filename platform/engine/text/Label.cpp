/*
 * Keeps a label's text, font and layout in step. Setters that affect measurements lay the text out
 * at once, so the size is current when they return; those that affect only colour or alignment
 * mark the quads as stale, for the next draw to rebuild. The factories set text and alignment
 * before the font, because there is nothing to measure until a font is there.
 */
#include "engine/text/Label.h"

#include "engine/text/Utf8.h"

namespace engine {

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment horizontal, TextVAlignment vertical) {
    // The cast drops the fraction, so a size of 18.9 loads as 18.
    Label* label = createWithTTF({fontFile, static_cast<int>(fontSize)}, text, horizontal);
    if (label) {
        label->setVerticalAlignment(vertical);
        label->setDimensions(dimensions.width, dimensions.height);
    }
    return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment horizontal,
                            float maxLineWidth) {
    Label* label = create();
    label->setAlignment(horizontal);
    label->setMaxLineWidth(maxLineWidth);
    label->setString(text);
    return label->setTTFConfig(config) ? label : nullptr;
}

Label* Label::createWithBMFont(const std::string& fontFile, const std::string& text, TextHAlignment horizontal,
                               float maxLineWidth, const Vec2& imageOffset) {
    Label* label = create();
    label->setAlignment(horizontal);
    label->setMaxLineWidth(maxLineWidth);
    label->setString(text);
    return label->setBMFontFilePath(fontFile, imageOffset) ? label : nullptr;
}

Label::Label() {
    m_anchorPoint = Vec2::ANCHOR_MIDDLE;
    m_opacityModifyRGB = true;
}

std::string Label::getDescription() const {
    return "Label \"" + m_text + '"';
}

void Label::setString(const std::string& text) {
    if (text != m_text) {
        m_text = text;
        m_characters = Utf8::decode(text);
        layOut();
    }
}

bool Label::setTTFConfig(const TTFConfig& config) {
    Font* font = TrueTypeFont::get(config);
    if (font) {
        m_ttfConfig = config;
        m_bitmapFontFile.clear();
        useFont(font, Kind::TTF);
    }
    return font != nullptr;
}

bool Label::setBMFontFilePath(const std::string& file, const Vec2& imageOffset) {
    Font* font = BitmapFont::get(file, imageOffset);
    if (font) {
        m_bitmapFontFile = file;
        m_ttfConfig = {};
        useFont(font, Kind::BMFont);
    }
    return font != nullptr;
}

void Label::useFont(Font* font, Kind kind) {
    if (font == m_font) {
        return;
    }
    m_font = font;
    m_kind = kind;
    // Must come before layOut, which would otherwise measure the new font with a line height set
    // for the old one.
    m_lineHeight.reset();
    updateShaderProgram();
    layOut();
}

void Label::setTextColor(const Color4B& color) {
    m_textColor = color;
    m_quadsStale = true;
}

void Label::setLetterColor(const Color3B& color) {
    if (m_kind == Kind::BMFont) {
        setColor(color);
    } else {
        // The node's colour multiplies the text colour, so white lets the given colour through
        // unchanged.
        setColor(Color3B::WHITE);
        setTextColor(Color4B(color));
    }
}

void Label::enableOutline(const Color4B& color, int size) {
    if (m_kind == Kind::TTF) {
        m_outlineColor = color;
        // A new colour at the same size yields the same font, and useFont then returns early
        // without marking the quads.
        m_quadsStale = true;
        setTTFConfig({m_ttfConfig.fontFilePath, m_ttfConfig.fontSize, size});
    }
}

void Label::setDimensions(float width, float height) {
    m_dimensions = {width, height};
    layOut();
}

void Label::setMaxLineWidth(float width) {
    m_maxLineWidth = width;
    layOut();
}

void Label::setFitSize(const Size& size) {
    m_fitSize = size;
    layOut();
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    m_horizontal = horizontal;
    m_vertical = vertical;
    // Alignment moves lines within the box but does not change where they break, so no new layout
    // is needed.
    m_quadsStale = true;
}

void Label::setAdditionalKerning(float kerning) {
    m_additionalKerning = kerning;
    layOut();
}

void Label::setLineHeight(float height) {
    m_lineHeight = height;
    layOut();
}

float Label::getLineHeight() const {
    return m_lineHeight.value_or(m_font ? m_font->getLineHeight() : 0);
}

void Label::layOut() {
    constexpr float shrinkStep = 0.96f;
    constexpr float smallestScale = 0.25f;

    const float wrapWidth = m_dimensions.width > 0 ? m_dimensions.width : m_maxLineWidth;
    // The scale changes only after a failed pass, so on leaving the loop it matches m_layout.
    // Passes run at 1, 0.96, 0.9216 and so on; the first one below 0.25 is kept whether it fits or
    // not.
    for (m_fitScale = 1; m_font; m_fitScale *= shrinkStep) {
        // The layout is measured unshrunk: at scale 0.5, a wrap width of 100 has room for 200.
        m_layout = TextLayout::build(m_characters, *m_font, m_additionalKerning, wrapWidth / m_fitScale);
        if (fits() || m_fitScale < smallestScale) {
            break;
        }
    }
    const Size text = getTextSize();
    m_box = {m_dimensions.width > 0 ? m_dimensions.width : text.width,
             m_dimensions.height > 0 ? m_dimensions.height : text.height};
    m_quadsStale = true;
    setContentSize(m_box);
}

Size Label::getTextSize() const {
    return Size(m_layout.width, getStringNumLines() * getLineHeight()) * m_fitScale;
}

bool Label::fits() const {
    const Size text = getTextSize();
    // The fit width is only a test here; lines wrap at the dimensions or the maximum line width. A
    // split word counts as not fitting, so the letters shrink until words stay whole or the
    // smallest scale is reached.
    return (m_fitSize.width <= 0 || (text.width <= m_fitSize.width && !m_layout.splitsWord)) &&
           (m_fitSize.height <= 0 || text.height <= m_fitSize.height);
}

} // namespace engine
