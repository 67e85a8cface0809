/*
 * Searches depth first, a parent before its children, and stops at the first match.
 */
#include "drive/Finding.h"

#include "engine/ui/ControlButton.h"

using namespace engine;

namespace drive {

Node* findShown(Node* root, const std::function<bool(Node*)>& test) {
    // A hidden node rules out its whole branch, even children that are marked visible themselves.
    if (!root || !root->isVisible())
        return nullptr;
    if (test(root))
        return root;
    if (root->getChildrenCount() == 0)
        return nullptr;
    for (Node* child : root->getChildren()) {
        if (Node* found = findShown(child, test))
            return found;
    }
    return nullptr;
}

ControlButton* findLiveButton(Node* root, const std::string& member) {
    return dynamic_cast<ControlButton*>(findShown(root, [&member](Node* node) {
        const auto* button = node->getMemberName() == member ? dynamic_cast<ControlButton*>(node) : nullptr;
        // Being enabled is part of the test, so a disabled button of the same name does not end
        // the search.
        return button && button->isEnabled();
    }));
}

Vec2 middleOf(const Node* node) {
    const Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

} // namespace drive
