#include "drive/TextCover.h"

#include "drive/OpaquePart.h"
#include "drive/TextFit.h"
#include "engine/Engine.h"
#include "engine/text/Utf8.h"
#include "engine/tilemap/TileLayer.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/popups/SelectiveLayerBlocker.h"
#include "shell/popups/Shade.h"
#include "shell/widgets/ZVSpriteHole.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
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
/// A copy of the same words this near, or nearer by a share of its line, is its shadow or outline.
constexpr float SHADOW_REACH = 6;
constexpr float SHADOW_SHARE = 0.25F;
/// What must show of a letter for it to be read: its picture above the line's baseline, less a fifth of it at each
/// side and a tenth at the top and the foot, where a glyph's picture has some air. A descender's tip may touch a line
/// drawn under the text.
constexpr float LETTER_INSET_ACROSS = 0.2F;
constexpr float LETTER_INSET_UP = 0.1F;
/// Points looked at across and up each letter's middle; it is hidden when most of them lie under covers. Rows lie
/// closer than columns, so that the tops of capitals peeking over an edge are seen.
constexpr int LETTER_SAMPLES_ACROSS = 3;
constexpr int LETTER_SAMPLES_UP = 5;
constexpr int LETTER_SAMPLES = LETTER_SAMPLES_ACROSS * LETTER_SAMPLES_UP;
/// A node squeezed flatter than this draws nothing to speak of.
constexpr float MOST_SQUEEZED = 0.001F;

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

/// A popup's or a host dialog's shade, or the lesson's, which dims the screen around what the lesson speaks of.
bool isModalShade(const Node* node) {
    for (; node; node = node->getParent()) {
        if (dynamic_cast<const LayerBlocker*>(node) || dynamic_cast<const SelectiveLayerBlocker*>(node) ||
            dynamic_cast<const Shade*>(node))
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

/// The last spotlight drawn over the whole screen, which shades all drawn before it as the screen behind a lesson, but
/// for its lit hole.
Curtain spotlightShadeOf(const std::vector<SeenNode>& nodes) {
    Curtain shade;
    const Rect screen(Vec2::ZERO, Director::getInstance()->getWinSize());
    for (const SeenNode& seen : nodes) {
        const ZVSpriteHole* spotlight = spotlightOver(seen.node.get());
        if (!spotlight || seen.drawn <= shade.drawn || seen.node->getDisplayedOpacity() == 0 || !shownPart(seen))
            continue;
        const Rect reach = spotlight->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, spotlight->getContentSize()));
        if (reach.getMinX() <= screen.getMinX() + 1 && reach.getMinY() <= screen.getMinY() + 1 &&
            reach.getMaxX() >= screen.getMaxX() - 1 && reach.getMaxY() >= screen.getMaxY() - 1) {
            shade.drawn = seen.drawn;
            shade.hole = spotlight->getParent()->getNodeToWorldTransform().apply(spotlight->getHole());
        }
    }
    return shade;
}

/// A copy of the same words at nearly the same place is the text's own shadow or outline; further off, as when two
/// equal numbers float up one after the other, it is another text.
bool isShadowOf(const SeenNode& copy, const SeenNode& text) {
    if (!textOf(copy) || copy.text != text.text)
        return false;
    const Vec2 apart = copy.rectangle.getCenter() - text.rectangle.getCenter();
    const auto* label = textOf(text);
    const float line = label->getStringNumLines() > 0
                           ? text.rectangle.size.height / static_cast<float>(label->getStringNumLines())
                           : text.rectangle.size.height;
    const float reach = std::max(SHADOW_REACH, SHADOW_SHARE * line);
    return std::abs(apart.x) <= reach && std::abs(apart.y) <= reach;
}

/// Whether the node is drawn over the text and hides what lies under it, wherever the two meet. A shade or a
/// spotlight only dims, and a faint node only tints.
bool canCover(const SeenNode& cover, const SeenNode& text) {
    if (cover.drawn <= text.drawn || isWithin(cover.node.get(), text.node.get()))
        return false;
    // A map scrolls under whatever stands above it; only its own parts can hide its texts.
    if (const Node* map = mapUnder(text.node.get()); map && mapUnder(cover.node.get()) != map)
        return false;
    if (isShadowOf(cover, text))
        return false;
    return cover.node->getDisplayedOpacity() >= FAINTEST_COVER && !fillsScreen(cover) &&
           !dynamic_cast<const TileLayer*>(cover.node.get()) && !isModalShade(cover.node.get()) &&
           !spotlightOver(cover.node.get());
}

bool isCoverOf(const SeenNode& cover, const Rect& coverShown, const SeenNode& text, const Rect& textShown) {
    if (!canCover(cover, text))
        return false;
    const Rect overlap = coverShown.intersection(textShown);
    return overlap.size.width >= LEAST_OVERLAP && overlap.size.height >= LEAST_OVERLAP &&
           area(overlap) >= LEAST_SHARE * area(textShown);
}

/// The middle of each letter that a label draws, in the world, laid out as the label lays out its own.
std::vector<Rect> letterMiddles(const Label& label, const std::string& text) {
    // Glyphs are made as they are first asked for; those of a text on screen are made already.
    auto* font = const_cast<Font*>(label.getFont());
    if (!font || label.getKind() == Label::Kind::System)
        return {};
    const float scale = label.getFitScale();
    const Size dimensions = label.getDimensions();
    const float wrap = dimensions.width > 0 ? dimensions.width : label.getMaxLineWidth();
    const TextLayout layout = TextLayout::build(Utf8::decode(text), *font, label.getAdditionalKerning(), wrap / scale);
    const Size used = label.getTextSize();
    const Size box(dimensions.width > 0 ? dimensions.width : used.width,
                   dimensions.height > 0 ? dimensions.height : used.height);
    // The alignments count 0, 1, 2 from the left and from the top, and share out the spare room accordingly.
    const float across = static_cast<float>(label.getHorizontalAlignment()) / 2;
    const float up = static_cast<float>(label.getVerticalAlignment()) / 2;
    const float line = label.getLineHeight() * scale;
    const AffineTransform toWorld = label.getNodeToWorldTransform();

    // A capital stands on the baseline.
    const Glyph capital = font->getGlyph(U'H');
    const float baseline = capital.texture ? capital.offset.y + capital.size.height : font->getLineHeight();

    std::vector<Rect> middles;
    float top = box.height - (box.height - used.height) * up;
    for (const TextLayout::Line& row : layout.lines) {
        const float left = (box.width - row.width * scale) * across;
        for (const auto& [code, x] : row.characters) {
            if (code == U' ' || code == U'\u00a0' || code == U'\t')
                continue;
            const Glyph glyph = font->getGlyph(code);
            if (!glyph.texture || glyph.size.width <= 0 || glyph.size.height <= 0)
                continue;
            // The glyph's offset runs down from the top of the line.
            const float foot = std::min(glyph.offset.y + glyph.size.height, baseline);
            if (foot <= glyph.offset.y)
                continue;
            const Rect letter(left + (x + glyph.offset.x) * scale, top - foot * scale, glyph.size.width * scale,
                              (foot - glyph.offset.y) * scale);
            middles.push_back(toWorld.apply(
                inset(letter, letter.size.width * LETTER_INSET_ACROSS, letter.size.height * LETTER_INSET_UP)));
        }
        top -= line;
    }
    return middles;
}

/// What a node hides of the letters under it: a picture where it is drawn opaque, anything else its rectangle in its
/// own space, so that a turned node hides no more than it draws. Its window cuts it.
struct Outline {
    /// Bounds in the world, for a quick test.
    Rect bounds;
    Rect window;
    AffineTransform fromWorld;
    Rect own;
    std::shared_ptr<const OpaquePart> picture;

    bool contains(Vec2 point) const {
        if (!bounds.containsPoint(point) || !window.containsPoint(point))
            return false;
        return picture ? picture->contains(point) : own.containsPoint(fromWorld.apply(point));
    }
};

std::optional<Outline> outlineOf(const SeenNode& seen, const std::optional<Rect>& shown) {
    if (!shown)
        return std::nullopt;
    const Node& node = *seen.node;
    const AffineTransform toWorld = node.getNodeToWorldTransform();
    Outline outline{*shown, seen.window, toWorld.inverted(), Rect(Vec2::ZERO, node.getContentSize())};
    if (const Label* label = textOf(seen)) {
        const Vec2 scale(std::max(Vec2(toWorld.a, toWorld.b).length(), MOST_SQUEEZED),
                         std::max(Vec2(toWorld.c, toWorld.d).length(), MOST_SQUEEZED));
        outline.own = inset(inkedLines(*label, seen.text), TEXT_INSET_ACROSS / scale.x, TEXT_INSET_UP / scale.y);
    }
    outline.bounds = toWorld.apply(outline.own).intersection(seen.window);
    if (area(outline.bounds) <= 0)
        return std::nullopt;
    return outline;
}

/// A sprite or a nine-slice hides only where its picture is opaque; this reads where that is, once for each node.
class Pictures {
public:
    explicit Pictures(const std::vector<SeenNode>& nodes) : m_nodes(nodes), m_parts(nodes.size()) {}

    /// Null for a node that is no picture, or when there is nothing to draw it with.
    std::shared_ptr<const OpaquePart> of(std::size_t index, const Rect& bounds) {
        const Node* node = m_nodes[index].node.get();
        if (textOf(m_nodes[index]) || (!dynamic_cast<const Sprite*>(node) && !dynamic_cast<const Scale9Sprite*>(node)))
            return nullptr;
        if (!m_parts[index]) {
            std::optional<OpaquePart> part = OpaquePart::of(*node, bounds);
            m_parts[index] = part ? std::make_shared<const OpaquePart>(std::move(*part)) : nullptr;
        }
        return *m_parts[index];
    }

private:
    const std::vector<SeenNode>& m_nodes;
    std::vector<std::optional<std::shared_ptr<const OpaquePart>>> m_parts;
};

/// How many letters the covers hide, cut across and leave showing, whole or for the most part, and which cover is
/// drawn last over the most letters hidden or cut.
struct Letters {
    int hidden = 0;
    int cut = 0;
    int shown = 0;
    const SeenNode* cover = nullptr;
};

/// A cover's edge runs through a letter when some rows or columns of its points lie wholly under covers and others
/// wholly show: its upper half under a frame's foot, the tops of its capitals peeking over a panel, its left side under
/// a badge. One point alone is a touch of corners.
bool isCutAcross(const std::array<bool, LETTER_SAMPLES>& under) {
    const auto count = [&under](int first, int step, int points) {
        int covered = 0;
        for (int point = 0; point < points; ++point)
            covered += under[first + point * step] ? 1 : 0;
        return covered;
    };
    int rowsUnder = 0;
    int rowsShown = 0;
    for (int line = 0; line < LETTER_SAMPLES_UP; ++line) {
        const int row = count(line * LETTER_SAMPLES_ACROSS, 1, LETTER_SAMPLES_ACROSS);
        rowsUnder += row == LETTER_SAMPLES_ACROSS ? 1 : 0;
        rowsShown += row == 0 ? 1 : 0;
    }
    int columnsUnder = 0;
    int columnsShown = 0;
    for (int line = 0; line < LETTER_SAMPLES_ACROSS; ++line) {
        const int column = count(line, LETTER_SAMPLES_ACROSS, LETTER_SAMPLES_UP);
        columnsUnder += column == LETTER_SAMPLES_UP ? 1 : 0;
        columnsShown += column == 0 ? 1 : 0;
    }
    return (rowsUnder > 0 && rowsShown > 0) || (columnsUnder > 0 && columnsShown > 0);
}

Letters lettersUnder(const std::vector<Rect>& middles, const Rect& window, const std::vector<const SeenNode*>& covers,
                     const std::vector<Outline>& outlines) {
    Letters letters;
    std::vector<int> topOf(covers.size(), 0);
    for (const Rect& middle : middles) {
        std::array<bool, LETTER_SAMPLES> under{};
        int underCount = 0;
        bool clipped = false;
        std::optional<std::size_t> top;
        for (int sample = 0; sample < LETTER_SAMPLES; ++sample) {
            const float across = (static_cast<float>(sample % LETTER_SAMPLES_ACROSS) + 0.5F) / LETTER_SAMPLES_ACROSS;
            const float up = (static_cast<float>(sample / LETTER_SAMPLES_ACROSS) + 0.5F) / LETTER_SAMPLES_UP;
            const Vec2 point(middle.getMinX() + across * middle.size.width, middle.getMinY() + up * middle.size.height);
            clipped |= !window.containsPoint(point);
            for (std::size_t cover = 0; cover < covers.size(); ++cover) {
                if (outlines[cover].contains(point)) {
                    under[sample] = true;
                    if (!top || covers[cover]->drawn > covers[*top]->drawn)
                        top = cover;
                }
            }
            underCount += under[sample] ? 1 : 0;
        }
        // A letter that its scroll view or the screen cuts is for the fitting check to report.
        if (clipped)
            continue;
        if (isCutAcross(under)) {
            ++letters.cut;
            ++topOf[*top];
        } else if (2 * underCount > LETTER_SAMPLES) {
            ++letters.hidden;
            ++topOf[*top];
        } else {
            ++letters.shown;
        }
    }
    if (letters.hidden + letters.cut > 0)
        letters.cover = covers[std::ranges::max_element(topOf) - topOf.begin()];
    return letters;
}

/// The last node drawn that fills the screen and all but hides what was drawn before it, or, unless they are looked
/// at, shades it as the screen behind a popup or a lesson.
int backdropOf(const std::vector<SeenNode>& nodes, const std::vector<std::optional<Rect>>& shown,
               UnderShade underShade) {
    const bool shadesCount = underShade == UnderShade::Skipped;
    int drawn = -1;
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const SeenNode& seen = nodes[index];
        const std::uint8_t opacity = seen.node->getDisplayedOpacity();
        if (shown[index] && !textOf(seen) && fillsScreen(seen) && !spotlightOver(seen.node.get()) &&
            (opacity >= OPAQUE_CURTAIN || (shadesCount && opacity > 0 && isModalShade(seen.node.get()))))
            drawn = std::max(drawn, seen.drawn);
    }
    return drawn;
}

bool names(const SeenNode& seen, const std::string& wanted, bool byClass) {
    return wanted.empty() || seen.name() == wanted || seen.text.find(wanted) != std::string::npos ||
           (byClass && seen.kind() == wanted);
}

} // namespace

std::string CoveredText::describe() const {
    if (hiddenLetters + cutLetters == 0)
        return text.describe() + " is covered by " + cover.describe();
    return text.describe() + " is cut by " + cover.describe() + ": " + std::to_string(hiddenLetters) +
           " letters hidden, " + std::to_string(cutLetters) + " cut across, " + std::to_string(shownLetters) +
           " showing";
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

    Pictures pictures(nodes);
    // A picture covers with its opaque part.
    const auto coverPart = [&](std::size_t cover) -> std::optional<Rect> {
        const Rect whole = nodes[cover].rectangle.intersection(nodes[cover].window);
        if (const auto picture = pictures.of(cover, whole))
            return picture->bounds();
        return shown[cover];
    };

    std::vector<CoveredText> found;
    for (std::size_t text = 0; text < nodes.size(); ++text) {
        if (!textOf(nodes[text]) || !shown[text] || curtain.hides(nodes[text], *shown[text]))
            continue;
        // The last one drawn is the one that hides it most plainly.
        const SeenNode* top = nullptr;
        for (std::size_t cover = 0; cover < nodes.size(); ++cover) {
            if (!shown[cover] || !nodes[cover].rectangle.intersectsRect(*shown[text]) ||
                !canCover(nodes[cover], nodes[text]) || (top && nodes[cover].drawn <= top->drawn))
                continue;
            if (const std::optional<Rect> part = coverPart(cover);
                part && isCoverOf(nodes[cover], *part, nodes[text], *shown[text]))
                top = &nodes[cover];
        }
        if (top)
            found.push_back({nodes[text], *top});
    }
    return found;
}

std::vector<CoveredText> findCutText(UnderShade underShade) {
    const Sight sight;
    const std::vector<SeenNode>& nodes = sight.nodes();
    std::vector<std::optional<Rect>> shown;
    shown.reserve(nodes.size());
    for (const SeenNode& seen : nodes)
        shown.push_back(shownPart(seen));
    const int backdrop = backdropOf(nodes, shown, underShade);
    const Curtain spotlit = underShade == UnderShade::Skipped ? spotlightShadeOf(nodes) : Curtain();
    std::vector<std::optional<Outline>> outlines;
    outlines.reserve(nodes.size());
    for (std::size_t index = 0; index < nodes.size(); ++index)
        outlines.push_back(outlineOf(nodes[index], shown[index]));
    Pictures pictures(nodes);

    std::vector<CoveredText> found;
    for (std::size_t text = 0; text < nodes.size(); ++text) {
        const SeenNode& seen = nodes[text];
        const Label* label = textOf(seen);
        if (!label || !shown[text] || seen.drawn < backdrop || spotlit.hides(seen, *shown[text]))
            continue;
        const std::vector<Rect> middles = letterMiddles(*label, seen.text);
        std::vector<const SeenNode*> covers;
        std::vector<Outline> coverOutlines;
        for (std::size_t cover = 0; cover < nodes.size(); ++cover) {
            if (outlines[cover] && outlines[cover]->bounds.intersectsRect(seen.rectangle) &&
                canCover(nodes[cover], seen)) {
                covers.push_back(&nodes[cover]);
                coverOutlines.push_back(*outlines[cover]);
                coverOutlines.back().picture = pictures.of(cover, outlines[cover]->bounds);
            }
        }
        if (covers.empty())
            continue;
        const Letters letters = lettersUnder(middles, seen.window, covers, coverOutlines);
        if ((letters.hidden > 0 && letters.shown > 0) || letters.cut > 0)
            found.push_back({seen, *letters.cover, letters.hidden, letters.shown, letters.cut});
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
