/*
 * Decides for each touch whether the tutorial swallows it, using up to two tests: a full-screen
 * texture with selectable regions cut out of it, and a spotlight with a hole. onTouchBegan runs
 * the tests that the flags switch on, in the set order, and claims the touch at the first one that
 * blocks. Touches that pass through a region or the hole also report tutorial steps.
 */
#include "tutorial/TutorialLayerBlocker.h"

#include "battleui/loadout/PreBattleNode.h"
#include "engine/Engine.h"
#include "map/zone/ZoneMapLayer.h"
#include "shell/ZVApp.h"
#include "shell/popups/Shade.h"
#include "tutorial/TutorialBattleManager.h"
#include "tutorial/TutorialTracking.h"
#include "tutorial/TutorialZoneHealth.h"

using namespace engine;

namespace {

const Color4B TEXTURE_SHADE(0, 0, 0, 178);
const Color4F SPOTLIGHT_SHADE(0, 0, 0, 0.7f);
const Size FIRST_HOLE(100, 100);

void trackRegionHit() {
    trackTutorialStepOnce(ZoneMapLayer::m_tutStep12aTrackingEnabled, "12a");

    // A touch that reports 18 only arms 18a, and the else leaves 18a to a later touch. Further
    // down, 24a and 24b go out on the same touch.
    if (trackTutorialStepOnce(TutorialZoneHealth::m_tutStep18TrackingEnabled, "18"))
        TutorialZoneHealth::m_tutStep18aTrackingEnabled = true;
    else
        trackTutorialStepOnce(TutorialZoneHealth::m_tutStep18aTrackingEnabled, "18a");

    if (trackTutorialStepOnce(ZoneMapLayer::m_tutStep24TrackingEnabled, "24"))
        ZoneMapLayer::m_tutStep24aTrackingEnabled = true;
    else if (trackTutorialStepOnce(ZoneMapLayer::m_tutStep24aTrackingEnabled, "24a"))
        trackTutorialStep("24b");
}

void trackHolePassed(bool hitTested) {
    // At most one of the three steps is reported per touch. Step 27 is skipped when the hole was
    // not really tested, and 57 is tried instead.
    if (trackTutorialStepOnce(TutorialZoneHealth::m_tutStep17TrackingEnabled, "17"))
        TutorialZoneHealth::m_tutStep18TrackingEnabled = true;
    else if (!hitTested || !trackTutorialStepOnce(PreBattleNode::m_tutStep27TrackingEnabled, "27"))
        trackTutorialStepOnce(TutorialBattleManager::m_tutStep57TrackingEnabled, "57");
}

} // namespace

TutorialLayerBlocker* TutorialLayerBlocker::create() {
    return createObject<TutorialLayerBlocker>();
}

bool TutorialLayerBlocker::init() {
    const Size screen = ZVApp::screenSize();
    if (!SelectiveLayerBlocker::init(TEXTURE_SHADE, screen.width, screen.height))
        return false;
    // As a shade, the texture darkens a popup's shade under it no further: the darker of the two stands.
    if (Shade* shade = Shade::create(TEXTURE_SHADE, screen)) {
        // The depth is read before the old texture leaves, so the shade is drawn in its place. If
        // no shade can be made, the old texture stays in use.
        const int depth = m_blockingTexture->getLocalZOrder();
        m_blockingTexture->removeFromParent();
        m_blockingTexture = shade;
        addChild(shade, depth);
    }
    m_blockingTexture->setVisible(false);
    m_spriteHole = ZVSpriteHole::create(screen, SPOTLIGHT_SHADE, Rect(ZVApp::screenCenter(), FIRST_HOLE), true);
    m_spriteHole->setSpotlightMaskEnabled(true);
    m_spriteHole->setVisible(false);
    addChild(m_spriteHole);
    return true;
}

void TutorialLayerBlocker::reset() {
    SelectiveLayerBlocker::reset();
    // The shop's lessons fade the whole blocker out.
    setOpacity(OPAQUE);
    m_spriteHole->setVisible(false);
    m_order = ValidationOrder::TextureFirst;
    // With no test switched on, onTouchBegan returns false for every touch until a step sets the
    // flags again.
    m_flags = VALIDATE_NONE;
    m_ignoreHoleEdgeHits = false;
}

bool TutorialLayerBlocker::onTouchBegan(Touch* touch, Event*) {
    // The order matters for side effects, since the second test is skipped once the first claims
    // the touch: with the texture first, a touch it blocks never reaches the hole's step tracking.
    if (m_order == ValidationOrder::TextureFirst)
        return textureClaims(touch) || holeClaims(touch);
    return holeClaims(touch) || textureClaims(touch);
}

bool TutorialLayerBlocker::textureClaims(Touch* touch) {
    if (!(m_flags & VALIDATE_TEXTURE) || !touchedInTexture(touch))
        return false;
    // The callback is copied before the call, so it may replace or clear the member while it runs.
    if (const auto callback = m_invalidTouchCallback)
        callback();
    return true;
}

bool TutorialLayerBlocker::holeClaims(Touch* touch) {
    return (m_flags & VALIDATE_HOLE) && touchedInHole(touch);
}

bool TutorialLayerBlocker::touchedInTexture(Touch* touch) {
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // Regions are stored relative to the blocker, hence the added position. They win over the
    // texture, and the first match ends the search, so overlapping regions report one hit.
    for (const auto& [id, region] : m_regions) {
        if (Rect(region.origin + getPosition(), region.size).containsPoint(point)) {
            trackRegionHit();
            return false;
        }
    }
    return m_blockingTexture && (m_blockingTexture->isVisible() || m_alwaysCheckTexture) &&
           m_blockingTexture->getBoundingBox().containsPoint(point);
}

bool TutorialLayerBlocker::touchedInHole(Touch* touch) {
    if (!m_ignoreHoleEdgeHits && !m_spriteHole->holeHitTest(touch))
        return true;
    trackHolePassed(!m_ignoreHoleEdgeHits);
    return false;
}
