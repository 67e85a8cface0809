#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItemImage.h"

namespace engine {

/// Turns touches into taps on the menu items among its children. It starts at its parent's origin.
class Menu : public Layer {
public:
    static Menu* create(std::initializer_list<MenuItemImage*> items = {});
    bool init() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    MenuItemImage* itemUnder(const Touch* touch) const;
    void select(MenuItemImage* item);

    Handle<MenuItemImage> m_selected;
};

} // namespace engine
