/*
 * Follows a touch across the menu's items: the item under it is selected, and lifting the touch
 * activates the one selected last. All changes go through select, which keeps m_selected and the
 * items' own flags in step.
 */
#include "engine/ui/Menu.h"

namespace engine {

Menu* Menu::create(std::initializer_list<MenuItemImage*> items) {
    Menu* menu = createObject<Menu>();
    for (MenuItemImage* item : items) {
        menu->addChild(item);
    }
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setTouchEnabled(true);
    return true;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    select(isVisible() && hasVisibleParents() ? itemUnder(touch) : nullptr);
    return m_selected != nullptr;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    select(itemUnder(touch));
}

void Menu::onTouchEnded(Touch*, Event*) {
    // Keeps the item alive once select has dropped the menu's handle. The item is deselected
    // first, so its handler already finds it unselected.
    const Handle<MenuItemImage> item = m_selected;
    select(nullptr);
    if (item) {
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch*, Event*) {
    select(nullptr);
}

MenuItemImage* Menu::itemUnder(const Touch* touch) const {
    const Vec2 point = convertTouchToNodeSpace(touch);
    MenuItemImage* topmost = nullptr;
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItemImage*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->getBoundingBox().containsPoint(point)) {
            // The search goes on after a hit, so where items overlap the last one in child order
            // wins.
            topmost = item;
        }
    }
    return topmost;
}

void Menu::select(MenuItemImage* item) {
    if (m_selected) {
        m_selected->setSelected(false);
    }
    m_selected = item;
    if (item) {
        item->setSelected(true);
    }
}

} // namespace engine
