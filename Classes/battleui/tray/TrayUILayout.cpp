/*
 * Fits the tray to the screen's height, stores its slot positions, chooses its art and runs its
 * opening and closing. updateWithDesignScalar moves nodes from where they stand, so it belongs
 * once after each load and before loadPositions reads the slots. doOpen and doClose chain actions
 * that end in doOpened and doClosed, and these hand over to the stored callback.
 */
#include "battleui/tray/TrayUI.h"
#include "engine/Engine.h"
#include "shell/ZVApp.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

using namespace engine;

namespace {

constexpr float SLIDE_TIME = 0.5f;
constexpr float FADE_TIME = 0.5f;
constexpr float FRAME_START_SCALE = 5;
constexpr float FRAME_EASE_RATE = 2;
// Height in points for which the scene is laid out; tallScreenRise measures the extra space from
// it.
constexpr float DESIGN_HEIGHT = 960;

/// The heights between which the content slides in, in heights of the tray.
std::pair<float, float> slideFor(int displayMode) {
    switch (displayMode) {
    case TrayUI::BOTTOM:
        return {-2, 0};
    case TrayUI::TOP:
        return {2, 1};
    case TrayUI::MULTIPLAYER:
        return {-1, 0};
    default:
        return {0, 0};
    }
}

// A missing node counts as having no size, so callers can go on calculating.
Size sizeOf(const Node* node) {
    return node ? node->getContentSize() : Size::ZERO;
}

void raise(Node* node, float distance) {
    if (node) {
        node->setPositionY(node->getPositionY() + distance);
    }
}

void heighten(Node* node, float distance) {
    if (node) {
        node->setContentSize(node->getContentSize() + Size(0, distance));
    }
}

void scale(Node* node, float factor) {
    if (node) {
        node->setScale(factor);
    }
}

void runOnce(std::function<void()>& callback) {
    // The callback is emptied before the call, so it may itself open or close the tray and store a
    // new one without that being wiped afterwards.
    if (const auto taken = std::exchange(callback, nullptr)) {
        taken();
    }
}

} // namespace

void TrayUI::cacheContentSizes() {
    m_cachedSizes = {getContentSize(), sizeOf(m_contentCutout), sizeOf(getRootNode("background")),
                     sizeOf(getCharacterContainerNode())};
}

void TrayUI::loadPositions() {
    // Skips missing slots, which closes the gap: without slot 1, slot 2's position is at index 1.
    const auto worldPositions = [this](const std::vector<NodeData>& slots) {
        std::vector<Vec2> positions;
        for (const Node* slot : slots) {
            if (slot) {
                positions.push_back(convertToWorldSpace(slot->getPosition()));
            }
        }
        return positions;
    };
    m_statusEffectPositions = worldPositions(m_statusEffectSlots);
    m_cardPositions = worldPositions(m_cardSlots);
    for (std::size_t index = 0; index < m_cardPositions.size(); ++index) {
        std::cout << "i=" << index << " ~ (" << m_cardPositions[index].x << "," << m_cardPositions[index].y << ")\n";
    }
    if (m_cardPosBonus) {
        m_bonusCardPosition = convertToWorldSpace(m_cardPosBonus->getPosition());
    }
}

void TrayUI::skinIt(bool top, bool alsoTop) {
    const bool upper = top || alsoTop;
    const SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    SpriteFrame* edge = frames->findSpriteFrame(upper ? "frame_top.png" : "frame_bot.png");
    if (m_frameEdge && edge) {
        m_frameEdge->setSpriteFrame(edge);
        // Fits the node to the new frame's own size, since the two edge pictures need not be
        // equally large.
        m_frameEdge->setContentSize(edge->getOriginalSize());
    }
    Node* holder = getRootNode("background");
    if (!holder) {
        return;
    }
    holder->removeAllChildren();
    if (SpriteFrame* frame = frames->findSpriteFrame(upper ? "bg_top.png" : "bg_bot.png")) {
        Sprite* background = Sprite::createWithSpriteFrame(frame);
        background->setAnchorPoint(holder->getAnchorPoint());
        // Putting the same anchor on the holder's anchor point lines both up whatever the anchor
        // is. With a holder of 200 by 100 and an anchor of (0.5, 0), the sprite's bottom middle
        // sits at (100, 0).
        background->setPosition(holder->getAnchorPointInPoints());
        holder->addChild(background);
    }
}

// Scales are set outright, but positions and heights are shifted, so a second call on the same
// scene would shift them again.
void TrayUI::updateWithDesignScalar() {
    if (ZVApp::designScalar() < 1) {
        shrinkForShortScreen(ZVApp::designScalar());
    }
    if (ZVApp::heightScalar() > 1 && m_displayMode != TOP) {
        growForTallScreen();
    }
}

void TrayUI::shrinkForShortScreen(float scalar) {
    constexpr float BOTTOM_ROW_SHIFT = 3;
    constexpr float LIFT_FACTOR = 1.5f;
    for (const auto* sprites : {&m_cardBackgrounds, &m_cardGlows}) {
        for (const auto& [name, sprite] : *sprites) {
            scale(sprite, scalar);
        }
    }
    scale(m_bonusCardButton, scalar);
    scale(m_noBonusButton, scalar);

    const bool top = m_displayMode == TOP;
    // Needs at least one entry in m_cardBackgrounds. The content size leaves out the scale set
    // above, so this is still the full card.
    const Size card = sizeOf(m_cardBackgrounds.begin()->second);
    const Size shrink = card * (1 - scalar);
    // The row is rebuilt from the first two slots, so it is left alone unless every slot is there.
    if (std::ranges::all_of(m_cardSlots, &NodeData::get)) {
        const Vec2 first = m_cardSlots[0]->getPosition();
        const float gap = m_cardSlots[1]->getPositionX() - first.x - sizeOf(m_cardBackgrounds.rbegin()->second).width;
        // With cards 100 wide at x 60 and 170 the gap is 10, and a scalar of 0.8 makes the pitch
        // 88. On a bottom tray the row then starts at 60 + 3 * 20 = 120.
        const Vec2 pitch((gap + card.width) * scalar, 0);
        const Vec2 start = first + (top ? Vec2(-shrink.width / 2, shrink.height / 2)
                                        : Vec2(BOTTOM_ROW_SHIFT * shrink.width, -shrink.height));
        for (int index = 0; index < SLOT_COUNT; ++index) {
            m_cardSlots[index]->setPosition(start + pitch * static_cast<float>(index));
        }
        if (m_cardPosBonus) {
            // On top the bonus card goes right of the row with one pitch left empty, at the start
            // plus five pitches; below, it goes one pitch left of the first card.
            m_cardPosBonus->setPosition(top ? start + pitch * (SLOT_COUNT + 1) : start - pitch);
        }
    }

    const float lift = shrink.height * LIFT_FACTOR;
    m_shortScreenDrop = lift;
    raise(getRootNode("frameNode"), top ? lift : -lift);
    raise(m_nameLabel, top ? lift : -lift);
    heighten(m_contentCutout, -lift);
    if (top && m_contentCutout) {
        // The cutout has become shorter, so on top its content moves down by the same distance.
        for (Node* child : m_contentCutout->getChildren()) {
            raise(child, -lift);
        }
    }
}

float TrayUI::tallScreenRise() {
    // A screen 1136 high gives (1136 - 960) / 4 = 44.
    return ZVApp::heightScalar() > 1 ? (ZVApp::screenSize().height - DESIGN_HEIGHT) / 4 : 0;
}

void TrayUI::growForTallScreen() {
    const float extra = tallScreenRise();
    heighten(m_contentCutout, extra);
    raise(getRootNode("frameNode"), extra);
    // The character and the cards move by only a part of the frame's rise: for 44 that is 22 and
    // 11. This spreads the new space between them.
    raise(getCharacterContainerNode(), extra / 2);
    raise(getRootNode("cards"), extra / 4);
}

void TrayUI::doOpen(float delay, const std::function<void()>& done) {
    m_openCallback = done;
    if (m_contentCutout) {
        const Size size = getContentSize();
        const auto [start, end] = slideFor(m_displayMode);
        m_contentCutout->setPosition(size.width / 2, start * size.height);
        m_contentCutout->runAction(
            Sequence::create(DelayTime::create(delay),
                             EaseBackOut::create(MoveTo::create(SLIDE_TIME, {size.width / 2, end * size.height}))));
    }
    if (m_frameEdge) {
        m_frameEdge->setOpacity(0);
        // Starts at five times its size and unseen, then shrinks into place once the content has
        // arrived.
        m_frameEdge->setScale(FRAME_START_SCALE);
        m_frameEdge->runAction(Sequence::create(
            DelayTime::create(delay + SLIDE_TIME), Show::create(),
            Spawn::create(FadeIn::create(FADE_TIME), EaseIn::create(ScaleTo::create(FADE_TIME, 1), FRAME_EASE_RATE))));
    }
    // What stands on the frame's edge comes in with it, without its zoom.
    if (Node* row = getRootNode("frameNode") ? getRootNode("frameNode")->getChildByName("frameRow") : nullptr) {
        row->setOpacity(0);
        row->runAction(Sequence::create(DelayTime::create(delay + SLIDE_TIME), FadeIn::create(FADE_TIME)));
    }
    // Runs on the tray itself, so the callback comes even when the scene has no cutout or frame.
    runAction(
        Sequence::create(DelayTime::create(delay + SLIDE_TIME + FADE_TIME), CallFunc::create(this, &TrayUI::doOpened)));
}

void TrayUI::doClose(float delay, const std::function<void()>& done) {
    m_closeCallback = done;
    // Fades in place without sliding back, and the callback runs once the tray is hidden. doOpen
    // resets neither the visibility nor the opacity of the tray.
    runAction(Sequence::create(DelayTime::create(delay), FadeOut::create(FADE_TIME), Hide::create(),
                               CallFunc::create(this, &TrayUI::doClosed)));
}

void TrayUI::doOpened() {
    runOnce(m_openCallback);
}

void TrayUI::doClosed() {
    runOnce(m_closeCallback);
}
