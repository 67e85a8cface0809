/*
 * Declares an equipment slot that is both a gesture node and a loaded scene, and the interface
 * through which it reports holds and taps to its delegate.
 */
#pragma once

#include "engine/text/Label.h"
#include "shell/dev/GestureNode.h"
#include "shell/scenes/GenericCCB.h"

class EquipContainer;

class GestureDelegate {
public:
    virtual ~GestureDelegate() = default;

    /// Repeats every frame for as long as the press is held.
    virtual void longPressDetected(EquipContainer* container) = 0;
    // Comes for a press released inside the bounds that never became a hold.
    virtual void tapDetected(EquipContainer* container) = 0;
};

/// A prototype equipment slot that names the gesture made on it.
class EquipContainer : public GestureNode, public GenericCCB {
public:
    // The values index the scene list in createCCB, so the two must keep the same order.
    enum class EquipContainerSize { Small = 0, Medium = 1, Large = 2 };

    static EquipContainer* createCCB(EquipContainerSize size);

    bool init() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void longPressUpdate(float progress) override;
    void longPressReleased(engine::TouchPhase event) override;
    void swipeUpdate(const engine::Vec2& delta) override;

    GestureDelegate* getGestureDelegate() const { return m_delegate; }
    void setGestureDelegate(GestureDelegate* delegate) { m_delegate = delegate; }
    EquipContainerSize getContainerSize() const { return m_containerSize; }
    void setContainerSize(EquipContainerSize size) { m_containerSize = size; }

private:
    void showSwipe(int distance, float threshold, const char* backward, const char* forward);

    // Nothing here deletes it, so it must outlive the slot or be reset to null first.
    GestureDelegate* m_delegate = nullptr;
    // Set at full progress and cleared by longPressReleased.
    bool m_held = false;
    EquipContainerSize m_containerSize = EquipContainerSize::Small;
    GenericCCBData<engine::Label> m_statusLabel{this, "status_label"};
};
