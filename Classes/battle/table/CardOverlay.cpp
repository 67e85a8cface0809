/*
 * Builds a highlight from two child sprites, a shade and an outline, on a parent sprite that
 * carries their common scale. The public setters pass one of the two to setComponentVisible or
 * setComponentColor, so both parts follow the same rules. A running fade or tint is known only by
 * its tag on the child, and a new request uses that tag to stop it or to let it go on. A part
 * stays visible until its fade-out has ended, and the choice of branch depends on this.
 */
#include "battle/table/CardOverlay.h"

#include "battle/table/CardManager.h"
#include "engine/Engine.h"
#include "shell/util/ZVPrint.h"

#include <cstdlib>

using namespace engine;

namespace {

// Separate tags let a tint run beside a fade and be stopped without it.
enum ActionTag { FADE_IN_TAG = 4, FADE_OUT_TAG = 5, TINT_TAG = 6 };

constexpr Size DEFAULT_SIZE(77, 94);
constexpr float CHANGE_SECONDS = 0.2f;

// A fade that starts halfway takes less time, so the speed stays the same: from 102 to 153 with
// shown at 153 the share is 51 / 153, or about 0.07 seconds. shown must not be zero.
FadeTo* fadeTo(const Node* node, std::uint8_t opacity, std::uint8_t shown) {
    const float share = static_cast<float>(std::abs(opacity - node->getOpacity())) / shown;
    return FadeTo::create(share * CHANGE_SECONDS, opacity);
}

// A visible overlay with a fade-in as its one action reads "OVR_1_F". The lower-case name appears
// only if the sprite is hidden while a fade is running.
std::string modeOf(const Node* sprite, const char* shownName, const char* hiddenName) {
    const bool fadingIn = sprite->getActionByTag(FADE_IN_TAG);
    const bool fading = fadingIn || sprite->getActionByTag(FADE_OUT_TAG);
    const std::size_t actions = sprite->getNumberOfRunningActions();

    std::string text = shownName;
    if (!sprite->isVisible()) {
        text = fading ? hiddenName : "___";
    }
    text += actions == 0 ? "___" : ZVPrint::stringWithFormat("_%zu_", actions);
    if (fading) {
        return text + (fadingIn ? "F" : "f");
    }
    return text + "_";
}

} // namespace

bool CardOverlay::init(const Size& size) {
    if (!initWithSpriteFrameName("card_alpha_pixel.png")) {
        return false;
    }
    // A repeated init keeps the two children and only resets their looks.
    if (!m_overlay) {
        m_overlay = Sprite::createWithSpriteFrameName("card_overlay.png");
        m_outline = Sprite::createWithSpriteFrameName("card_outline.png");
        for (Sprite* part : {m_overlay, m_outline}) {
            part->setPosition(getContentSize() / 2);
            addChild(part);
        }
    }
    m_overlay->setOpacity(OVERLAY_OPACITY);
    m_overlay->setColor(DEFAULT_OVERLAY_COLOR);
    m_outline->setVisible(false);
    m_outline->setOpacity(OPAQUE);
    m_outline->setColor(DEFAULT_OUTLINE_COLOR);

    const Size covered = size == Size::ZERO ? DEFAULT_SIZE : size;
    const Size frame = m_overlay->getContentSize();
    // The scale is measured against the shade's frame and stretches both children with it.
    setScale(covered.width / frame.width, covered.height / frame.height);
    setCascadeOpacityEnabled(false);
    setLocalZOrder(CardManager::Z_OVERLAY);
    return true;
}

std::string CardOverlay::getDescription() const {
    return ZVPrint::stringWithFormat("<CardOverlay | Tag = %d, LocalZ = %d, GlobalZ = %f, Order = %d>", getTag(),
                                     getLocalZOrder(), getGlobalZOrder(), getOrderOfArrival());
}

std::string CardOverlay::getModeString() const {
    return modeOf(m_overlay, "OVR", "ovr") + "|" + modeOf(m_outline, "OUT", "out");
}

void CardOverlay::setOverlayVisible(bool visible, bool animated, std::uint8_t hidden, std::uint8_t shown) {
    setComponentVisible(m_overlay, visible, animated, hidden, shown);
}

void CardOverlay::setOutlineVisible(bool visible, bool animated, std::uint8_t hidden, std::uint8_t shown) {
    setComponentVisible(m_outline, visible, animated, hidden, shown);
}

void CardOverlay::setOverlayColor(const Color3B& color, bool animated) {
    setComponentColor(m_overlay, color, animated);
}

void CardOverlay::setOutlineColor(const Color3B& color, bool animated) {
    setComponentColor(m_outline, color, animated);
}

void CardOverlay::setComponentVisible(Node* node, bool visible, bool animated, std::uint8_t hidden,
                                      std::uint8_t shown) {
    if (!animated) {
        node->stopActionByTag(FADE_IN_TAG);
        node->stopActionByTag(FADE_OUT_TAG);
        node->setOpacity(visible ? shown : hidden);
        node->setVisible(visible);
        return;
    }

    // Stopped first, or a node that is still fading out would vanish although it was asked to show.
    node->stopActionByTag(visible ? FADE_OUT_TAG : FADE_IN_TAG);
    // Also reached when a part is shown again during its fade-out, as it is still visible then: it
    // jumps to full opacity without a new fade.
    if (node->isVisible() == visible) {
        node->setOpacity(visible ? shown : hidden);
    } else if (visible && !node->getActionByTag(FADE_IN_TAG)) {
        node->setVisible(true);
        node->runAction(tagged(fadeTo(node, shown, shown), FADE_IN_TAG));
    } else if (!visible && !node->getActionByTag(FADE_OUT_TAG)) {
        node->runAction(tagged(Sequence::create(fadeTo(node, hidden, shown), Hide::create()), FADE_OUT_TAG));
    }
}

void CardOverlay::setComponentColor(Node* node, const Color3B& color, bool animated) {
    // An older tint would otherwise go on and overwrite the new colour.
    node->stopActionByTag(TINT_TAG);
    if (!animated) {
        node->setColor(color);
    } else if (node->getColor() != color) {
        node->runAction(tagged(TintTo::create(CHANGE_SECONDS, color), TINT_TAG));
    }
}
