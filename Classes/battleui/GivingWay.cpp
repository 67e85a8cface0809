#include "battleui/GivingWay.h"

#include "battle/table/Card.h"
#include "battleui/tray/TrayUI.h"
#include "engine/Engine.h"

#include <algorithm>

using namespace engine;

namespace {

/// Fainter parts, such as a glow, let what lies under them read through.
constexpr std::uint8_t SOLID = 128;
/// The share of a line's height above and below its letters, where a cover cuts nothing that shows.
constexpr float LINE_MARGIN = 0.15f;

Rect boxOnScreen(const Node* node) {
    return node->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, node->getContentSize()));
}

bool isDrawn(const Node* node) {
    return dynamic_cast<const HasTexture*>(node) || dynamic_cast<const Scale9Sprite*>(node);
}

void collectCovers(const Node* node, Vec2 shift, std::vector<Rect>& covers) {
    if (isDrawn(node) && node->getOpacity() >= SOLID) {
        Rect box = boxOnScreen(node);
        if (box.size.width > 0 && box.size.height > 0) {
            box.origin += shift;
            covers.push_back(box);
        }
    }
    for (const Node* child : node->getChildren()) {
        if (child->isVisible())
            collectCovers(child, shift, covers);
    }
}

bool holds(const Rect& cover, const Rect& box) {
    return cover.getMinX() <= box.getMinX() && cover.getMaxX() >= box.getMaxX() && cover.getMinY() <= box.getMinY() &&
           cover.getMaxY() >= box.getMaxY();
}

/// More than a touch, which shows nothing cut.
constexpr float TOUCH = 1;
/// A gauge or a portrait whose edge a cover tucks under it this far or less still reads whole.
constexpr float TUCK = 8;

bool overlaps(const Rect& cover, const Rect& box, float least) {
    return std::min(cover.getMaxX(), box.getMaxX()) - std::max(cover.getMinX(), box.getMinX()) > least &&
           std::min(cover.getMaxY(), box.getMaxY()) - std::max(cover.getMinY(), box.getMinY()) > least;
}

/// Partly under a cover, by more than `least`, and not whole under any.
bool isCut(const Rect& box, const std::vector<Rect>& covers, float least = TOUCH) {
    return !std::ranges::any_of(covers, [&box](const Rect& cover) { return holds(cover, box); }) &&
           std::ranges::any_of(covers, [&](const Rect& cover) { return overlaps(cover, box, least); });
}

bool isText(const Node* node) {
    const auto* text = dynamic_cast<const HasText*>(node);
    return text && !text->getString().empty();
}

/// Where a word shows its letters or its face.
Rect inkOf(const Node* node) {
    Rect box = boxOnScreen(node);
    if (isText(node)) {
        const float margin = box.size.height * LINE_MARGIN;
        box.origin.y += margin;
        box.size.height -= 2 * margin;
    }
    return box;
}

/// A button goes with its title, so that no blank face is left peeking.
Node* wordsHolder(Node* word, const Node* root) {
    for (Node* above = word->getParent(); above && above != root; above = above->getParent()) {
        if (dynamic_cast<ControlButton*>(above))
            return above;
    }
    return word;
}

/// The box on the screen of what a branch draws, or nothing.
Rect drawnReach(const Node* node) {
    Rect reach;
    if (!node->isVisible() || node->getDisplayedOpacity() == 0)
        return reach;
    if (isDrawn(node) || isText(node))
        reach = boxOnScreen(node);
    for (const Node* child : node->getChildren()) {
        const Rect below = drawnReach(child);
        if (below.size.width > 0 && below.size.height > 0)
            reach = reach.size.width > 0 && reach.size.height > 0 ? reach.unionWithRect(below) : below;
    }
    return reach;
}

/// A tray's health and shield gauges and its portrait each read as one thing, whose empty well or ring would peek out
/// as a stray shape without the rest.
std::vector<Node*> wholesOf(const TrayUI* tray) {
    return {tray->getHealthNodeData().get(), tray->getRootNode("m_defenseRootNode"), tray->getCharacterContainerNode()};
}

void collectCut(Node* node, const Node* root, const Node* panel, const std::vector<Rect>& covers,
                std::vector<Node*>& found) {
    if (node == panel || !node->isVisible() || node->getDisplayedOpacity() == 0)
        return;
    if (const auto* tray = dynamic_cast<const TrayUI*>(node)) {
        for (Node* whole : wholesOf(tray)) {
            const Rect reach = whole ? drawnReach(whole) : Rect();
            if (reach.size.width > 0 && reach.size.height > 0 && isCut(reach, covers, TUCK))
                found.push_back(whole);
        }
    }
    if (std::ranges::find(found, node) != found.end())
        return;
    if (isText(node) || dynamic_cast<const Card*>(node)) {
        if (isCut(inkOf(node), covers))
            found.push_back(wordsHolder(node, root));
        return;
    }
    for (Node* child : node->getChildren())
        collectCut(child, root, panel, covers, found);
}

/// Texts stacked in one column under the same parent read as one block (a round over its turn): when one of them
/// makes way, the others go with it, so that no half of the block stays behind.
void addColumnPartners(std::vector<Node*>& found) {
    const std::size_t cut = found.size();
    for (std::size_t i = 0; i < cut; ++i) {
        const Node* word = found[i];
        if (!isText(word) || !word->getParent())
            continue;
        for (Node* sibling : word->getParent()->getChildren()) {
            const bool stacked = sibling != word && isText(sibling) &&
                                 sibling->getPositionX() == word->getPositionX() &&
                                 sibling->getAnchorPoint().x == word->getAnchorPoint().x;
            if (stacked && std::ranges::find(found, sibling) == found.end())
                found.push_back(sibling);
        }
    }
}

/// The screen that holds the node: its highest ancestor under the scene.
Node* screenOf(const Node* node) {
    Node* screen = node->getParent();
    while (screen && screen->getParent() && !dynamic_cast<const Scene*>(screen->getParent()))
        screen = screen->getParent();
    return screen;
}

} // namespace

std::vector<Rect> GivingWay::coversOf(const Node* panel, Vec2 shift) {
    std::vector<Rect> covers;
    collectCovers(panel, shift, covers);
    return covers;
}

void GivingWay::hideCutBy(const Node* panel, const std::vector<Rect>& covers) {
    restore();
    Node* screen = screenOf(panel);
    if (!screen)
        return;
    std::vector<Node*> cut;
    collectCut(screen, screen, panel, covers, cut);
    addColumnPartners(cut);
    for (Node* node : cut) {
        if (node->isVisible()) {
            node->setVisible(false);
            m_hidden.emplace_back(node);
        }
    }
}

void GivingWay::restore() {
    for (const WeakHandle<Node>& node : std::exchange(m_hidden, {})) {
        if (Node* shown = node.get())
            shown->setVisible(true);
    }
}
