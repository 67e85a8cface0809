#include "drive/TextFit.h"

#include "drive/Sight.h"
#include "engine/Engine.h"
#include "engine/tilemap/TileLayer.h"
#include "engine/tilemap/TileMap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

using namespace engine;

namespace drive {
namespace {

namespace fs = std::filesystem;

/// A label's lines hold some air around the letters.
constexpr float SIDEWAYS_SLACK = 2;
constexpr float UPRIGHT_SLACK = 8;
/// Rounding in the scales above a label.
constexpr float SIZE_SLACK = 0.01f;

bool leaves(const Rect& text, const Rect& box) {
    return text.getMinX() < box.getMinX() - SIDEWAYS_SLACK || text.getMaxX() > box.getMaxX() + SIDEWAYS_SLACK ||
           text.getMinY() < box.getMinY() - UPRIGHT_SLACK || text.getMaxY() > box.getMaxY() + UPRIGHT_SLACK;
}

/// The last nine-slice that is drawn before the label, lies under its middle and is a child of one of its nearest
/// ancestors. Further up the tree it would belong to another screen.
const SeenNode* panelBehind(const std::vector<SeenNode>& nodes, std::size_t label, Vec2 middle) {
    const int shallowest = nodes[label].depth - 1;
    for (std::size_t index = label; index-- > 0 && nodes[index].depth >= shallowest;) {
        const SeenNode& seen = nodes[index];
        if (dynamic_cast<Scale9Sprite*>(seen.node.get()) && seen.isOnScreen() && seen.rectangle.containsPoint(middle))
            return &seen;
    }
    return nullptr;
}

/// A map scrolls, so its texts may cross the screen's edge. A zone's map is a plain node that has taken its tile
/// map's layers.
bool isMap(const Node& node) {
    const std::vector<Node*> children = node.getChildren();
    return dynamic_cast<const TileMap*>(&node) ||
           std::ranges::any_of(children, [](const Node* child) { return dynamic_cast<const TileLayer*>(child); });
}

std::string misfitOf(const std::vector<SeenNode>& nodes, std::size_t index, const Label& label) {
    const Rect screen(Vec2::ZERO, Director::getInstance()->getWinSize());
    const SeenNode& seen = nodes[index];
    const Rect text = label.getNodeToWorldTransform().apply(textBounds(label));
    if (leaves(text, seen.rectangle))
        return "leaves its own box";
    if (seen.window == screen && leaves(text, screen) && !mapUnder(&label))
        return "leaves the screen";
    if (const SeenNode* panel = panelBehind(nodes, index, text.getCenter()); panel && leaves(text, panel->rectangle))
        return "leaves " + panel->describe();
    return {};
}

/// A bitmap font's size is the number in its file's name ("font_zerudar_22.fnt"); 0 for one without, such as the
/// title plates' font, which is large.
float nominalSize(const Label& label) {
    if (label.getKind() != Label::Kind::BMFont)
        return label.getTTFConfig().fontSize;
    const std::string file = fs::path(label.getBMFontFilePath()).filename().string();
    const auto digit = file.find_first_of("0123456789");
    return digit == std::string::npos ? 0 : std::stof(file.substr(digit));
}

/// How large its letters are drawn, in design units.
float shownSize(const Label& label) {
    const AffineTransform toWorld = label.getNodeToWorldTransform();
    const float upright = std::hypot(toWorld.c, toWorld.d);
    return nominalSize(label) * label.getFitScale() * upright;
}

} // namespace

const Node* mapUnder(const Node* node) {
    for (; node; node = node->getParent()) {
        if (isMap(*node))
            return node;
    }
    return nullptr;
}

Rect textBounds(const Label& label) {
    // The alignments count 0, 1, 2 from the left and from the top.
    const float across = static_cast<float>(label.getHorizontalAlignment()) / 2;
    const float up = 1 - static_cast<float>(label.getVerticalAlignment()) / 2;
    const Size room = label.getContentSize() - label.getTextSize();
    return {Vec2(room.width * across, room.height * up), label.getTextSize()};
}

std::vector<std::string> findMisfitText() {
    const Sight sight;
    std::vector<std::string> findings;
    for (std::size_t index = 0; index < sight.nodes().size(); ++index) {
        const SeenNode& seen = sight.nodes()[index];
        const auto* label = dynamic_cast<Label*>(seen.node.get());
        if (!label || seen.text.empty() || !seen.isOnScreen())
            continue;
        if (const std::string misfit = misfitOf(sight.nodes(), index, *label); !misfit.empty())
            findings.push_back(seen.describe() + ' ' + misfit);
    }
    return findings;
}

std::vector<std::string> findSmallText(float smallest) {
    const Sight sight;
    std::vector<std::string> findings;
    for (const SeenNode& seen : sight.nodes()) {
        const auto* label = dynamic_cast<Label*>(seen.node.get());
        if (!label || seen.text.empty() || !seen.isOnScreen())
            continue;
        if (const float size = shownSize(*label); size > 0 && size < smallest - SIZE_SLACK) {
            char units[16];
            std::snprintf(units, sizeof units, "%.1f", size);
            findings.push_back(seen.describe() + " drawn at " + units + " units");
        }
    }
    return findings;
}

std::vector<std::string> findLoneWords() {
    const Sight sight;
    std::vector<std::string> findings;
    for (const SeenNode& seen : sight.nodes()) {
        const auto* label = dynamic_cast<Label*>(seen.node.get());
        if (label && !seen.text.empty() && seen.isOnScreen() && label->getLayout().loneEndings() > 0)
            findings.push_back(seen.describe());
    }
    return findings;
}

} // namespace drive
