/*
 * Fills a row with a friend's name and picture, cutting the name when it is too wide.
 */
#include "social/screens/FriendSelect.h"

#include "shell/scenes/GenericCCBLoader.h"
#include "social/screens/SocialArt.h"

FriendSelect* FriendSelect::createCCB() {
    return loadScene<FriendSelect>("FriendSelect.ccbi");
}

void FriendSelect::setData(const std::string& name, const std::string& facebookId, ZVSprite* picture) {
    m_facebookId = facebookId;
    if (name != getName()) {
        setName(name);
        // Zero dimensions free the label from its earlier width, so that the new name's natural
        // width can be measured before the room is set.
        m_nameLabel->setDimensions(0, 0);
        m_nameLabel->setString(name);
        const engine::Size natural = m_nameLabel->getBoundingBox().size;
        m_nameLabel->setDimensions(textWidth(), natural.height);
        if (natural.width >= textWidth()) {
            m_nameLabel->setString(shortened(name));
        }
    }
    if (picture) {
        SocialArt::centreIn(m_imageNode, picture);
    }
}
