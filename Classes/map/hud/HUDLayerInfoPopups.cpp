// The lists of effects and spells, and the help browser.

#include "map/hud/HUDLayer.h"

#include "battleui/tray/EffectsPopup.h"
#include "engine/Engine.h"
#include "menus/HelpPopup.h"
#include "menus/MagicPopup.h"
#include "menus/NPCStatsContent.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/popups/LayerBlocker.h"
#include "shopui/ShopLayer.h"

using namespace engine;

namespace {

// Paths without an extension: ".png" is added for the texture and ".plist" for its frames. The
// bare name also tells onLazyLoadPopupResourceCompleted() which popup to build.
constexpr const char* EFFECTS_SHEET = "textures/weapon_effects";
constexpr const char* SPELLS_SHEET = "textures/spells";
constexpr float BLOCKER_FADE_TIME = 0.25f;

} // namespace

// True means that the request was accepted, not that the popup is on screen, since the sheet is
// loaded asynchronously. onInfoPopupShown() comes first so that input is already blocked during
// the load.
bool HUDLayer::showEffectsPopup() {
    if (!onInfoPopupShown()) {
        return false;
    }
    tryLazyLoadPopupResource(EFFECTS_SHEET);
    return true;
}

bool HUDLayer::showMagicPopup() {
    if (!onInfoPopupShown()) {
        return false;
    }
    tryLazyLoadPopupResource(SPELLS_SHEET);
    return true;
}

// Asks for no sheet, so it can be presented at once. The popup is built on first use and kept in
// its member for the next time.
void HUDLayer::showHelpPopup() {
    if (!onInfoPopupShown()) {
        return;
    }
    if (!m_helpPopup) {
        m_helpPopup = HelpPopup::createCCB();
    }
    presentInfoPopup(m_helpPopup, &HUDLayer::helpPopupClosed);
}

void HUDLayer::tryLazyLoadPopupResource(const std::string& name) {
    TextureCache* textures = TextureCache::getInstance();
    const std::string picture = name + ".png";
    // The loading screen is shown only if the texture isn't cached yet. The callback carries the
    // answer along, so it hides only a loading screen that this call put up.
    const bool loadingShown = textures->getTextureForKey(picture) == nullptr;
    if (loadingShown) {
        ZVApp::layerManager()->showLoading(true, false, false);
    }
    textures->addImageAsync(picture, guarded(this, [this, loadingShown, name](Texture* texture) {
                                onLazyLoadPopupResourceCompleted(texture, loadingShown, name);
                            }));
}

void HUDLayer::onLazyLoadPopupResourceCompleted(Texture* /*texture*/, bool loadingShown, const std::string& name) {
    // Done before the name is checked, so an unknown name can't leave the loading screen up.
    if (loadingShown) {
        ZVApp::layerManager()->hideLoading();
    }
    if (name != EFFECTS_SHEET && name != SPELLS_SHEET) {
        return;
    }
    // The frames must be in the cache before the popup is built, so that it can find them by name.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name + ".plist");
    if (name == EFFECTS_SHEET) {
        initEffectsPopup();
    } else {
        initMagicPopup();
    }
}

void HUDLayer::initEffectsPopup() {
    if (!m_effectsPopup) {
        m_effectsPopup = EffectsPopup::createCCB();
    }
    presentInfoPopup(m_effectsPopup, &HUDLayer::effectsPopupClosed);
}

void HUDLayer::initMagicPopup() {
    if (!m_magicPopup) {
        m_magicPopup = MagicPopup::createCCB();
    }
    presentInfoPopup(m_magicPopup, &HUDLayer::magicPopupClosed);
}

// If the popup couldn't be created, onInfoPopupClosed() takes back what onInfoPopupShown() did;
// otherwise input would stay blocked with nothing to close.
void HUDLayer::presentInfoPopup(ScrollableContentViewer* popup, void (HUDLayer::*closed)()) {
    if (!popup) {
        onInfoPopupClosed();
        return;
    }
    popup->setScale(ZVApp::designScalar());
    popup->setVisible(false);
    popup->setClosedCallback(guarded(this, closed));
    // A node can have only one parent, so a popup that is still attached is not added again.
    if (popup->getParent() != this) {
        addChild(popup, INFO_POPUP_Z);
    }
    popup->animateIn();
}

void HUDLayer::effectsPopupClosed() {
    dismissInfoPopup(m_effectsPopup);
}

void HUDLayer::magicPopupClosed() {
    dismissInfoPopup(m_magicPopup);
}

void HUDLayer::helpPopupClosed() {
    dismissInfoPopup(m_helpPopup);
}

void HUDLayer::dismissInfoPopup(ScrollableContentViewer* popup) {
    if (popup) {
        // Emptied before the removal, so that taking the popup down can't report a second close.
        popup->setClosedCallback({});
        popup->setVisible(false);
        popup->removeFromParent();
    }
    onInfoPopupClosed();
}

bool HUDLayer::onInfoPopupShown() {
    if (m_transitioning) {
        return false;
    }
    // The popup is a child of this layer and can't be seen while the layer is hidden. So the layer
    // is shown and its content hidden instead, which onInfoPopupClosed() later takes as the sign
    // to hide the layer again.
    if (!isVisible()) {
        setVisible(true);
        m_contentNode->setVisible(false);
    }
    setInputBelowInfoPopupEnabled(false);
    // Starts from clear, so that the blocker fades in even if it was left opaque.
    m_foregroundBlocker->setOpacity(0);
    setForegroundBlockerEnabled(true, 0, BLOCKER_FADE_TIME);
    return true;
}

void HUDLayer::onInfoPopupClosed() {
    if (!m_contentNode->isVisible()) {
        setVisible(false);
        m_contentNode->setVisible(true);
    }
    setInputBelowInfoPopupEnabled(true);
    setForegroundBlockerEnabled(false);
}

void HUDLayer::setInputBelowInfoPopupEnabled(bool enabled) {
    if (m_statusBook) {
        m_statusBook->setMenuButtonsEnabled(enabled);
        m_statusBook->getUserStatsContent()->setEnabled(enabled);
        m_statusBook->getNPCStatsContent()->setEnabled(enabled);
    }
    if (auto* shop = ZVApp::layerManager()->activeLayer<ShopLayer*>()) {
        shop->setEnabled(enabled);
    }
}
