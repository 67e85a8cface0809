/*
 * Shows a count as a badge made of an icon frame and a centred label. The count decides the text
 * and, unless a size is forced, the badge size; mode and size together then select the frame,
 * label offset and letter colour from one table. The treatment of an empty count is applied
 * separately, as visibility and tint on both parts. A looping action on the label can show running
 * dots instead, until a new count stops it. The icon and label are bound by the scene loader, so
 * the badge has to be loaded before the setters are used.
 */
#include "shell/popups/NotificationBubble.h"

#include "engine/Engine.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"

#include <utility>

using namespace engine;
using Mode = NotificationBubble::DisplayMode;
using BubbleSize = NotificationBubble::DisplaySize;

namespace {

constexpr int UPDATING_TAG = 2;
constexpr float DOT_SECONDS = 0.2f;

struct Look {
    Mode mode;
    BubbleSize size;
    const char* frame;
    Vec2 labelOffset;
};

constexpr Look LOOKS[] = {
    {Mode::White, BubbleSize::Large, "notification_wh.png", {0.5f, 2}},
    {Mode::White, BubbleSize::Small, "notification_wh_small.png", {0.25f, 2.5f}},
    {Mode::Red, BubbleSize::Large, "notification_red.png", {0.5f, 2.5f}},
    {Mode::Red, BubbleSize::Small, "notification_red_sm.png", {0.25f, 2.5f}},
};

// Finds the row for a mode and size. A pair containing None matches no row and gets a zero offset.
Look lookOf(Mode mode, BubbleSize size) {
    for (const Look& look : LOOKS) {
        if (look.mode == mode && look.size == size) {
            return look;
        }
    }
    return {mode, size, "", Vec2::ZERO};
}

} // namespace

NotificationBubble* NotificationBubble::createCCB() {
    return loadScene<NotificationBubble>("NotificationBubble.ccbi");
}

bool NotificationBubble::init() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_common.plist");
    return Node::init();
}

// Cascading lets a fade or tint applied to the whole badge reach its icon and label.
void NotificationBubble::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_label->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
    Utils::recursiveSetCascadeOpacity(this, true);
    Utils::recursiveSetCascadeColor(this, true);
}

// Negative counts are stored as 0. With the limit at 999, a count of 999 shows in full and 1000
// shows as the limit followed by "+". The dots are stopped first, or their next step would
// overwrite the new text.
void NotificationBubble::setAmount(int amount) {
    stopUpdatingBehavior();
    m_amount = std::max(amount, 0);
    const std::string text =
        m_amount > m_upperLimit ? Utils::formatNumber(m_upperLimit) + "+" : Utils::formatNumber(m_amount);
    updateLabel(text);
    if (m_overriddenSize == DisplaySize::None) {
        // One character, such as "7", fits the small badge; "12" takes the large one. This has to
        // be settled before updateDisplay, which picks the frame by size.
        m_displaySize = text.size() < 2 ? DisplaySize::Small : DisplaySize::Large;
    }
    updateDisplay();
    updateEmptyBehavior();
}

void NotificationBubble::setUpperLimit(int limit) {
    // The exchange stores the new limit and returns the old one, so the text is rebuilt only on a
    // real change.
    if (std::exchange(m_upperLimit, limit) != limit) {
        setAmount(m_amount);
    }
}

void NotificationBubble::setEmptyBehavior(EmptyBehavior behavior) {
    m_emptyBehavior = behavior;
    updateEmptyBehavior();
}

void NotificationBubble::setDisplayMode(DisplayMode mode) {
    if (std::exchange(m_displayMode, mode) != mode) {
        updateDisplay();
    }
}

void NotificationBubble::overrideDisplayMode(DisplayMode mode) {
    if (std::exchange(m_overriddenMode, mode) != mode) {
        updateDisplay();
    }
}

void NotificationBubble::overrideDisplaySize(DisplaySize size) {
    if (std::exchange(m_overriddenSize, size) != size) {
        updateDisplay();
    }
}

// An override wins while it is set, and the ordinary mode is kept underneath, ready for when the
// override returns to None.
Mode NotificationBubble::getDisplayMode() const {
    return m_overriddenMode == DisplayMode::None ? m_displayMode : m_overriddenMode;
}

BubbleSize NotificationBubble::getDisplaySize() const {
    return m_overriddenSize == DisplaySize::None ? m_displaySize : m_overriddenSize;
}

std::string NotificationBubble::getBubbleFrameName() const {
    return lookOf(getDisplayMode(), getDisplaySize()).frame;
}

Color3B NotificationBubble::getBubbleLabelFill() const {
    return getDisplayMode() == DisplayMode::White ? Color3B::BLACK : Color3B::WHITE;
}

Vec2 NotificationBubble::getBubbleLabelCenterOffset() const {
    return lookOf(getDisplayMode(), getDisplaySize()).labelOffset;
}

void NotificationBubble::showUpdatingBehavior() {
    // A second loop on the label would compete with the first for the text.
    if (isUpdating()) {
        return;
    }
    ActionVector steps;
    for (const std::string dots : {".", "..", "..."}) {
        steps.push_back(CallFunc::create(this, &NotificationBubble::updateLabel, dots));
        steps.push_back(DelayTime::create(DOT_SECONDS));
    }
    // An empty badge may have been hidden by its empty behaviour, so both parts are shown for the
    // dots. One round of three steps lasts 3 x 0.2 = 0.6 seconds.
    m_icon->setVisible(true);
    m_label->setVisible(true);
    m_label->runAction(tagged(RepeatForever::create(Sequence::create(steps)), UPDATING_TAG));
}

void NotificationBubble::stopUpdatingBehavior() {
    m_label->stopActionByTag(UPDATING_TAG);
}

bool NotificationBubble::isUpdating() const {
    return m_label->getActionByTag(UPDATING_TAG) != nullptr;
}

void NotificationBubble::updateDisplay() {
    m_icon->setSpriteFrame(SpriteFrameCache::getInstance()->findSpriteFrame(getBubbleFrameName()));
    m_label->setLetterColor(getBubbleLabelFill());
    m_label->setPosition(getBubbleLabelCenterOffset());
}

// Counts below 1 are empty, including the initial -1. At 0, Hide makes both parts invisible, Gray
// shows them tinted, and Show leaves them as for a real count. White is the neutral tint, which
// also removes an earlier gray.
void NotificationBubble::updateEmptyBehavior() {
    const bool empty = m_amount < 1;
    const bool visible = !empty || m_emptyBehavior != EmptyBehavior::Hide;
    const Color3B tint = empty && m_emptyBehavior == EmptyBehavior::Gray ? Color3B::GRAY : Color3B::WHITE;
    for (Node* part : std::initializer_list<Node*>{m_icon, m_label}) {
        part->setVisible(visible);
        part->setColor(tint);
    }
}

void NotificationBubble::updateLabel(const std::string& text) {
    m_label->setString(text);
}
