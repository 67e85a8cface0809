#include "shopui/ShopSpotlight.h"

#include "engine/Engine.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ZVSpriteHoleResizeTo.h"
#include "tutorial/TutorialText.h"

using namespace engine;

namespace ShopSpotlight {

TutorialLayer* overlay() {
    return ZVApp::layerManager()->getTutorialLayer();
}

TutorialLayerBlocker* blocker() {
    return overlay()->getBlocker();
}

ZVSpriteHole* hole() {
    return blocker()->getSpriteHole();
}

void block(TutorialLayerBlocker::ValidationFlags flags) {
    blocker()->setEnabled(true);
    blocker()->setValidationFlags(flags);
    blocker()->setAlwaysCheckTexture(true);
}

void fadeIn() {
    blocker()->runAction(FadeIn::create(SECONDS));
}

void fadeOut() {
    blocker()->runAction(FadeOut::create(SECONDS));
}

void setHole(const Rect& rect) {
    hole()->setVisible(true);
    hole()->setHole(rect);
}

void glideHole(const Rect& rect) {
    hole()->setVisible(true);
    hole()->runAction(ZVSpriteHoleResizeTo::create(SECONDS, rect));
}

void showBubble(TutorialText* bubble, const Vec2& position) {
    bubble->setPosition(position);
    overlay()->addChild(bubble);
    bubble->doAutoFadeIn();
}

float heightOf(const TutorialText* bubble) {
    return bubble->getImage()->getContentSize().height;
}

} // namespace ShopSpotlight
