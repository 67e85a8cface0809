/*
 * Stacks copies of one text in different bitmap fonts and colours the front copy with a gradient
 * shader. Text and layout changes go to every layer so that they stay aligned, while colours and
 * steps concern only the front one. That layer is found as the last in the list, so it must be
 * added last. The stops are kept here and sent to the shader on each change.
 */
#include "shell/widgets/ZVGradientBM.h"

#include "shell/effects/ZVShaders.h"
#include "shell/util/Utils.h"

#include <algorithm>

using namespace engine;

namespace {

template <class T, std::size_t Count>
void fillFrom(std::array<T, Count>& stops, const std::vector<T>& given) {
    // A list of red and blue gives red, blue, blue, blue. Entries beyond the array's size are
    // ignored.
    for (std::size_t index = 0; index < Count && !given.empty(); ++index) {
        stops[index] = given[std::min(index, given.size() - 1)];
    }
}

/// The height in its texture of the text's first character, or of a capital when that shows nothing.
float glyphHeightInTexture(Font& font, const std::string& text) {
    // For an empty text this reads the terminating zero, which the language allows. The cast keeps
    // bytes above 127 from turning negative.
    const Glyph first = font.getGlyph(static_cast<unsigned char>(text[0]));
    const float height = (first.texture ? first : font.getGlyph(U'A')).texCoords.size.height;
    // Never zero or less, so the shader always gets a usable height.
    return height > 0 ? height : 1;
}

} // namespace

ZVGradientBM* ZVGradientBM::create(const std::string& text, const std::string& gradientFont,
                                   const std::string& middleFont, const std::string& backFont) {
    return createWith<ZVGradientBM>(&ZVGradientBM::initWithFonts, text, gradientFont, middleFont, backFont);
}

bool ZVGradientBM::initWithFonts(const std::string& text, const std::string& gradientFont,
                                 const std::string& middleFont, const std::string& backFont) {
    // An empty back or middle font counts as success and adds nothing. The order of the calls
    // fixes the order of the list, which gradientLayer relies on.
    if (!Node::init() || !(backFont.empty() || addLayer(text, backFont, -1)) ||
        !(middleFont.empty() || addLayer(text, middleFont, 0)) || !addLayer(text, gradientFont, 1)) {
        return false;
    }
    ZVLabelBM* front = gradientLayer();
    front->setCustomShaderEnabled(true);
    // A state of its own, so that this title's uniforms do not affect other labels using the same
    // program.
    front->setGLProgramState(GLProgramState::create(ZVShaders::getGLProgram(ZVShaders::Type::GRADIENT)));
    front->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    // Must precede setUniformColors, which sends this height to the shader along with the stops.
    m_maxCharUVHeight = glyphHeightInTexture(*front->getFont(), text);
    setContentSize(front->getContentSize());
    setUniformColors({Color3B::WHITE});
    Utils::recursiveSetCascadeOpacity(this, true);
    return true;
}

bool ZVGradientBM::addLayer(const std::string& text, const std::string& font, int z) {
    ZVLabelBM* layer = ZVLabelBM::create(text, font);
    if (layer) {
        // A layer that failed to load is not listed, so the list holds no null.
        m_layers.emplace_back(layer);
        addChild(layer, z);
    }
    return layer != nullptr;
}

void ZVGradientBM::setUniformColors(const std::vector<Color3B>& colors) {
    fillFrom(m_colors, colors);
    updateShader();
}

void ZVGradientBM::setUniformColors(Color3B first, Color3B second, Color3B third, Color3B fourth) {
    setUniformColors({first, second, third, fourth});
}

void ZVGradientBM::setUniformSteps(const std::vector<float>& steps) {
    fillFrom(m_steps, steps);
    updateShader();
}

void ZVGradientBM::setUniformSteps(float first, float second, float third, float fourth) {
    setUniformSteps({first, second, third, fourth});
}

// Sends every uniform, whichever changed, and needs the front layer to have its program state
// already. Color4F turns bytes into fractions, so 51 becomes 0.2.
void ZVGradientBM::updateShader() {
    constexpr std::array colorNames = {"u_color1", "u_color2", "u_color3", "u_color4"};
    constexpr std::array stepNames = {"u_step1", "u_step2", "u_step3", "u_step4"};

    GLProgramState* state = gradientLayer()->getGLProgramState();
    for (std::size_t stop = 0; stop < STOP_COUNT; ++stop) {
        const Color4F color(m_colors[stop]);
        state->setUniformVec3(colorNames[stop], {color.r, color.g, color.b});
        state->setUniformFloat(stepNames[stop], m_steps[stop]);
    }
    state->setUniformFloat("u_maxCharUVHeight", m_maxCharUVHeight);
}

void ZVGradientBM::setString(const std::string& text) {
    for (ZVLabelBM* layer : m_layers) {
        layer->setString(text);
    }
    // The front layer alone sets this node's size, as it did on creation.
    setContentSize(gradientLayer()->getContentSize());
}

void ZVGradientBM::setAlignment(TextHAlignment alignment) {
    for (ZVLabelBM* layer : m_layers) {
        layer->setAlignment(alignment);
    }
}

void ZVGradientBM::setWidth(float width) {
    for (ZVLabelBM* layer : m_layers) {
        layer->setWidth(width);
    }
}

void ZVGradientBM::setLineSpacing(float spacing) {
    for (ZVLabelBM* layer : m_layers) {
        // Starts from each font's own line height, so repeated calls do not add up: a height of 40
        // with spacing -4 gives 36 every time.
        layer->setLineHeight(layer->getFont()->getLineHeight() + spacing);
    }
}

void ZVGradientBM::setLetterSpacing(float spacing) {
    for (ZVLabelBM* layer : m_layers) {
        layer->setAdditionalKerning(spacing);
    }
}
