/*
 * Covers an area except for one rectangular hole, using four stretched panels around it and an
 * optional mask over the hole itself. A change of hole or size goes through updateHole(), which
 * picks the mask, lays out the panels and has redraw() paint them all into an off-screen canvas.
 * That canvas is a child node, so its picture is reused until the next change. For a black
 * overlay, draw() also queues a dimming pass with the same hole. While the node is visible and has
 * a parent, the key handlers stop key events.
 */
#include "shell/widgets/ZVSpriteHole.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "shell/DeviceBackButtonListener.h"
#include "shell/ZVApp.h"
#include "shell/popups/Shade.h"
#include "shell/util/Utils.h"

using namespace engine;

namespace {

/// How far the shade reaches beyond the overlay.
constexpr float MARGIN = 10;
/// How far the mask reaches under the panels.
constexpr float MASK_OVERLAP = 1;
constexpr float SMALL_MASK_SIDE = 60;
constexpr float LARGE_MASK_SIDE = 100;

std::uint8_t toByte(float channel) {
    // The cast drops the fraction, and a channel outside 0 to 1 would not fit in the byte.
    return static_cast<std::uint8_t>(channel * OPAQUE);
}

Scale9Sprite* createMask(const char* frame, float side) {
    Scale9Sprite* mask = Scale9Sprite::createWithSpriteFrameName(frame);
    if (mask) {
        mask->setPreferredSize({side, side});
        // Hidden by default; redraw() makes the mask visible just before painting it.
        mask->setVisible(false);
    }
    return mask;
}

} // namespace

ZVSpriteHole* ZVSpriteHole::create(const Size& size, const Color4F& color, const Rect& hole, bool largeMask) {
    auto* overlay = createObject<ZVSpriteHole>();
    if (overlay) {
        overlay->setContentSize(size);
        overlay->setColor({toByte(color.r), toByte(color.g), toByte(color.b)});
        overlay->setOpacity(toByte(color.a));
        overlay->setHole(hole);
        overlay->m_largeMaskUsed = largeMask;
    }
    return overlay;
}

bool ZVSpriteHole::init() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_mask.plist");
    // Panels and canvas have to exist before the first setHole() or setContentSize(), since
    // updateHole() uses them without a null check.
    for (auto& panel : m_panels) {
        panel = Utils::createWhitePixel();
        panel->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    }

    // The margin is added on both sides: a 480 by 320 screen gets a 500 by 340 canvas.
    const Size canvasSize = ZVApp::screenSize() + Size(2 * MARGIN, 2 * MARGIN);
    m_canvas = RenderTexture::create(canvasSize.width, canvasSize.height);
    m_canvas->setPosition(canvasSize / 2);
    addChild(m_canvas);

    m_largeMask = createMask("mask_100.png", LARGE_MASK_SIDE);
    m_smallMask = createMask("mask_60.png", SMALL_MASK_SIDE);
    m_spotlightMask = m_smallMask;

    m_keyListener = KeyListener::create();
    m_keyListener->bind(this);
    getEventDispatcher()->addListener(m_keyListener, this);

    Utils::recursiveSetCascadeColor(this, true);
    Utils::recursiveSetCascadeOpacity(this, true);
    return true;
}

void ZVSpriteHole::setHole(const Rect& hole) {
    if (hole != m_hole) {
        // Whole numbers keep the panel edges off fractions: 10.4 becomes 10 and 10.5 becomes 11.
        m_hole = {std::round(hole.origin.x), std::round(hole.origin.y), std::round(hole.size.width),
                  std::round(hole.size.height)};
        updateHole();
    }
    // Outside the condition on purpose: setting the same hole again still turns the keys back on.
    setKeyListenerEnabled(true);
}

void ZVSpriteHole::setContentSize(const Size& size) {
    if (size != m_contentSize) {
        Node::setContentSize(size);
        updateHole();
    }
}

void ZVSpriteHole::setSpotlightMaskEnabled(bool enabled) {
    if (std::exchange(m_spotlightMaskEnabled, enabled) != enabled) {
        updateSpotlightMask();
        redraw();
    }
}

bool ZVSpriteHole::holeHitTest(const Touch* touch) const {
    // isShown() comes first because it also guards against a null parent. The touch is converted
    // to the parent's space, the one the hole is given in.
    return isShown() && m_hole.containsPoint(m_parent->convertTouchToNodeSpace(touch));
}

void ZVSpriteHole::updateSpotlightMask() {
    const Size size = m_hole.size;
    if (!m_spotlightMaskEnabled) {
        // With a null mask redraw() paints the panels alone, leaving the hole with hard edges.
        m_spotlightMask = nullptr;
    } else if (size.width < LARGE_MASK_SIDE || size.height < LARGE_MASK_SIDE) {
        // One short side is enough: a 120 by 80 hole takes the small mask, a 120 by 100 hole the
        // large one.
        m_spotlightMask = m_smallMask;
    } else {
        // A NaN side fails both comparisons above and so ends up here; only then does
        // m_largeMaskUsed decide.
        const bool isNumber = !std::isnan(size.width + size.height);
        m_spotlightMask = isNumber || m_largeMaskUsed ? m_largeMask : m_smallMask;
    }
}

void ZVSpriteHole::updateHole() {
    updateSpotlightMask();
    const Rect box = getBoundingBox();
    const float left = box.getMinX() - MARGIN;
    const float fullWidth = box.size.width + 2 * MARGIN;
    // For a box of 480 by 320 at the origin and a hole at (100, 80) of 200 by 100, the top panel
    // starts at (-10, 180) and is 500 by 150. The left one is 110 wide and the right one 190, both
    // as high as the hole, so the four meet without overlapping.
    m_regions[TOP] = {left, m_hole.getMaxY(), fullWidth, box.getMaxY() - m_hole.getMaxY() + MARGIN};
    m_regions[BOTTOM] = {left, box.getMinY() - MARGIN, fullWidth, m_hole.getMinY() + MARGIN};
    m_regions[LEFT] = {left, m_hole.getMinY(), m_hole.getMinX() - left, m_hole.size.height};
    m_regions[RIGHT] = {m_hole.getMaxX(), m_hole.getMinY(), box.getMaxX() - m_hole.getMaxX() + MARGIN,
                        m_hole.size.height};
    for (std::size_t side = 0; side < SIDE_COUNT; ++side) {
        // The panels are white pixels anchored at the bottom left, so a region's origin serves as
        // position and its size as scale.
        m_panels[side]->setPosition(m_regions[side].origin);
        m_panels[side]->setScale(m_regions[side].size.width, m_regions[side].size.height);
    }
    redraw();
}

void ZVSpriteHole::redraw() {
    m_canvas->beginWithClear(0, 0, 0, 0);
    if (m_spotlightMask) {
        m_spotlightMask->setVisible(true);
        m_spotlightMask->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        // The mask reaches one unit under each panel, so no gap shows at the seam: a 200 by 100
        // hole gets a 202 by 102 mask. The panels are painted after it.
        m_spotlightMask->setPosition(m_hole.origin - Vec2(MASK_OVERLAP, MASK_OVERLAP));
        m_spotlightMask->setPreferredSize(m_hole.size + Size(2 * MASK_OVERLAP, 2 * MASK_OVERLAP));
        m_spotlightMask->visitAlone();
    }
    for (const auto& panel : m_panels) {
        panel->visitAlone();
    }
    m_canvas->end();
}

void ZVSpriteHole::draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t /*flags*/) {
    // The dimming pass can only darken, so an overlay of another colour takes no part in it.
    if (getColor() != Color3B::BLACK) {
        return;
    }
    const Size canvas = m_canvas->getSprite()->getContentSize();
    const Rect area = transform.apply(Rect(Vec2::ZERO, canvas));
    Shade::queueHoledDimming(renderer, m_shadeTurn, m_globalZOrder, getDisplayedOpacity() / 255.f, area,
                             transform.apply(m_hole));
}

void ZVSpriteHole::onKeyPressed(KeyCode, Event* event) {
    if (isShown()) {
        event->stopPropagation();
    }
}

void ZVSpriteHole::onKeyReleased(KeyCode, Event* event) {
    if (isShown()) {
        event->stopPropagation();
        // Runs for whichever key is released, as the key code is not looked at.
        DeviceBackButtonListener::showExitConfirmation();
    }
}
