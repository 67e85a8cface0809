/*
 * Stops touches that land on a blocking texture, and keeps a set of selectable regions that decide
 * whether keys are held back. An owner creates it, shows the texture and calls setEnabled(), which
 * registers the touch listener. Touches then go through validateTouch(), while key events go
 * through takesKeys(), which needs at least one region. Adding and removing regions therefore also
 * switches keyboard input.
 */
#include "shell/popups/SelectiveLayerBlocker.h"

#include "engine/Engine.h"
#include "shell/DeviceBackButtonListener.h"
#include "shell/util/Utils.h"

#include <cmath>

using namespace engine;

namespace {

// Applied to x, y, width and height separately: a region at x 10 matches a rect at x 11, but not
// one at x 11.5.
constexpr float REGION_TOLERANCE = 1.1f;
constexpr int TEXTURE_Z = -1;

} // namespace

SelectiveLayerBlocker* SelectiveLayerBlocker::create(const Color4B& color, float width, float height) {
    return createInit<SelectiveLayerBlocker>(color, width, height);
}

bool SelectiveLayerBlocker::rectFuzzyCompare(const Rect& a, const Rect& b, float tolerance) {
    const auto near = [tolerance](float first, float second) {
        return second >= first - tolerance && second <= first + tolerance;
    };
    return near(a.origin.x, b.origin.x) && near(a.origin.y, b.origin.y) && near(a.size.width, b.size.width) &&
           near(a.size.height, b.size.height);
}

bool SelectiveLayerBlocker::init(const Color4B& color, float width, float height) {
    static int created = 0;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_mask.plist");
    m_blockingTexture = Sprite::createWithSpriteFrameName("white_pixel.png");
    if (!Layer::init() || !m_blockingTexture) {
        return false;
    }
    // Counted only after the checks above, so a failed init uses up no index.
    m_index = created++;
    m_blockColor = color;
    m_blockSize = Size(width, height);
    Utils::stretchAsShade(m_blockingTexture, color, m_blockSize);
    m_blockingTexture->setVisible(false);
    addChild(m_blockingTexture, TEXTURE_Z);
    setCascadeOpacityEnabled(true);
    return true;
}

void SelectiveLayerBlocker::setEnabled(bool enabled) {
    // The listener itself is the enabled state; without this check a repeated call would register
    // a second one.
    if (enabled == getEnabled()) {
        return;
    }
    setKeyboardEnabled(enabled);
    if (!enabled) {
        getEventDispatcher()->removeListener(m_touchListener);
        m_touchListener = nullptr;
        return;
    }
    if (!m_blockingTexture->getParent()) {
        addChild(m_blockingTexture, TEXTURE_Z);
    }
    m_touchListener = TouchListener::create();
    m_touchListener->setSwallowTouches(true);
    m_touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addListener(m_touchListener, this);
}

// Keyboard input goes off with the regions even while the blocker stays enabled; the next added
// region turns it on again. The invalid-touch callback is kept.
void SelectiveLayerBlocker::reset() {
    setGlobalZOrder(0);
    m_alwaysCheckTexture = false;
    removeAllSelectableRegions();
    m_blockingTexture->setVisible(false);
    m_blockingTexture->setColor(m_blockColor.rgb());
    m_blockingTexture->setOpacity(m_blockColor.a);
}

int SelectiveLayerBlocker::findRegion(const Rect& rect) const {
    for (const auto& [id, region] : m_regions) {
        if (rectFuzzyCompare(region, rect, REGION_TOLERANCE)) {
            return id;
        }
    }
    return NO_REGION;
}

int SelectiveLayerBlocker::addSelectableRegion(const Rect& rect) {
    int id = NO_REGION;
    if (findRegion(rect) == NO_REGION) {
        // One above the highest id in use: with 1 and 3 left the next is 4, but once 3 is removed
        // it is 3 again, so an id must not be used after its removal.
        id = m_regions.empty() ? 1 : m_regions.rbegin()->first + 1;
        m_regions[id] = rect;
    }
    setKeyboardEnabled(getEnabled());
    return id;
}

bool SelectiveLayerBlocker::removeSelectableRegion(int id) {
    if (m_regions.erase(id) == 0) {
        return false;
    }
    if (m_regions.empty()) {
        setKeyboardEnabled(false);
    }
    return true;
}

bool SelectiveLayerBlocker::removeSelectableRegion(const Rect& rect) {
    // An unmatched rect gives NO_REGION, and ids start at 1, so nothing is erased and the answer
    // is false.
    return removeSelectableRegion(findRegion(rect));
}

void SelectiveLayerBlocker::removeAllSelectableRegions() {
    m_regions.clear();
    setKeyboardEnabled(false);
}

bool SelectiveLayerBlocker::validateTouch(Touch* touch, bool& insideRegion) {
    insideRegion = false;
    if (!isVisible()) {
        return false;
    }
    const Vec2 point = convertTouchToNodeSpace(touch);
    // The texture goes first: a touch on both it and a region is blocked, and insideRegion stays
    // false.
    if ((m_blockingTexture->isVisible() || m_alwaysCheckTexture) &&
        m_blockingTexture->getBoundingBox().containsPoint(point)) {
        return true;
    }
    insideRegion = std::ranges::any_of(
        m_regions, [&](const auto& entry) { return entry.second.containsPoint(point - getPosition()); });
    return false;
}

bool SelectiveLayerBlocker::onTouchBegan(Touch* touch, Event* /*event*/) {
    bool insideRegion = false;
    if (!validateTouch(touch, insideRegion) || insideRegion) {
        return false;
    }
    // Works on a copy, so the callback may replace itself while it runs.
    if (const auto callback = m_invalidTouchCallback) {
        callback();
    }
    return true;
}

bool SelectiveLayerBlocker::takesKeys() const {
    return getEnabled() && isVisible() && getParent() && !m_regions.empty();
}

void SelectiveLayerBlocker::onKeyPressed(KeyCode /*key*/, Event* event) {
    if (takesKeys()) {
        event->stopPropagation();
    }
}

void SelectiveLayerBlocker::onKeyReleased(KeyCode /*key*/, Event* event) {
    // The question comes on release and the press is only withheld, so one keystroke asks once.
    if (takesKeys()) {
        event->stopPropagation();
        DeviceBackButtonListener::showExitConfirmation();
    }
}
