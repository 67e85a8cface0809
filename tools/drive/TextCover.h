#pragma once

#include "drive/Sight.h"

#include <string>
#include <vector>

namespace drive {

/// A text on screen and a node that is drawn over a fair part of it.
struct CoveredText {
    SeenNode text;
    SeenNode cover;
    /// For a cut text: how many of its letters lie under covers, how many show beside them, and how many a cover's
    /// edge runs through.
    int hiddenLetters = 0;
    int shownLetters = 0;
    int cutLetters = 0;

    std::string describe() const;
};

/// An overlap that a screen means to show, such as a badge laid on a caption. Each side is a node's name or a part of
/// its text, and the cover may also be given by its class; an empty side stands for any.
struct MeantOverlap {
    std::string text;
    std::string cover;

    bool matches(const CoveredText& found) const;
};

/// Every text on screen that a later sibling, a later branch or a higher layer draws over. What lies under a screen's
/// modal shade, or under something that fills the whole screen, is out of play and not looked at, and a scrolled map's
/// texts only count when a part of the same map covers them.
std::vector<CoveredText> findCoveredText();

/// Whether the cut-word check looks at what lies under a popup's or a lesson's shade.
enum class UnderShade {
    /// It is the screen behind the popup, dimmed as one, over which the popup simply lies.
    Skipped,
    /// For a screen that makes way under its own shade, such as the battle under its result.
    LookedAt,
};

/// Every text of which later nodes hide some letters while others show beside them, or run an edge through a letter,
/// which reads as a cut word; a text covered whole, or left clear, is fine. What a nearly opaque node filling the
/// screen hides is not looked at. A picture covers only where it is opaque. The cover named is the one on top of the
/// most letters hidden or cut. A lesson's spotlight shades all drawn before it but what its lit hole shows.
std::vector<CoveredText> findCutText(UnderShade underShade = UnderShade::Skipped);

/// Those that none of the meant overlaps matches.
std::vector<CoveredText> unmeant(std::vector<CoveredText> found, const std::vector<MeantOverlap>& meant);

} // namespace drive
