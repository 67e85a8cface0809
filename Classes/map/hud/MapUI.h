#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/ZVLayerType.h"
#include "shell/popups/NotificationBubble.h"
#include "shell/popups/Popup.h"
#include "shell/popups/SharedUI.h"
#include "shell/scenes/GenericCCB.h"

/// The top bar of the map screens: energy or the shop button, and a side panel of buttons with badges.
class MapUI : public engine::Node, public GenericCCB, public SharedUI {
public:
    /// START is where a panel rests off the screen, END where it shows.
    static constexpr engine::Vec2 ENERGY_PANEL_START{0, 150};
    static constexpr engine::Vec2 ENERGY_PANEL_END{0, 0};
    static constexpr engine::Vec2 INFO_PANEL_START{-150, -170};
    static constexpr engine::Vec2 INFO_PANEL_END{0, -170};
    static constexpr engine::Vec2 SHOP_PANEL_START{0, 150};
    static constexpr engine::Vec2 SHOP_PANEL_END{0, 0};

    static MapUI* create() { return engine::createObject<MapUI>(); }
    static MapUI* createCCB(engine::Node* unused = nullptr);
    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Display and badges

    void updateDisplay(ZVLayerType type, bool refreshBadges);
    void updateEnergyTime();
    void updateEnergyIcon();
    void hideEnergyNode();
    void updateRefreshTime();
    void requestUpdate();
    void updateBadges();
    void updateBadgesFromResponse(int messageCount);
    void updateBonusCardBadge();
    void checkStoredBonusCardData();
    void updateTreasureTotal();
    void updateMessageCounterWithLocalChange(int delta);
    /// True when the badges are up to date and the callback has run; otherwise it runs at their next refresh.
    bool checkForUpdates(std::function<void()> callback);
    void clearFlags();

    // Input

    void setBtnEnabled(bool enabled);
    void updateSidebarButtons(bool enabled);
    /// A blocked bar is retracted and grey. Its energy panel stays unless `moveEnergy` is set.
    void setBlocked(bool blocked, bool moveEnergy);
    /// Ends the block at once, and leaves the bar retracted.
    void closeIfBlocked();
    void setShopBtnToTutorialMode(bool locked);
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void popupClosedCallback(const int& result);
    void bonusCardPopupClosed(const int& result);
    void alertClosed(const int& result);

    // Places

    /// The node with a key such as "treasure" or "energyIconAnchor", or null.
    engine::Node* getNodeAnchor(const std::string& key) const;
    engine::Node* getEnergyIconAnchor() const { return m_energyIconNode; }
    NotificationBubble* getTreasureBubble() const { return m_treasureBubble; }
    /// The button's bottom left corner in the world.
    engine::Vec2 getShopBtnPos() const;
    engine::Size getShopBtnSize() const;

protected:
    void doOpen() override;
    void doClose() override;
    void doOpenCompleted() override;
    void doCloseCompleted() override;

private:
    void updateShopBadge();
    void showEnergyGlow();
    void showPopup(Popup::Type type, void (MapUI::*closed)(const int&) = &MapUI::popupClosedCallback);
    void energyPressed();
    void shopPressed();

    ZVLayerType m_layerType = ZVLayerType::WorldMap;
    bool m_blocked = false;
    bool m_bonusCardDataMerged = false;
    int m_lastEnergyCount = 0;
    bool m_infiniteEnergy = false;
    bool m_updatesReceived = false;
    std::function<void()> m_pendingUpdateCallback;
    engine::Handle<engine::Action> m_energyTimerAction;
    engine::Handle<engine::Action> m_refreshAction;

    GenericCCBData<engine::Node> m_energyNode{this, "m_energyNode"};
    GenericCCBData<engine::Node> m_infiniteEnergyNode{this, "m_infiniteEnergyNode"};
    GenericCCBData<engine::Node> m_infoPanelNode{this, "m_infoPanelNode"};
    GenericCCBData<engine::Node> m_shopPanelNode{this, "m_shopPanelNode"};
    GenericCCBData<engine::Node> m_treasureNode{this, "m_treasureNode"};
    GenericCCBData<engine::Node> m_messageNode{this, "m_messageNode"};
    GenericCCBData<engine::Node> m_bonusCardNode{this, "m_bonusCardNode"};
    GenericCCBData<engine::Node> m_energyLabelNode{this, "m_energyLabelNode"};
    GenericCCBData<engine::Node> m_shopTitleNode{this, "m_shopTitleNode"};
    GenericCCBData<engine::Node> m_lockedIconAnchor{this, "m_lockedIconAnchor"};
    GenericCCBData<engine::Node> m_energyIconNode{this, "m_energyIconNode"};
    GenericCCBData<engine::Node> m_infoGroupNode{this, "m_infoGroupNode"};

    GenericCCBData<ZVControlButton> m_addEnergyButton{this, "m_addEnergyButton"};
    GenericCCBData<ZVControlButton> m_treasureButton{this, "m_treasureButton"};
    GenericCCBData<ZVControlButton> m_messageButton{this, "m_messageButton"};
    GenericCCBData<ZVControlButton> m_bonusCardButton{this, "m_bonusCardButton"};
    GenericCCBData<ZVControlButton> m_settingsButton{this, "m_settingsButton"};
    GenericCCBData<ZVControlButton> m_shopButton{this, "m_shopButton"};
    GenericCCBData<ZVControlButton> m_backButton{this, "m_backButton"};

    GenericCCBData<engine::Label> m_energyCountLabel{this, "m_energyCountLabelBM"};
    GenericCCBData<engine::Label> m_energyTimeLabel{this, "m_energyTimeLabelBM"};
    GenericCCBData<engine::Label> m_shopLabel{this, "m_shopLabelBM"};
    /// The badges show these three counts, so a scene need not have the labels.
    GenericCCBData<engine::Label> m_treasureCountLabel{this, "m_treasureCountLabelBM", OPTIONAL_MEMBER};
    GenericCCBData<engine::Label> m_messageCountLabel{this, "m_messageCountLabelBM", OPTIONAL_MEMBER};
    GenericCCBData<engine::Label> m_bonusCardCountLabel{this, "m_bonusCardCountLabelBM", OPTIONAL_MEMBER};

    GenericCCBData<NotificationBubble> m_treasureBubble{this, "m_treasureBubble"};
    GenericCCBData<NotificationBubble> m_messageBubble{this, "m_messageBubble"};
    GenericCCBData<NotificationBubble> m_bonusCardBubble{this, "m_bonusCardBubble"};
    GenericCCBData<NotificationBubble> m_settingsBubble{this, "m_settingsBubble"};
    GenericCCBData<NotificationBubble> m_shopBubble{this, "m_shopBubble"};

    GenericCCBData<engine::Sprite> m_longSidebar{this, "m_longSidebar"};
    GenericCCBData<engine::Sprite> m_shortSidebar{this, "m_shortSidebar"};
};
