/*
 * Resizes a panel and shifts its ribbon by as much as the top edge moves.
 */
#include "account/dialogs/PanelHeight.h"

using namespace engine;

namespace account {

void setPanelHeight(Node* panel, Node* ribbon, float height) {
    const Size size = panel->getContentSize();
    panel->setContentSize(Size(size.width, height));
    // With a centred anchor, going from 400 to 300 lowers the top edge and the ribbon by 50.
    ribbon->setPositionY(ribbon->getPositionY() - (size.height - height) / 2);
}

void setPanelSpan(Node* panel, Node* ribbon, float top, float bottom) {
    const Size size = panel->getContentSize();
    const float anchor = panel->getAnchorPoint().y;
    const float middle = panel->getPositionY() + (0.5f - anchor) * size.height;
    const float oldTop = middle + size.height / 2;
    const float height = top - bottom;
    panel->setContentSize(Size(size.width, height));
    // At y 100, height 200, anchor 0.5, a span of 120 to -60 gives height 180 and y 130.
    panel->setPositionY(middle + top - (1 - anchor) * height);
    ribbon->setPositionY(ribbon->getPositionY() + middle + top - oldTop);
}

} // namespace account
