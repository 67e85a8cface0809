/*
 * Declares the popup that presents one tower and reports through Result whether the player entered
 * it or closed the popup. The stored id links the two halves: it picks the data that is shown, and
 * a press on the enter button makes it the current tower.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

/// Shows a tower's big prize and offers to enter. The attribute is the tower's id.
class TowerPopup : public PopupBase {
public:
    enum Result { CLOSED = 0, ENTERED = 1 };

    static TowerPopup* createCCB() { return loadPopup<TowerPopup>("TowerPopup.ccbi"); }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void initializeAttributes(const engine::Value& attribute) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    const std::string& getTowerID() const { return m_towerId; }
    // Changes only the id that entering uses; the title, the prize and the gradient stay those of
    // the tower that was loaded before.
    void setTowerID(const std::string& id) { m_towerId = id; }

private:
    void initTowerPopup(const std::string& towerId);
    /// False when the player owns it, or it has no picture.
    bool showWeapon(const std::string& id);

    std::string m_towerId;

    GenericCCBData<engine::Label> m_titleLabel{this, "title_label"};
    GenericCCBData<engine::Label> m_descriptionLabel{this, "description_label"};
    GenericCCBData<engine::Label> m_timerLabel{this, "timer_label"};
    GenericCCBData<engine::Label> m_timeRemainingLabel{this, "time_remaining_label"};
    // Hidden at load; afterwards it appears only in place of the weapon's picture.
    GenericCCBData<engine::Sprite> m_treasureSprite{this, "treasure_sprite"};
    GenericCCBData<engine::Sprite> m_runeSprite{this, "rune_sprite"};
    GenericCCBData<engine::Node> m_gradientContainer{this, "m_gradientContainer"};
    // Receives the picture from showWeapon(), with any particles attached to that picture.
    GenericCCBData<engine::Node> m_weaponImageNode{this, "weaponImageNode"};
    GenericCCBData<engine::Node> m_lockedContent{this, "locked_content"};
    GenericCCBData<engine::Node> m_unlockedContent{this, "unlocked_content"};
    GenericCCBData<ZVControlButton> m_button{this, "button"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "closeBtn"};
};
