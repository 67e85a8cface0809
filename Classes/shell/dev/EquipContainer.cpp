/*
 * Loads the scene for a slot size and turns the gestures found by GestureNode into words on a
 * status label. Holds and taps also go to the delegate if one is set, while swipes are only shown.
 * longPressUpdate sets the held flag that longPressReleased reads and clears, which keeps a hold
 * from also counting as a tap.
 */
#include "shell/dev/EquipContainer.h"

#include "shell/scenes/GenericCCBLoader.h"

#include <array>
#include <cstdlib>
#include <utility>

using namespace engine;

EquipContainer* EquipContainer::createCCB(EquipContainerSize size) {
    static constexpr std::array SCENES = {"EquipmentContainerSmall.ccbi", "EquipmentContainerMedium.ccbi",
                                          "EquipmentContainerLarge.ccbi"};
    const auto index = static_cast<std::size_t>(size);
    // The cast makes a negative size huge, so one comparison turns away values on both sides of
    // the list.
    EquipContainer* container = index < SCENES.size() ? loadScene<EquipContainer>(SCENES[index]) : nullptr;
    if (container) {
        container->setSwipeEnabled(false);
        container->setContainerSize(size);
    }
    return container;
}

bool EquipContainer::init() {
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return GestureNode::init();
}

void EquipContainer::buttonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    m_statusLabel->setString("goddammit");
}

void EquipContainer::longPressUpdate(float progress) {
    if (progress < 1) {
        return;
    }
    m_held = true;
    m_statusLabel->setString("HOLD");
    if (m_delegate) {
        m_delegate->longPressDetected(this);
    }
}

void EquipContainer::longPressReleased(TouchPhase event) {
    const bool tapped = !std::exchange(m_held, false) && event == TouchPhase::Ended;
    m_statusLabel->setString(tapped ? "TAP" : "");
    if (tapped && m_delegate) {
        m_delegate->tapDetected(this);
    }
}

void EquipContainer::swipeUpdate(const Vec2& delta) {
    const auto x = static_cast<int>(delta.x);
    const auto y = static_cast<int>(delta.y);
    // Fractions are dropped first, and a tie counts as vertical: (30.6, -30.2) is judged as a down
    // swipe.
    if (std::abs(x) > std::abs(y)) {
        showSwipe(x, getHorizontalSwipeThreshold(), "left swipe detected", "right swipe detected");
    } else {
        showSwipe(y, getVerticalSwipeThreshold(), "down swipe detected", "up swipe detected");
    }
}

void EquipContainer::showSwipe(int distance, float threshold, const char* backward, const char* forward) {
    if (static_cast<float>(std::abs(distance)) > threshold) {
        m_statusLabel->setString(distance < 0 ? backward : forward);
    }
}
