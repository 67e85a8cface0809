#include "shell/popups/CoverClearance.h"

#include "engine/Engine.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/popups/SelectiveLayerBlocker.h"
#include "shell/popups/Shade.h"
#include "shell/widgets/ZVSpriteHole.h"

#include <algorithm>
#include <cstdint>
#include <optional>

using namespace engine;

namespace {

/// Fainter than this share of its cover's own opacity, a part only tints what lies under it.
constexpr float FAINTEST_PART = 0.25f;
/// An overlap narrower or lower than this is a touch of edges.
constexpr float LEAST_OVERLAP = 4;
/// How far a part may fall short of a text's edge and still count as hiding it whole.
constexpr float EDGE_TOLERANCE = 1;

Rect worldBox(const Node* node) {
    return node->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, node->getContentSize()));
}

bool fillsScreen(const Rect& box) {
    const Size screen = Director::getInstance()->getWinSize();
    return box.getMinX() <= EDGE_TOLERANCE && box.getMinY() <= EDGE_TOLERANCE &&
           box.getMaxX() >= screen.width - EDGE_TOLERANCE && box.getMaxY() >= screen.height - EDGE_TOLERANCE;
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.getMinX() <= inner.getMinX() + EDGE_TOLERANCE && outer.getMinY() <= inner.getMinY() + EDGE_TOLERANCE &&
           outer.getMaxX() >= inner.getMaxX() - EDGE_TOLERANCE && outer.getMaxY() >= inner.getMaxY() - EDGE_TOLERANCE;
}

bool overlaps(const Rect& one, const Rect& other) {
    const Rect common = one.intersection(other);
    return common.size.width >= LEAST_OVERLAP && common.size.height >= LEAST_OVERLAP;
}

/// A shade or a spotlight dims what lies under it without hiding it.
bool onlyDims(const Node* node) {
    return dynamic_cast<const Shade*>(node) || dynamic_cast<const LayerBlocker*>(node) ||
           dynamic_cast<const SelectiveLayerBlocker*>(node) || dynamic_cast<const ZVSpriteHole*>(node);
}

/// The kit's lights: rays and a soft glow, mostly clear, which brighten what lies under them and hide none of it.
constexpr const char* LIGHTS[] = {"light_rays.png", "soft_glow.png"};

bool isLight(const Node* node) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite && std::ranges::any_of(LIGHTS, [sprite](const char* light) {
               const SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(light);
               return frame && sprite->isFrameDisplayed(frame);
           });
}

/// Whether the node paints a picture or a colour over its box.
bool paints(const Node* node) {
    if (const auto* slice = dynamic_cast<const Scale9Sprite*>(node))
        return slice->getImage() && slice->getImage()->getTexture();
    if (const auto* sprite = dynamic_cast<const Sprite*>(node))
        return sprite->getTexture() != nullptr;
    return dynamic_cast<const LayerColor*>(node) != nullptr;
}

const std::string* textOf(const Node* node) {
    const auto* text = dynamic_cast<const HasText*>(node);
    return text && !text->getString().empty() ? &text->getString() : nullptr;
}

struct Text {
    Node* node;
    int drawn;
    Rect box;
};

/// How many parents up from a caption the button that it names may branch off.
constexpr int CAPTION_REACH = 2;

/// Whether the node is drawn, or would be but for making way.
bool shows(const Node* node, const CoverClearance& clearance) {
    return (node->isVisible() || clearance.isHiding(node)) && node->getDisplayedOpacity() > 0;
}

/// A shown button under `node`, itself included, that the point lies on.
const ControlButton* buttonUnder(const Node* node, const Vec2& point, const CoverClearance& clearance) {
    if (!shows(node, clearance))
        return nullptr;
    if (const auto* button = dynamic_cast<const ControlButton*>(node); button && worldBox(button).containsPoint(point))
        return button;
    for (const Node* child : node->getChildren()) {
        if (const ControlButton* found = buttonUnder(child, point, clearance))
            return found;
    }
    return nullptr;
}

/// Where a node's drawing lies on the screen: its own box, or for a bare group the middle of what it holds.
Vec2 middleOf(const Node* node, const CoverClearance& clearance) {
    const Size size = node->getContentSize();
    if (size.width > 0 && size.height > 0)
        return worldBox(node).getCenter();
    Rect drawn;
    for (const Node* child : node->getChildren()) {
        if (shows(child, clearance))
            drawn = drawn.size.width > 0 ? drawn.unionWithRect(worldBox(child)) : worldBox(child);
    }
    return drawn.size.width > 0 ? drawn.getCenter() : node->convertToWorldSpace(Vec2::ZERO);
}

/// The nodes of `group` that are drawn on the button's face, such as its icon, a badge or a caption laid over it,
/// and the one that holds `held`.
std::vector<Node*> onTheFace(Node* group, const ControlButton* button, const Node* held,
                             const CoverClearance& clearance) {
    const Rect face = worldBox(button);
    std::vector<Node*> members;
    for (Node* member : group->getChildren()) {
        if (member == held || (shows(member, clearance) && face.containsPoint(middleOf(member, clearance))))
            members.push_back(member);
    }
    return members;
}

/// What makes way with a text that a cover cuts. A button's caption goes with its button, and the button with
/// whatever else is drawn on it (its icon, a badge), so that no button stands there without its word: the caption may
/// be the button's own title, or a label laid over it from beside it in the same small group. Any other text goes
/// alone.
std::vector<Node*> makingWayWith(Node* text, const Rect& box, const std::vector<const Node*>& covers,
                                 const CoverClearance& clearance) {
    const Vec2 middle = box.getCenter();
    Node* reached = text;
    for (int up = 0; up < CAPTION_REACH && reached->getParent() && reached->getParent()->getParent(); ++up) {
        Node* group = reached->getParent();
        if (std::ranges::find(covers, group) != covers.end())
            break;
        if (auto* button = dynamic_cast<ControlButton*>(group))
            return onTheFace(button->getParent(), button, button, clearance);
        if (const ControlButton* button = buttonUnder(group, middle, clearance))
            return onTheFace(group, button, reached, clearance);
        reached = group;
    }
    return {text};
}

/// A shade standing over the screen: what is drawn before it, under its area, is the screen behind whatever stands
/// over the shade, dimmed as one with it.
struct Dimming {
    int drawn;
    Rect area;

    bool dims(const Text& text) const { return text.drawn < drawn && holds(area, text.box); }
};

/// One cover: the span of draw order its nodes take, and the boxes of its parts that hide what lies under them.
struct Cover {
    const Node* root;
    int first = 0;
    int last = 0;
    std::vector<Rect> parts;

    bool cuts(const Text& text) const {
        if (text.drawn >= first)
            return false;
        const auto overlapping = [&text](const Rect& part) { return overlaps(part, text.box); };
        const auto hiding = [&text](const Rect& part) { return holds(part, text.box); };
        return std::ranges::any_of(parts, overlapping) && !std::ranges::any_of(parts, hiding);
    }
};

/// Walks the tree as it is drawn: the children behind a node, the node, the children in front.
class Walk {
public:
    Walk(const std::vector<Node*>& covers, const CoverClearance& clearance) : m_clearance(clearance) {
        for (Node* cover : covers) {
            if (cover && cover->isRunning() && cover->isVisible() && cover->hasVisibleParents())
                m_covers.push_back({cover});
        }
    }

    void visit(Node* node, Cover* within = nullptr, bool dimming = false, std::optional<Rect> clip = {}) {
        if (!node->isVisible() && !m_clearance.isHiding(node))
            return;
        Cover* cover = within ? within : coverAt(node);
        const bool opened = cover && !within;
        if (opened)
            cover->first = m_drawn;
        dimming = dimming || onlyDims(node);
        // A list draws only inside its view: what runs on beyond it neither shows nor hides anything.
        if (const auto* list = dynamic_cast<const ScrollArea*>(node); list && list->isClippingToBounds())
            clip = clip ? clip->intersection(list->getViewRect()) : list->getViewRect();
        const std::vector<Node*> children = node->getChildren();
        auto child = children.begin();
        for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
            visit(*child, cover, dimming, clip);
        look(node, cover, dimming, clip);
        for (; child != children.end(); ++child)
            visit(*child, cover, dimming, clip);
        if (opened)
            cover->last = m_drawn;
    }

    bool hasCovers() const { return !m_covers.empty(); }

    /// What makes way for the texts that some cover cuts.
    std::vector<Node*> cut() const {
        std::vector<const Node*> roots;
        for (const Cover& cover : m_covers)
            roots.push_back(cover.root);
        std::vector<Node*> found;
        for (const Text& text : m_texts) {
            if (std::ranges::any_of(m_dimmings, [&text](const Dimming& dimming) { return dimming.dims(text); }) ||
                !std::ranges::any_of(m_covers, [&text](const Cover& cover) { return cover.cuts(text); }))
                continue;
            for (Node* node : makingWayWith(text.node, text.box, roots, m_clearance)) {
                if (std::ranges::find(found, node) == found.end())
                    found.push_back(node);
            }
        }
        return found;
    }

private:
    Cover* coverAt(const Node* node) {
        const auto found = std::ranges::find(m_covers, node, &Cover::root);
        return found == m_covers.end() ? nullptr : &*found;
    }

    void look(Node* node, Cover* cover, bool dimming, const std::optional<Rect>& clip) {
        const int drawn = m_drawn++;
        if (node->getDisplayedOpacity() == 0)
            return;
        if (const auto* shade = dynamic_cast<const Shade*>(node)) {
            m_dimmings.push_back({drawn, worldBox(shade)});
            return;
        }
        // A popup's buttons are as much its words as its labels are, to a cover above it.
        if (textOf(node) || (cover && dynamic_cast<const ControlButton*>(node))) {
            m_texts.push_back({node, drawn, worldBox(node)});
            return;
        }
        if (!cover)
            return;
        const float opacity = node->getDisplayedOpacity();
        const float coverOpacity = std::max<float>(1, cover->root->getDisplayedOpacity());
        if (dimming || !paints(node) || isLight(node) || opacity < FAINTEST_PART * coverOpacity)
            return;
        const Rect box = clip ? worldBox(node).intersection(*clip) : worldBox(node);
        if (box.size.width > 0 && box.size.height > 0 && !fillsScreen(box))
            cover->parts.push_back(box);
    }

    const CoverClearance& m_clearance;
    std::vector<Cover> m_covers;
    std::vector<Text> m_texts;
    std::vector<Dimming> m_dimmings;
    int m_drawn = 0;
};

} // namespace

CoverClearance::~CoverClearance() {
    release();
}

bool CoverClearance::isHiding(const Node* text) const {
    return std::ranges::any_of(m_hidden, [text](const Handle<Node>& hidden) { return hidden.get() == text; });
}

void CoverClearance::release() {
    for (const Handle<Node>& text : std::exchange(m_hidden, {})) {
        if (!text->isVisible())
            text->setVisible(true);
    }
}

void CoverClearance::update(const std::vector<Node*>& roots, const std::vector<Node*>& covers) {
    Walk walk(covers, *this);
    if (!walk.hasCovers()) {
        release();
        return;
    }
    for (Node* root : roots) {
        if (root)
            walk.visit(root);
    }
    const std::vector<Node*> cut = walk.cut();
    std::vector<Handle<Node>> hidden;
    for (Node* text : cut) {
        text->setVisible(false);
        hidden.emplace_back(text);
    }
    for (const Handle<Node>& text : m_hidden) {
        const bool stillCut = std::ranges::find(cut, text.get()) != cut.end();
        if (!stillCut && !text->isVisible())
            text->setVisible(true);
    }
    m_hidden = std::move(hidden);
}
