#pragma once

#include "shell/widgets/ZVLabelBM.h"

#include <array>

/// A title of up to three stacked bitmap labels, the front one coloured by a vertical gradient of four stops.
/// The labels are centred on this node's origin.
class ZVGradientBM : public engine::Node, public engine::HasText {
public:
    /// An empty middle or back font means no such layer. Null when a font cannot be loaded.
    static ZVGradientBM* create(const std::string& text, const std::string& gradientFont,
                                const std::string& middleFont = {}, const std::string& backFont = {});
    bool initWithFonts(const std::string& text, const std::string& gradientFont, const std::string& middleFont,
                       const std::string& backFont);

    /// From the top down. The last entry of a short list fills the rest; an empty one changes nothing.
    void setUniformColors(const std::vector<engine::Color3B>& colors);
    void setUniformColors(engine::Color3B first, engine::Color3B second, engine::Color3B third, engine::Color3B fourth);
    void setUniformSteps(const std::vector<float>& steps);
    void setUniformSteps(float first, float second, float third, float fourth);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_layers.front()->getString(); }
    void setAlignment(engine::TextHAlignment alignment);
    void setWidth(float width);
    void setLineSpacing(float spacing);
    void setLetterSpacing(float spacing);

private:
    static constexpr std::size_t STOP_COUNT = 4;

    bool addLayer(const std::string& text, const std::string& font, int z);
    ZVLabelBM* gradientLayer() const { return m_layers.back(); }
    void updateShader();

    /// From the back to the front.
    std::vector<engine::Handle<ZVLabelBM>> m_layers;
    std::array<engine::Color3B, STOP_COUNT> m_colors;
    std::array<float, STOP_COUNT> m_steps{0.2f, 0.4f, 0.6f, 0.8f};
    float m_maxCharUVHeight = 1;
};
