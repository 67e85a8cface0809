/*
 * Shows one of up to three child images, chosen by the enabled and selected flags, and calls a
 * handler when activated. Each change of a flag or an image ends in showImage, which makes exactly
 * the chosen image visible.
 */
#include "engine/ui/MenuItemImage.h"

namespace engine {

MenuItemImage* MenuItemImage::create(Node* normalImage, MenuHandler handler) {
    auto* item = createObject<MenuItemImage>();
    item->setNormalImage(normalImage);
    item->setHandler(std::move(handler));
    return item;
}

MenuItemImage::MenuItemImage() {
    m_anchorPoint = Vec2::ANCHOR_MIDDLE;
    m_cascadeOpacity = true;
    m_cascadeColor = true;
}

void MenuItemImage::setNormalImage(Node* image) {
    replaceImage(m_normalImage, image);
    // Without a normal image the size is zero, whatever the other images measure.
    setContentSize(image ? image->getContentSize() : Size::ZERO);
}

void MenuItemImage::replaceImage(Handle<Node>& slot, Node* image) {
    if (slot) {
        removeChild(slot);
    }
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2::ZERO);
        addChild(image, -1);
    }
    showImage();
}

void MenuItemImage::setEnabled(bool enabled) {
    m_enabled = enabled;
    showImage();
}

void MenuItemImage::setSelected(bool selected) {
    m_selected = selected;
    showImage();
}

void MenuItemImage::showImage() {
    const Node* shown = m_normalImage;
    // Disabled goes first, but only if it has an image: a disabled item without one still shows
    // the selected image while it is selected.
    if (!m_enabled && m_disabledImage) {
        shown = m_disabledImage;
    } else if (m_selected && m_selectedImage) {
        shown = m_selectedImage;
    }
    for (Node* image : {m_normalImage.get(), m_selectedImage.get(), m_disabledImage.get()}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

void MenuItemImage::activate() {
    const Handle<MenuItemImage> alive = this;
    // Calls a copy, so the handler may replace itself through setHandler while it runs.
    if (const MenuHandler handler = m_handler; handler && m_enabled) {
        handler(this);
    }
}

} // namespace engine
