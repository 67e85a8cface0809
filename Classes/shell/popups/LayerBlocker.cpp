/*
 * Draws a tinted rectangle and holds back input behind it. Touches are tested against a cached
 * world-space rectangle, which is recomputed from the colour sprite only when a move has marked it
 * stale and the node is running. Moving the layer and entering the scene both lead to that
 * recomputation. Enabled and visible are separate states, and pushState and popState keep pairs of
 * them on a stack.
 */
#include "shell/popups/LayerBlocker.h"

#include "shell/popups/Shade.h"
#include "shell/util/Utils.h"

using namespace engine;

LayerBlocker* LayerBlocker::create(const Color4B& color, float width, float height) {
    static int created = 0;
    auto* blocker = createInit<LayerBlocker>(color, width, height);
    if (blocker) {
        blocker->m_index = created++;
    }
    return blocker;
}

bool LayerBlocker::init(const Color4B& color, float width, float height) {
    if (!Layer::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    setIgnoreAnchorPointForPosition(true);
    m_bounds = Rect(0, 0, width, height);
    m_colorSprite = Shade::create(color, m_bounds.size);
    if (!m_colorSprite) {
        m_colorSprite = Utils::createWhitePixel();
        Utils::stretchAsShade(m_colorSprite, color, m_bounds.size);
    }
    addChild(m_colorSprite, -1);
    setCascadeOpacityEnabled(true);
    return true;
}

void LayerBlocker::setEnabled(bool enabled) {
    if (enabled == m_enabled) {
        return;
    }
    m_enabled = enabled;
    setKeyboardEnabled(enabled);
    setSwallowsTouches(enabled);
    setTouchEnabled(enabled);
}

void LayerBlocker::pushState() {
    m_states.push_back({isVisible(), m_enabled});
}

// Restores the newest saved pair; with nothing saved it changes nothing.
void LayerBlocker::popState() {
    if (!m_states.empty()) {
        setVisible(m_states.back().visible);
        setEnabled(m_states.back().enabled);
        m_states.pop_back();
    }
}

void LayerBlocker::updateBlockerBounds() {
    // The world transform depends on the parents, so a move made off the scene stays marked until
    // onEnter calls this again.
    if (m_boundsDirty && isRunning()) {
        m_bounds = m_colorSprite->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, m_colorSprite->getContentSize()));
        m_boundsDirty = false;
    }
}

void LayerBlocker::setPosition(const Vec2& position) {
    // Compared before the base call, which would overwrite the old position. An earlier
    // unprocessed move keeps the mark set.
    m_boundsDirty = m_boundsDirty || position != getPosition();
    Layer::setPosition(position);
    updateBlockerBounds();
}

void LayerBlocker::onEnter() {
    Layer::onEnter();
    updateBlockerBounds();
}

bool LayerBlocker::onTouchBegan(Touch* touch, Event* /*event*/) {
    if (!isVisible() || !m_bounds.containsPoint(touch->getLocation())) {
        return false;
    }
    // A copy, because the callback may clear itself.
    if (const auto callback = m_touchCallback) {
        callback();
    }
    return true;
}

void LayerBlocker::onKeyPressed(KeyCode /*key*/, Event* event) {
    if (m_enabled && isVisible()) {
        event->stopPropagation();
    }
}

// A release follows the same rule as a press.
void LayerBlocker::onKeyReleased(KeyCode key, Event* event) {
    onKeyPressed(key, event);
}
