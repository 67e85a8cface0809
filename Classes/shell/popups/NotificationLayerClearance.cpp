// Words that the popups and their like would cut at their edges make way while these stand.

#include "shell/popups/NotificationLayer.h"

#include "engine/Engine.h"
#include "engine/Host.h"
#include "map/hud/HUDLayer.h"
#include "menus/StatusBook.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/popups/PopupBase.h"
#include "shell/popups/ScrollableContentViewer.h"

using namespace engine;

// Gathers what may lie over texts: the HUD's status book and scrolling viewers, this layer's
// popups and alerts, and the host overlay's children. Without a HUD, as may be the case early on,
// the first two are left out.
std::vector<Node*> NotificationLayer::covers() const {
    std::vector<Node*> found;
    if (HUDLayer* hud = ZVApp::layerManager()->getHUD()) {
        found.push_back(hud->getStatusBook());
        for (Node* child : hud->getChildren()) {
            if (dynamic_cast<ScrollableContentViewer*>(child))
                found.push_back(child);
        }
    }
    for (Node* child : getChildren()) {
        if (dynamic_cast<PopupBase*>(child))
            found.push_back(child);
    }
    for (Node* dialog : host::overlay().getChildren())
        found.push_back(dialog);
    return found;
}

// The covers are collected anew on each call, so no pointer to a closed popup is carried over from
// an earlier one.
void NotificationLayer::clearCutTexts(float /*seconds*/) {
    m_clearance.update({Director::getInstance()->getRunningScene(), &host::overlay()}, covers());
}
