/*
 * Switches touch and key input on by creating a listener tied to the layer, and off by removing
 * it. The listener handles double as the enabled state, so enabling twice adds no second listener.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

Layer::Layer() {
    m_ignoreAnchorPointForPosition = true;
    m_anchorPoint = Vec2::ANCHOR_MIDDLE;
}

Layer::~Layer() = default;

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (!enabled) {
        getEventDispatcher()->removeListener(std::exchange(m_layerTouchListener, nullptr));
    } else if (!m_layerTouchListener) {
        m_layerTouchListener = TouchListener::create();
        m_layerTouchListener->bind(this);
        // Replaces whatever `bind` put here. The handler runs first in either mode, and its
        // refusal counts only in `OneByOne`. The mode is read at each touch, so a change needs no
        // new listener.
        m_layerTouchListener->onTouchBegan = [this](Touch* touch, Event* event) {
            return onTouchBegan(touch, event) || m_touchMode == TouchMode::AllAtOnce;
        };
        updateSwallowing();
        getEventDispatcher()->addListener(m_layerTouchListener, this);
    }
}

void Layer::setTouchMode(TouchMode mode) {
    m_touchMode = mode;
    updateSwallowing();
}

void Layer::setSwallowsTouches(bool swallows) {
    m_swallowsTouches = swallows;
    updateSwallowing();
}

// Called after each change of mode or setting and before a new listener is added, so the listener
// agrees with both members.
void Layer::updateSwallowing() {
    if (m_layerTouchListener) {
        m_layerTouchListener->setSwallowTouches(m_swallowsTouches && m_touchMode == TouchMode::OneByOne);
    }
}

void Layer::setKeyboardEnabled(bool enabled) {
    if (!enabled) {
        getEventDispatcher()->removeListener(std::exchange(m_layerKeyListener, nullptr));
    } else if (!m_layerKeyListener) {
        m_layerKeyListener = KeyListener::create();
        m_layerKeyListener->bind(this);
        getEventDispatcher()->addListener(m_layerKeyListener, this);
    }
}

} // namespace engine
