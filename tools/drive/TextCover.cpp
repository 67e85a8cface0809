#include "drive/TextCover.h"

#include "drive/TextFit.h"
#include "engine/Engine.h"
#include "engine/tilemap/TileLayer.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/popups/SelectiveLayerBlocker.h"
#include "shell/widgets/ZVSpriteHole.h"

#include <algorithm>
#include <optional>

using namespace engine;

namespace drive {
namespace {

/// A label's lines hold some air above and below the letters, and a little at the sides.
constexpr float TEXT_INSET_ACROSS = 2;
constexpr float TEXT_INSET_UP = 4;
/// A figure seldom fills its corners.
constexpr float FIGURE_INSET = 0.1F;
/// Fainter than this, a node only tints what lies under it.
constexpr std::uint8_t FAINTEST_COVER = 64;
/// Nearly opaque, a node that fills the screen hides all before it.
constexpr std::uint8_t OPAQUE_CURTAIN = 200;
/// An overlap smaller than this each way, or than this share of the text, is a touch of edges.
constexpr float LEAST_OVERLAP = 4;
constexpr float LEAST_SHARE = 0.1F;

Rect inset(const Rect& rectangle, float across, float up) {
    const float width = std::max(0.0F, rectangle.size.width - 2 * across);
    const float height = std::max(0.0F, rectangle.size.height - 2 * up);
    return {rectangle.getMidX() - width / 2, rectangle.getMidY() - height / 2, width, height};
}

float area(const Rect& rectangle) {
    return std::max(0.0F, rectangle.size.width) * std::max(0.0F, rectangle.size.height);
}

const Label* textOf(const SeenNode& seen) {
    const auto* label = dynamic_cast<const Label*>(seen.node.get());
    return label && !seen.text.empty() ? label : nullptr;
}

/// Its lines less the empty ones that a text may begin or end with to keep its place.
Rect inkedLines(const Label& label, const std::string& text) {
    Rect block = textBounds(label);
    const int lines = label.getStringNumLines();
    if (lines == 0)
        return block;
    const float lineHeight = block.size.height / static_cast<float>(lines);
    const auto leading = static_cast<float>(text.find_first_not_of('\n'));
    const auto trailing = static_cast<float>(text.size() - 1 - text.find_last_not_of('\n'));
    if (leading + trailing >= static_cast<float>(lines))
        return block;
    block.origin.y += trailing * lineHeight;
    block.size.height -= (leading + trailing) * lineHeight;
    return block;
}

/// A button without a skin still has a nine-slice, which draws nothing.
bool hasPicture(const Node& node) {
    if (const auto* slice = dynamic_cast<const Scale9Sprite*>(&node))
        return slice->getImage() && slice->getImage()->getTexture();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        return sprite->getTexture() != nullptr;
    return true;
}

/// The part of the screen where a node shows its letters or its picture.
std::optional<Rect> shownPart(const SeenNode& seen) {
    if (!seen.isOnScreen() || !hasPicture(*seen.node))
        return std::nullopt;
    Rect drawn;
    if (const Label* label = textOf(seen))
        drawn = inset(label->getNodeToWorldTransform().apply(inkedLines(*label, seen.text)), TEXT_INSET_ACROSS,
                      TEXT_INSET_UP);
    else if (dynamic_cast<const Scale9Sprite*>(seen.node.get()) || dynamic_cast<const LayerColor*>(seen.node.get()))
        drawn = seen.rectangle;
    else if (dynamic_cast<const Sprite*>(seen.node.get()))
        drawn =
            inset(seen.rectangle, seen.rectangle.size.width * FIGURE_INSET, seen.rectangle.size.height * FIGURE_INSET);
    else
        return std::nullopt;
    const Rect shown = drawn.intersection(seen.window);
    if (area(shown) <= 0)
        return std::nullopt;
    return shown;
}

bool fillsScreen(const SeenNode& seen) {
    const Rect screen(Vec2::ZERO, Director::getInstance()->getWinSize());
    const Rect shown = seen.rectangle.intersection(seen.window);
    return shown.getMinX() <= screen.getMinX() + 1 && shown.getMinY() <= screen.getMinY() + 1 &&
           shown.getMaxX() >= screen.getMaxX() - 1 && shown.getMaxY() >= screen.getMaxY() - 1;
}

bool isWithin(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor)
            return true;
    }
    return false;
}

/// A popup's shade, or the lesson's, which dims the screen around what the lesson speaks of.
bool isModalShade(const Node* node) {
    for (; node; node = node->getParent()) {
        if (dynamic_cast<const LayerBlocker*>(node) || dynamic_cast<const SelectiveLayerBlocker*>(node))
            return true;
    }
    return false;
}

/// The last node drawn that hides or shades out everything drawn before it, but for the lit hole of a spotlight.
struct Curtain {
    int drawn = -1;
    std::optional<Rect> hole;

    bool hides(const SeenNode& text, const Rect& shown) const {
        return text.drawn < drawn && !(hole && hole->intersectsRect(shown));
    }
};

const ZVSpriteHole* spotlightOver(const Node* node) {
    for (; node; node = node->getParent()) {
        if (const auto* spotlight = dynamic_cast<const ZVSpriteHole*>(node))
            return spotlight;
    }
    return nullptr;
}

Curtain curtainOf(const std::vector<SeenNode>& nodes) {
    Curtain curtain;
    for (const SeenNode& seen : nodes) {
        const std::optional<Rect> shown = shownPart(seen);
        if (!shown || textOf(seen) || seen.drawn < curtain.drawn)
            continue;
        const std::uint8_t opacity = seen.node->getDisplayedOpacity();
        // A spotlight's shade is drawn as panels around its hole, which together fill the screen.
        if (const ZVSpriteHole* spotlight = spotlightOver(seen.node.get()); spotlight && opacity > 0) {
            curtain.drawn = seen.drawn;
            curtain.hole = spotlight->getParent()->getNodeToWorldTransform().apply(spotlight->getHole());
        } else if (fillsScreen(seen) && (opacity >= OPAQUE_CURTAIN || (opacity > 0 && isModalShade(seen.node.get())))) {
            curtain.drawn = seen.drawn;
            curtain.hole.reset();
        }
    }
    return curtain;
}

bool isCoverOf(const SeenNode& cover, const Rect& coverShown, const SeenNode& text, const Rect& textShown) {
    if (cover.drawn <= text.drawn || isWithin(cover.node.get(), text.node.get()))
        return false;
    // A map scrolls under whatever stands above it; only its own parts can hide its texts.
    if (const Node* map = mapUnder(text.node.get()); map && mapUnder(cover.node.get()) != map)
        return false;
    // A copy of the same words is the text's own shadow or outline.
    if (textOf(cover) && cover.text == text.text)
        return false;
    if (cover.node->getDisplayedOpacity() < FAINTEST_COVER || fillsScreen(cover) ||
        dynamic_cast<const TileLayer*>(cover.node.get()))
        return false;
    const Rect overlap = coverShown.intersection(textShown);
    return overlap.size.width >= LEAST_OVERLAP && overlap.size.height >= LEAST_OVERLAP &&
           area(overlap) >= LEAST_SHARE * area(textShown);
}

bool names(const SeenNode& seen, const std::string& wanted, bool byClass) {
    return wanted.empty() || seen.name() == wanted || seen.text.find(wanted) != std::string::npos ||
           (byClass && seen.kind() == wanted);
}

} // namespace

std::string CoveredText::describe() const {
    return text.describe() + " is covered by " + cover.describe();
}

bool MeantOverlap::matches(const CoveredText& found) const {
    return names(found.text, text, false) && names(found.cover, cover, true);
}

std::vector<CoveredText> findCoveredText() {
    const Sight sight;
    const std::vector<SeenNode>& nodes = sight.nodes();
    const Curtain curtain = curtainOf(nodes);
    std::vector<std::optional<Rect>> shown;
    shown.reserve(nodes.size());
    for (const SeenNode& seen : nodes)
        shown.push_back(shownPart(seen));

    std::vector<CoveredText> found;
    for (std::size_t text = 0; text < nodes.size(); ++text) {
        if (!textOf(nodes[text]) || !shown[text] || curtain.hides(nodes[text], *shown[text]))
            continue;
        // The last one drawn is the one that hides it most plainly.
        const SeenNode* top = nullptr;
        for (std::size_t cover = 0; cover < nodes.size(); ++cover) {
            if (shown[cover] && isCoverOf(nodes[cover], *shown[cover], nodes[text], *shown[text]) &&
                (!top || nodes[cover].drawn > top->drawn))
                top = &nodes[cover];
        }
        if (top)
            found.push_back({nodes[text], *top});
    }
    return found;
}

std::vector<CoveredText> unmeant(std::vector<CoveredText> found, const std::vector<MeantOverlap>& meant) {
    std::erase_if(found, [&meant](const CoveredText& overlap) {
        return std::ranges::any_of(meant, [&overlap](const MeantOverlap& one) { return one.matches(overlap); });
    });
    return found;
}

} // namespace drive
