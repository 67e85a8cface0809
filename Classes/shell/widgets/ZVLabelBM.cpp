/*
 * Measures and draws bitmap-font text, with an optional black silhouette behind it. create() loads
 * the font first and gives up if that fails, before any text is set. The silhouette depends on a
 * flag and a program state that setSeparateBackgroundRender() changes together and draw() reads.
 */
#include "shell/widgets/ZVLabelBM.h"

#include "engine/text/Utf8.h"
#include "shell/effects/ZVShaders.h"

using namespace engine;

ZVLabelBM* ZVLabelBM::create(const std::string& text, const std::string& fontFile, float maxLineWidth,
                             TextHAlignment alignment, const Vec2& imageOffset) {
    ZVLabelBM* label = create();
    if (!label->setBMFontFilePath(fontFile, imageOffset)) {
        return nullptr;
    }
    label->setAlignment(alignment);
    label->setMaxLineWidth(maxLineWidth);
    label->setString(text);
    return label;
}

std::string ZVLabelBM::getStringGivenMaxWidth(const Font* font, const std::string& text, float maxWidth, int& width) {
    if (!font) {
        return text;
    }
    const std::u32string characters = Utf8::decode(text);
    float sum = 0;
    std::size_t fitting = 0;
    // 0xFFFF stands for "no character before this one" in the first kerning lookup. A character
    // without a glyph adds no width, yet still counts towards the result and becomes `previous`.
    for (char32_t previous = 0xFFFF; fitting < characters.size(); previous = characters[fitting++]) {
        const char32_t code = characters[fitting];
        if (font->hasGlyph(code)) {
            sum += font->getKerning(previous, code) + font->getAdvance(code);
        }
        // With advances of 10, no kerning and a limit of 25, the sum runs 10, 20, 30 and the loop
        // stops with `fitting` at 2: two characters are returned and `width` is 30.
        if (maxWidth > 0 && sum > maxWidth) {
            break;
        }
    }
    width = static_cast<int>(sum);
    return fitting == characters.size() ? text : Utf8::encode(characters.substr(0, fitting));
}

std::string ZVLabelBM::getStringGivenMaxWidth(const Font* font, const std::string& text, float maxWidth) {
    int width = 0;
    return getStringGivenMaxWidth(font, text, maxWidth, width);
}

void ZVLabelBM::setSeparateBackgroundRender(bool separate) {
    if (separate == m_separateBackgroundRender) {
        return;
    }
    m_separateBackgroundRender = separate;
    setBlendFunc(separate ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_PREMULTIPLIED);
    setBackgroundProgramState(separate ? GLProgramState::create(ZVShaders::getGLProgram(ZVShaders::Type::VERTEX_COLOR))
                                       : nullptr);
    // The state is null after switching the separate render off, so there is no colour to set.
    if (m_backgroundProgramState) {
        m_backgroundProgramState->setUniformVec3("u_color", {0, 0, 0});
    }
}

void ZVLabelBM::draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t flags) {
    if (m_separateBackgroundRender) {
        // Queued ahead of the label's own glyphs so that the silhouette lies behind them.
        drawGlyphs(renderer, transform, m_backgroundProgramState, BlendFunc::ALPHA_PREMULTIPLIED);
    }
    Label::draw(renderer, transform, flags);
}

void ZVLabelBM::updateShaderProgram() {
    if (!m_customShaderEnabled) {
        Label::updateShaderProgram();
    }
}
