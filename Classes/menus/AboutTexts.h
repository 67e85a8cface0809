#pragma once

#include <span>

/// A passage of the about page, and the room left under it.
struct AboutText {
    const char* text;
    int extraHeight;
};

/// The licence notices, the terms for gems and coins, and the game's terms, from the top of the page.
std::span<const AboutText> getAboutTexts();

extern const char* const credits_txt;
