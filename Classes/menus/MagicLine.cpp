/*
 * Fills a spell's line with its icon, texts and, on request, the event frame; it can be filled
 * again with another spell.
 */
#include "menus/MagicLine.h"

#include "engine/render/SpriteFrameCache.h"
#include "shell/scenes/GenericCCBLoader.h"

using namespace engine;

MagicLine* MagicLine::createCCB() {
    return loadScene<MagicLine>("MagicLine.ccbi");
}

void MagicLine::setData(const std::string& name, const std::string& info, const std::string& spriteFrameName,
                        bool eventFrame) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("textures/spells.plist");
    // If the frame is not found, an icon from an earlier call stays in use.
    if (SpriteFrame* frame = frames->findSpriteFrame(spriteFrameName)) {
        if (m_spellIcon) {
            m_spellIcon->setSpriteFrame(frame);
        } else {
            m_spellIcon = Sprite::createWithSpriteFrame(frame);
        }
    }
    // The icon may still be a child from the last call, so it is taken out before being added
    // again.
    m_magicSpell->removeAllChildren();
    if (m_spellIcon) {
        m_spellIcon->setPosition(m_magicSpell->getContentSize() / 2);
        m_magicSpell->addChild(m_spellIcon);
    }

    const float width = m_magicTextBox->getContentSize().width;
    m_magicName->setString(name);
    m_magicName->setWidth(width);
    m_magicInfo->setString(info);
    m_magicInfo->setWidth(width);
    if (eventFrame) {
        m_frame->setSpriteFrame("frame_event2.png");
    }
}
