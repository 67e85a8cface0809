#include "account/dialogs/PanelHeight.h"

using namespace engine;

namespace account {

void setPanelHeight(Node* panel, Node* ribbon, float height) {
    const Size size = panel->getContentSize();
    panel->setContentSize(Size(size.width, height));
    ribbon->setPositionY(ribbon->getPositionY() - (size.height - height) / 2);
}

} // namespace account
