/*
 * Moves the content of a zone-complete panel in and out, and holds the helpers such panels share.
 * Opening and closing are tagged actions on the content node that end in openCompleted() or
 * closeCompleted(). Each stops the other before it starts, so the two never pull at the content
 * together. The tutorial helpers act only until the first village tutorial is completed.
 */
#include "map/panels/ZonePanel.h"

#include "data/PlayerData.h"
#include "data/content/ZoneData.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/TransformActions.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/ZVPrint.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialLayerBlocker.h"

using namespace engine;

namespace {

constexpr int OPEN_TAG = 1;
constexpr int CLOSE_TAG = 2;
constexpr float TRANSITION_SECONDS = 0.5f;

/// Null once the player has left the village.
TutorialLayer* villageTutorial() {
    return ZVApp::playerData()->hasCompletedTutorialVillage1() ? nullptr : ZVApp::layerManager()->createTutorialLayer();
}

} // namespace

void ZonePanel::doOpen() {
    m_content->setPosition(ZVApp::screenSize().width, 0);
    // A finished doClose() leaves the content at scale 0, so without this reset a reopened panel
    // would slide in unseen.
    m_content->setScale(1);
    // This also drops the closeCompleted() call that waits at the end of that sequence.
    m_content->stopActionByTag(CLOSE_TAG);
    auto* slide = EaseBackOut::create(MoveTo::create(TRANSITION_SECONDS, Vec2::ZERO));
    m_content->runAction(tagged(Sequence::create(slide, CallFunc::create(this, &ZonePanel::openCompleted)), OPEN_TAG));
}

void ZonePanel::doClose() {
    // Jumps to the open position, so a panel closed in the middle of its slide shrinks in its
    // proper place.
    m_content->setPosition(Vec2::ZERO);
    m_content->setScale(1);
    m_content->stopActionByTag(OPEN_TAG);
    auto* shrink = EaseBackIn::create(ScaleTo::create(TRANSITION_SECONDS, 0));
    m_content->runAction(
        tagged(Sequence::create(shrink, CallFunc::create(this, &ZonePanel::closeCompleted)), CLOSE_TAG));
}

// The localized format must take two strings, first the zone's name, then the word for complete.
std::string ZonePanel::completionTitle() {
    return ZVPrint::stringWithFormat(ZVApp::stringForKey("zone_complete_fmt").c_str(),
                                     ZVApp::playerData()->getZoneData()->getZoneName().c_str(),
                                     ZVApp::stringForKey("complete").c_str());
}

void ZonePanel::setButtonTitle(ZVControlButton* button, const std::string& font, const std::string& title) {
    button->setTitleBMFontForState(font);
    button->setTitleForState(title);
    button->setTitleColorForState(Color3B::BLACK);
    button->setLabelAnchorPoint(BUTTON_TITLE_ANCHOR);
}

Rect ZonePanel::worldBoxOf(const Node* node) {
    // The rectangle starts at the node's own origin; the transform carries it, with the scale and
    // offset of all parents, into world space.
    return node->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, node->getContentSize()));
}

void ZonePanel::pointTutorialAt(ZVControlButton* button) {
    TutorialLayer* tutorial = villageTutorial();
    if (!tutorial) {
        return;
    }
    const Rect box = worldBoxOf(button);
    Sprite* arrow = tutorial->getUpArrow(true);
    // Anchored at its top middle, the arrow hangs below the button with its tip on the button's
    // lower edge.
    arrow->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
    arrow->setPosition(box.getMidX(), box.getMinY());
    arrow->setVisible(true);
    arrow->runAction(tutorial->getVertBounce());
    tutorial->fadeInArrow(arrow, true);
    // The region has to match the button's place at this moment; it does not follow the button if
    // that moves later.
    tutorial->getBlocker()->addSelectableRegion(box);
}

void ZonePanel::stopPointing(bool blockerEnabled) {
    if (TutorialLayer* tutorial = villageTutorial()) {
        tutorial->fadeOutArrow(tutorial->getUpArrow(false), false);
        tutorial->getBlocker()->removeAllSelectableRegions();
        tutorial->getBlocker()->setEnabled(blockerEnabled);
    }
}
