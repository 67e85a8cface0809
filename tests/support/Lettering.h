#pragma once

#include "engine/text/Label.h"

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
