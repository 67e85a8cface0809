/*
 * Fills the three bound members of a spell's node, taking the icon by its sprite frame name.
 */
#include "menus/MagicInfoNode.h"

void MagicInfoNode::setupMagicInfoNode(const std::string& spriteFrameName, const std::string& title,
                                       const std::string& description) {
    m_spellIcon->setSpriteFrame(spriteFrameName);
    m_title->setString(title);
    m_description->setString(description);
}
