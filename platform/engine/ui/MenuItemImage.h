#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/ControlEvent.h"

namespace engine {

/// A picture in a `Menu` that can be tapped, anchored in the middle. It has the size of its normal image, which also
/// stands in for a missing selected or disabled one.
class MenuItemImage : public Node {
public:
    static MenuItemImage* create(Node* normalImage = nullptr, MenuHandler handler = {});
    MenuItemImage();

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image) { replaceImage(m_selectedImage, image); }
    void setDisabledImage(Node* image) { replaceImage(m_disabledImage, image); }
    void setHandler(MenuHandler handler) { m_handler = std::move(handler); }

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void activate();

private:
    void replaceImage(Handle<Node>& slot, Node* image);
    void showImage();

    Handle<Node> m_normalImage;
    Handle<Node> m_selectedImage;
    Handle<Node> m_disabledImage;
    MenuHandler m_handler;
    bool m_enabled = true;
    bool m_selected = false;
};

} // namespace engine
