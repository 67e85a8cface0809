/*
 * Flattens the visible node tree into a list and answers questions about it. The constructor walks
 * the running scene and then the host's dialogs through add(), which hands down the transform and
 * the open window and stores each visible node ahead of its children. find() and tree() only read
 * that list. Text, rectangle and window stay as they were at the walk, while name, opacity and
 * enabled state are asked of the live node, so take a new Sight after the game has moved on.
 */
#include "drive/Sight.h"

#include "engine/Engine.h"
#include "engine/Host.h"
#include "shell/widgets/ContentCutout.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <sstream>

using namespace engine;

namespace drive {
namespace {

/// A longer run of nameless pictures, such as the tiles of a map, is cut short.
constexpr int MOST_PLAIN_LEAVES = 6;

// Folds case and squeezes whitespace, so "  New\n Profile " becomes "new profile": leading blanks
// are dropped because the result is still empty, the trailing one at the end.
std::string simplified(std::string_view text) {
    std::string result;
    // Unsigned, because std::isspace and std::tolower are undefined for negative values, which
    // bytes of UTF-8 text can be.
    for (const unsigned char letter : text) {
        if (!std::isspace(letter))
            result += static_cast<char>(std::tolower(letter));
        else if (!result.empty() && result.back() != ' ')
            result += ' ';
    }
    if (result.ends_with(' '))
        result.pop_back();
    return result;
}

bool clipsChildren(Node* node) {
    if (const auto* scrollArea = dynamic_cast<ScrollArea*>(node))
        return scrollArea->isClippingToBounds();
    if (const auto* cutout = dynamic_cast<ContentCutout*>(node))
        return cutout->getCutoutEnabled();
    return dynamic_cast<ClippingNode*>(node) != nullptr;
}

// A scroll area counts by its view, since add() narrows the children's window to this rectangle.
Rect ownRectangle(Node* node) {
    const auto* scrollArea = dynamic_cast<ScrollArea*>(node);
    return {Vec2::ZERO, scrollArea ? scrollArea->getViewSize() : node->getContentSize()};
}

bool isPlainLeaf(const SeenNode& seen) {
    return seen.node->getChildrenCount() == 0 && seen.text.empty() && seen.name().empty();
}

} // namespace

std::string SeenNode::kind() const {
    const Node& object = *node;
    // The demangler allocates with malloc, hence std::free; on failure it gives null and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    const std::string full = demangled ? demangled.get() : typeid(object).name();
    // Searching back from the first '<' ignores scopes inside template arguments:
    // "engine::Foo<a::B>" gives "Foo<a::B>".
    const auto scope = full.rfind("::", full.find('<'));
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

const std::string& SeenNode::name() const {
    return node->getMemberName().empty() ? node->getName() : node->getMemberName();
}

bool SeenNode::isOnScreen() const {
    // A control takes touches at any opacity, and a node without a size only groups others.
    const bool faded = node->getDisplayedOpacity() == 0 && !dynamic_cast<ControlButton*>(node.get());
    // A node scaled to nothing has a size of its own but an empty rectangle.
    const bool collapsed = rectangle.size == Size::ZERO && ownRectangle(node).size != Size::ZERO;
    return !faded && !collapsed && window.size != Size::ZERO && window.intersectsRect(rectangle);
}

// With x from -60 to 40 and a window starting at 0, this gives 20, not -10. If nothing shows, it
// falls back to the whole rectangle's middle.
Vec2 SeenNode::middle() const {
    const Rect shown = rectangle.intersection(window);
    return (shown.size.width > 0 && shown.size.height > 0 ? shown : rectangle).getCenter();
}

std::string SeenNode::describe() const {
    std::ostringstream line;
    line << kind();
    if (!name().empty())
        line << ' ' << name();
    if (!text.empty()) {
        line << " \"";
        for (const char letter : text)
            line << (letter == '\n' ? std::string("\\n") : std::string(1, letter));
        line << '"';
    }
    line << " [" << std::lround(rectangle.origin.x) << ' ' << std::lround(rectangle.origin.y) << ' '
         << std::lround(rectangle.size.width) << 'x' << std::lround(rectangle.size.height) << ']';
    if (const auto* control = dynamic_cast<ControlButton*>(node.get()); control && !control->isEnabled())
        line << " disabled";
    return line.str();
}

Sight::Sight() {
    const Rect screen(Vec2::ZERO, Director::getInstance()->getWinSize());
    if (Scene* scene = Director::getInstance()->getRunningScene())
        add(scene, 0, {}, screen);
    for (Node* dialog : host::overlay().getChildren())
        add(dialog, 0, {}, screen);
}

void Sight::add(Node* node, int depth, const AffineTransform& parent, Rect window) {
    if (!node->isVisible())
        return;
    const AffineTransform transform = parent * node->getNodeToParentTransform();
    const Rect rectangle = transform.apply(ownRectangle(node));
    const auto* label = dynamic_cast<HasText*>(node);
    // An index, because the recursive calls grow m_nodes and may move its elements.
    const std::size_t own = m_nodes.size();
    m_nodes.push_back({node, depth, 0, label ? label->getString() : std::string(), rectangle, window});

    // Narrowed only after the node is stored: its clipping binds its children, not itself.
    if (clipsChildren(node))
        window = window.intersection(rectangle);
    const std::vector<Node*> children = node->getChildrenCount() == 0 ? std::vector<Node*>() : node->getChildren();
    auto child = children.begin();
    // Relies on children being sorted by z. With children at -1 and 0, the first is numbered 0,
    // the parent 1 and the second 2, though the parent is stored first.
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        add(*child, depth + 1, transform, window);
    m_nodes[own].drawn = m_drawn++;
    for (; child != children.end(); ++child)
        add(*child, depth + 1, transform, window);
}

std::vector<SeenNode> Sight::find(std::string_view textOrName) const {
    const std::string wanted = simplified(textOrName);
    std::vector<SeenNode> whole;
    std::vector<SeenNode> partial;
    // An empty search would otherwise be found in every text.
    if (wanted.empty())
        return whole;
    for (auto seen = m_nodes.rbegin(); seen != m_nodes.rend(); ++seen) {
        const std::string text = simplified(seen->text);
        // Names must match exactly; only shown text is compared in simplified form.
        const bool isWhole =
            text == wanted || seen->node->getMemberName() == textOrName || seen->node->getName() == textOrName;
        if ((isWhole || text.find(wanted) != std::string::npos) && seen->isOnScreen())
            (isWhole ? whole : partial).push_back(*seen);
    }
    whole.insert(whole.end(), partial.begin(), partial.end());
    return whole;
}

std::string Sight::tree() const {
    std::string lines;
    int plainLeaves = 0;
    for (const SeenNode& seen : m_nodes) {
        // Parents stay even when off screen, so that the indentation below them still makes sense.
        if (seen.node->getChildrenCount() == 0 && !seen.isOnScreen())
            continue;
        // Any other listed node restarts the count. Nine plain leaves in a row give six lines, one
        // "..." and then nothing.
        plainLeaves = isPlainLeaf(seen) ? plainLeaves + 1 : 0;
        const std::string indent(2 * seen.depth, ' ');
        if (plainLeaves <= MOST_PLAIN_LEAVES)
            lines += indent + seen.describe() + '\n';
        else if (plainLeaves == MOST_PLAIN_LEAVES + 1)
            lines += indent + "...\n";
    }
    return lines;
}

} // namespace drive
