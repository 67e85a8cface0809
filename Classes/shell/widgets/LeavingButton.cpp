/*
 * Gives a button the red face and a white bitmap font title, choosing the font file by the size of
 * the title it had.
 */
#include "shell/widgets/LeavingButton.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "shell/widgets/ZVControlButton.h"

#include <array>
#include <cmath>

using namespace engine;

namespace {

constexpr const char* FACE = "btn_red.png";
constexpr float DEFAULT_TITLE_SIZE = 28;

struct OutlinedFont {
    float size;
    const char* file;
};

constexpr std::array<OutlinedFont, 5> OUTLINED_FONTS{{
    {24, "textures/font_zerudar_24_stroke.fnt"},
    {26, "textures/font_zerudar_26_stroke.fnt"},
    {28, "textures/font_zerudar_28_stroke.fnt"},
    {30, "textures/font_zerudar_30_stroke.fnt"},
    {40, "textures/font_zerudar_40_stroke.fnt"},
}};

} // namespace

namespace LeavingButton {

const char* fontFor(float titleSize) {
    // The comparison is strict, so a tie goes to the earlier, smaller font: 35 is 5 away from both
    // 30 and 40 and gets the 30 font.
    const OutlinedFont* nearest = &OUTLINED_FONTS.front();
    for (const OutlinedFont& font : OUTLINED_FONTS) {
        if (std::abs(font.size - titleSize) < std::abs(nearest->size - titleSize)) {
            nearest = &font;
        }
    }
    return nearest->file;
}

void apply(ZVControlButton* button) {
    if (!button) {
        return;
    }
    // Without the frame the button keeps its background and still gets the new title.
    if (SpriteFrame* face = SpriteFrameCache::getInstance()->getSpriteFrameByName(FACE)) {
        button->setBackgroundSpriteFrameForState(face);
    }
    float titleSize = DEFAULT_TITLE_SIZE;
    // The size has to be read before the bitmap font is set below. A title that is no label, or
    // has no TrueType font, counts as 28.
    if (const auto* title = dynamic_cast<Label*>(button->getTitleLabelForState(ControlButton::State::Normal));
        title && !title->getTTFConfig().fontFilePath.empty()) {
        titleSize = title->getTTFConfig().fontSize;
    }
    button->setTitleBMFontForState(fontFor(titleSize));
    button->setTitleColorForState(Color3B::WHITE);
    button->finalize();
}

} // namespace LeavingButton
