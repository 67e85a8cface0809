/*
 * Builds and updates one spell card from a layout file and a MagicSpellCache::Data.
 * createWithSpellData loads the layout and only then fills the card, so setData can use the bound
 * child nodes. setData keeps a copy of the data and rebuilds the icon when the spell changes. The
 * two free helpers need no card and can serve other views.
 */
#include "battleui/loadout/SpellPickerNode.h"

#include "battleui/loadout/LoadoutFade.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"

using namespace engine;

namespace {

constexpr float TAG_FADE_SECONDS = 0.1f;

} // namespace

Sprite* createSpellIcon(const std::string& frameName, const Size& size) {
    Sprite* icon = Sprite::createWithSpriteFrameName(frameName);
    if (icon) {
        // Each axis has its own factor, so a frame of 50 by 100 put into 100 by 100 is scaled by 2
        // and 1 and loses its proportions.
        icon->setScale(size.width / icon->getContentSize().width, size.height / icon->getContentSize().height);
        icon->setPosition(size / 2);
    }
    return icon;
}

void styleAsSpellCounter(NotificationBubble* bubble) {
    bubble->overrideDisplayMode(NotificationBubble::DisplayMode::White);
    bubble->overrideDisplaySize(NotificationBubble::DisplaySize::Large);
    bubble->setEmptyBehavior(NotificationBubble::EmptyBehavior::Hide);
}

SpellPickerNode* SpellPickerNode::createWithSpellData(const MagicSpellCache::Data& data) {
    auto* card = loadScene<SpellPickerNode, NotificationBubble>("SpellPickerNode.ccbi");
    if (card) {
        card->setData(data);
    }
    return card;
}

void SpellPickerNode::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    styleAsSpellCounter(m_notificationBubble);
    m_inUseLabel->setString(ZVApp::stringForKey("equipped"));
    m_inUseBanner->setVisible(false);
    Utils::recursiveSetCascadeOpacity(this, true);
    Utils::recursiveSetCascadeColor(this, true);
}

void SpellPickerNode::setData(const MagicSpellCache::Data& data) {
    // A card that already holds this id keeps its stored data, icon and grey mask, even if other
    // fields of the new data differ.
    if (m_data.empty() || m_data.id != data.id) {
        m_data = data;
        m_spellGreyMask->setVisible(false);
        m_hasIcon = !m_data.empty();
        if (m_hasIcon) {
            showIcon();
        }
    }
    m_attributeIcon->setCascadeOpacityEnabled(true);
}

void SpellPickerNode::showIcon() {
    // The anchor holds one icon at a time, so the old one goes before the new one is added.
    m_spellAnchor->removeAllChildren();
    m_spellAnchor->addChild(createSpellIcon(m_data.spriteFrameName, m_spellAnchor->getContentSize()));
}

void SpellPickerNode::setNew(bool isNew) {
    m_attributeIcon->setVisible(isNew);
    m_attributeLabel->setVisible(isNew);
    if (isNew) {
        fadeInAttributeTag();
    } else {
        fadeOutAttributeTag();
    }
}

void SpellPickerNode::fadeInAttributeTag() {
    LoadoutFade::run(m_attributeIcon, true, TAG_FADE_SECONDS);
}

void SpellPickerNode::fadeOutAttributeTag() {
    LoadoutFade::run(m_attributeIcon, false, TAG_FADE_SECONDS);
}
