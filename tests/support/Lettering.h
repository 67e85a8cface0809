#pragma once

#include "engine/io/FileUtils.h"
#include "engine/text/Label.h"

#include <cmath>
#include <string>

/// How an outlined label's text compares with the same words set plainly at the same width.
struct OutlineSpread {
    /// By how much its widest line is wider, beyond the outline that may stand out at the line's two ends: at most
    /// about 0 for letters as tight as plain text.
    float width;
    /// Lines more than plain text takes: gaps between the letters push words onto further lines.
    int extraLines;
};

inline OutlineSpread outlineSpread(const engine::Label& label) {
    const engine::TTFConfig& config = label.getTTFConfig();
    auto* plain =
        engine::Label::createWithTTF(label.getString(), config.fontFilePath, static_cast<float>(config.fontSize),
                                     engine::Size(label.getWidth(), 0), label.getHorizontalAlignment());
    return {label.getTextSize().width - plain->getTextSize().width - 2 * static_cast<float>(config.outlineSize),
            label.getStringNumLines() - plain->getStringNumLines()};
}

/// How tall the label's letters stand on screen, in design units: its font's size, scaled as it is drawn.
inline float letterSize(const engine::Label& label) {
    float size = static_cast<float>(label.getTTFConfig().fontSize);
    if (label.getKind() == engine::Label::Kind::BMFont) {
        // A bitmap font tells the size that it was cut at on its first line.
        const std::string font = engine::FileUtils::getInstance()->getStringFromFile(label.getBMFontFilePath());
        const std::size_t at = font.find(" size=");
        size = at == std::string::npos ? 0 : std::stof(font.substr(at + 6));
    }
    const engine::AffineTransform world = label.getNodeToWorldTransform();
    return size * std::hypot(world.c, world.d) * label.getFitScale();
}
