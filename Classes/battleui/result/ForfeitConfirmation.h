#pragma once

#include "battle/BattleType.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"
#include "shop/ItemType.h"

#include <functional>
#include <optional>

class ZoneSessionData;

/// Asks before a zone or a tower floor is given up, and shows what would be lost with it.
class ForfeitConfirmation : public engine::Node, public GenericCCB {
public:
    static constexpr const char* TRANSITION_IN = "ForfeitConfirmation_transitionIn";
    static constexpr const char* TRANSITION_OUT = "ForfeitConfirmation_transitionOut";

    static ForfeitConfirmation* createCCB(engine::Node* owner);
    static ForfeitConfirmation* create() { return engine::createObject<ForfeitConfirmation>(); }
    /// Both fit a picture into the holder, and hide a holder that stays empty.
    static void attachSpriteByPath(engine::Node* holder, const std::string& path);
    static void attachSpriteByFrameName(engine::Node* holder, const std::string& frameName);

    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    void setProperties(Battle::Type type, const std::string& skinName);
    void start() {}
    /// It is told whether the player has cancelled.
    void setCallback(std::function<void(const bool&)> callback) { m_callback = std::move(callback); }
    void setEnabled(bool enabled) { getButtons().setEnabled(enabled); }
    ZVControlButton* getCancelButton() const { return m_cancelButton; }
    ZVControlButton* getExitButton() const { return m_exitButton; }

private:
    /// What is at stake beside the total. Only the first picture of each kind is shown.
    struct Stakes {
        std::optional<std::string> weaponTexture;
        std::optional<std::string> shieldTexture;
        std::optional<std::string> spellFrame;
        bool key = false;
        bool treasure = false;
    };

    static Stakes stakesOf(const ZoneSessionData& session);
    void showTower(const ZoneSessionData& session);
    void showZone(const ZoneSessionData& session);
    void showItems(const Stakes& stakes);
    void arrange(const Stakes& stakes);
    /// With the total staked alone, it sits on the small plate and the panel closes up under that.
    void showTotalAlone();

    GenericCCBData<ZVControlButton> m_cancelButton{this, "m_cancelButton"};
    GenericCCBData<ZVControlButton> m_exitButton{this, "m_exitButton"};
    GenericCCBData<engine::Label> m_coinLabel{this, "m_v0CoinLabelBM"};
    GenericCCBData<engine::Label> m_goldLabel{this, "m_v0GoldLabelBM"};
    GenericCCBData<engine::Label> m_silverLabel{this, "m_v0SilverLabelBM"};
    GenericCCBData<engine::Label> m_bronzeLabel{this, "m_v0BronzeLabelBM"};
    GenericCCBData<engine::Label> m_header{this, "m_header"};
    GenericCCBData<engine::Label> m_warning{this, "m_warning"};
    GenericCCBData<engine::Node> m_weaponSlot{this, "m_v1WeaponSlot"};
    GenericCCBData<engine::Node> m_weaponMagicSlot{this, "m_v1MagicSlot"};
    GenericCCBData<engine::Node> m_shieldSlot{this, "m_v2ShieldSlot"};
    GenericCCBData<engine::Node> m_shieldMagicSlot{this, "m_v2MagicSlot"};
    GenericCCBData<engine::Node> m_totalNode{this, "m_totalNode"};
    GenericCCBData<engine::Node> m_goldTreasureNode{this, "m_goldTreasureNode"};
    GenericCCBData<engine::Node> m_silverTreasureNode{this, "m_silverTreasureNode"};
    GenericCCBData<engine::Node> m_bronzeTreasureNode{this, "m_bronzeTreasureNode"};
    GenericCCBData<engine::Node> m_totalsArea{this, "m_variation0Node"};
    GenericCCBData<engine::Node> m_weaponArea{this, "m_variation1Node"};
    GenericCCBData<engine::Node> m_shieldArea{this, "m_variation2Node"};
    /// Where the totals go when no item is listed.
    GenericCCBData<engine::Node> m_wholeArea{this, "m_variation3Node"};
    GenericCCBData<engine::Sprite> m_icon{this, "m_icon"};
    /// The wide hollow for a zone's coins, treasure and items, and the small one for a floor's points.
    GenericCCBData<engine::Node> m_stakesWell{this, "stakesWell"};
    GenericCCBData<engine::Node> m_pointsWell{this, "pointsWell"};
    GenericCCBData<engine::Node> m_panel{this, "m_panel", OPTIONAL_MEMBER};
    GenericCCBData<engine::Node> m_buttonRow{this, "buttonRow", OPTIONAL_MEMBER};

    std::function<void(const bool&)> m_callback;
};
