#pragma once

#include "engine/render/GLProgram.h"
#include "engine/text/Label.h"

/// A bitmap-font label that can keep a shader of its own and draw a black silhouette behind itself.
class ZVLabelBM : public engine::Label {
public:
    static ZVLabelBM* create() { return engine::createObject<ZVLabelBM>(); }
    /// Null when the font cannot be loaded.
    static ZVLabelBM* create(const std::string& text, const std::string& fontFile, float maxLineWidth = 0,
                             engine::TextHAlignment alignment = engine::TextHAlignment::Left,
                             const engine::Vec2& imageOffset = engine::Vec2::ZERO);

    /// The longest start of the text that fits on one line; all of it for a width of 0 or less, or a null font.
    /// `width` gets the measured width, which includes the first character that did not fit.
    /// A label's font is `label->getFont()`.
    static std::string getStringGivenMaxWidth(const engine::Font* font, const std::string& text, float maxWidth,
                                              int& width);
    static std::string getStringGivenMaxWidth(const engine::Font* font, const std::string& text, float maxWidth);

    /// While set, a program given from outside survives a change of font.
    void setCustomShaderEnabled(bool enabled) { m_customShaderEnabled = enabled; }
    void setSeparateBackgroundRender(bool separate);
    engine::GLProgramState* getBackgroundProgramState() const { return m_backgroundProgramState; }
    void setBackgroundProgramState(engine::GLProgramState* state) { m_backgroundProgramState = state; }

    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform, std::uint32_t flags) override;

protected:
    void updateShaderProgram() override;

private:
    engine::Handle<engine::GLProgramState> m_backgroundProgramState;
    bool m_customShaderEnabled = false;
    bool m_separateBackgroundRender = false;
};
