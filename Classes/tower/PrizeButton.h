#pragma once

#include "engine/scene/Sprite.h"
#include "shell/scenes/GenericCCB.h"
#include "tower/TowerData.h"

/// Shows one entry of a loot table. A tap tells more of its spells or gear.
class PrizeButton : public engine::Node, public GenericCCB {
public:
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    void initPrizeButton(const PrizeData& prize);
    /// Marks the prize as claimed.
    void lockUnique() { showClaimed(true); }
    bool getLocked() const { return m_locked; }
    /// Changes nothing on screen.
    void setLocked(bool locked) { m_locked = locked; }
    /// What the information popup is given; empty for coins and gems.
    const std::string& getInfoText() const { return m_infoText; }

private:
    static void getPrizeImage(const DailyBonusItemInfo& item, engine::Node* target);
    void clearItemImages();
    void addInformation(const DailyBonusItemInfo& item);
    void showBase(const PrizeData& prize);
    void showClaimed(bool claimed);

    bool m_locked = false;
    DailyBonusItemType m_infoKind = DailyBonusItemType::Unknown;
    std::string m_infoText;

    GenericCCBData<engine::Sprite> m_divider{this, "divider"};
    GenericCCBData<engine::Node> m_topNode{this, "top_node"};
    GenericCCBData<engine::Node> m_bottomNode{this, "bottom_node"};
    GenericCCBData<engine::Node> m_bigNode{this, "big_node"};
    GenericCCBData<engine::Node> m_claimedNode{this, "claimed_node"};
    GenericCCBData<engine::Node> m_buttonNode{this, "button_node"};
    GenericCCBData<ZVControlButton> m_button{this, "button"};
};
