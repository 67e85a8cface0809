/*
 * Declares a chest button for the floor list. setupChest gives it its pictures, id, lock state and
 * callback; the owner then recognises it in the callback by the pointer or the id.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

/// One chest of the tower's floor list. It passes on every event of its button.
class FloorButton : public engine::Node, public GenericCCB {
public:
    using TapCallback = std::function<void(FloorButton*, engine::ControlEvent)>;

    static FloorButton* createCCB();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    void setupChest(const std::string& chest, const std::string& text, int id, bool locked, const TapCallback& onTap);
    // Keeps flag, lock picture, touches and grey look in step, so use this one when the player
    // should see the change.
    void setLockState(bool locked);
    // Independent of the lock: a locked chest can glow too.
    void setSelected(bool selected) { m_highlight->setVisible(selected); }
    engine::Size getBounds() const { return m_content->getContentSize(); }
    ZVControlButton* getChestButton() const { return m_chestButton; }

    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    /// A text for the owner, which is not shown.
    const std::string& getLabel() const { return m_labelText; }
    // Separate from the text given to setupChest, which goes straight to m_label and is not stored
    // here.
    void setLabel(const std::string& text) { m_labelText = text; }
    bool getLocked() const { return m_locked; }
    /// Changes nothing on screen.
    void setLocked(bool locked) { m_locked = locked; }

private:
    int m_id = 0;
    std::string m_labelText;
    bool m_locked = false;
    TapCallback m_onTap;

    GenericCCBData<ZVControlButton> m_chestButton{this, "chestButton"};
    GenericCCBData<engine::Sprite> m_lock{this, "lock"};
    GenericCCBData<engine::Sprite> m_highlight{this, "highlight"};
    // Its frame and that of m_highlight come from one base name, as in "x.png" and "x_glow.png".
    GenericCCBData<engine::Sprite> m_chest{this, "chest"};
    GenericCCBData<engine::Label> m_label{this, "label"};
    GenericCCBData<engine::Node> m_content{this, "content"};
};
