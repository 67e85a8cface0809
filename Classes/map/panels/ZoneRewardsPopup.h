/*
 * Declares the popup that lists the running zone's bonuses, treasures and won items. The scene
 * file supplies the nodes, the fields below bind to them by name, and onNodeLoaded() fills them
 * all in one pass.
 */
#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

// A forward declaration is enough, as the header only refers to a vector of these.
struct RewardLook;

/// Shows what the player has gathered in the running zone so far.
class ZoneRewardsPopup : public PopupBase {
public:
    static ZoneRewardsPopup* create() { return engine::createObject<ZoneRewardsPopup>(); }
    // Loads the laid-out scene; this is the function registered for the popup type.
    static ZoneRewardsPopup* createCCB() { return loadPopup<ZoneRewardsPopup>("ZoneRewardsPopup.ccbi"); }

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    // The close button is the only control that buttonPressed() acts on, so enabling the popup
    // comes down to it.
    void setEnabled(bool enabled) { m_closeButton->setEnabled(enabled); }

private:
    void showCaptions();
    void showTotals();
    /// False when nothing has been won.
    bool showItems();
    void addBackground(const char* frame);
    // Does nothing for an empty list; otherwise the slot gets the first item as a centred tile.
    static void showFirst(const std::vector<RewardLook>& items, engine::Node* slot);

    // The strings do the binding, so renaming a field must leave its string alone.
    GenericCCBData<ZVControlButton> m_closeButton{this, "m_closeButton"};
    GenericCCBData<engine::Label> m_header{this, "m_header"};
    GenericCCBData<engine::Label> m_subHeader{this, "m_subHeader"};
    GenericCCBData<engine::Label> m_completionBonus{this, "m_completionBonus"};
    GenericCCBData<engine::Label> m_turnBonus{this, "m_turnBonus"};
    GenericCCBData<engine::Label> m_handBonus{this, "m_handBonus"};
    GenericCCBData<engine::Label> m_monsterDrop{this, "m_monsterDrop"};
    GenericCCBData<engine::Label> m_completionBonusTotal{this, "m_completionBonusTotal"};
    GenericCCBData<engine::Label> m_turnBonusTotal{this, "m_turnBonusTotal"};
    GenericCCBData<engine::Label> m_handBonusTotal{this, "m_handBonusTotal"};
    GenericCCBData<engine::Label> m_monsterDropTotal{this, "m_monsterDropTotal"};
    GenericCCBData<engine::Label> m_goldTotal{this, "m_goldTotal"};
    GenericCCBData<engine::Label> m_silverTotal{this, "m_silverTotal"};
    GenericCCBData<engine::Label> m_bronzeTotal{this, "m_bronzeTotal"};
    // These hold the treasure pictures; setTreasureSprites() replaces their children.
    GenericCCBData<engine::Node> m_goldNode{this, "m_goldNode"};
    GenericCCBData<engine::Node> m_silverNode{this, "m_silverNode"};
    GenericCCBData<engine::Node> m_bronzeNode{this, "m_bronzeNode"};
    GenericCCBData<engine::Node> m_mainContent{this, "m_mainContent"};
    // Hidden when nothing has been won.
    GenericCCBData<engine::Node> m_expandedContent{this, "m_expandedContent"};
    // Which slot an item takes depends on what else was won; see showItems().
    GenericCCBData<engine::Node> m_weapon{this, "m_weapon"};
    GenericCCBData<engine::Node> m_shield{this, "m_shield"};
    GenericCCBData<engine::Node> m_singleItem{this, "m_singleItem"};
};
