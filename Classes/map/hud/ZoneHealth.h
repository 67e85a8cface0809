#pragma once

#include "data/StatChangeDelegate.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/popups/SharedUI.h"
#include "shell/scenes/GenericCCB.h"

/// The HUD's health gauge in a zone or a tower, with the refill-chip button.
class ZoneHealth : public engine::Node, public GenericCCB, public SharedUI, public StatChangeDelegate {
public:
    enum class WarningLevel { Red = 0, Yellow = 1 };

    /// START is where a part rests off the screen, END where it shows.
    static constexpr engine::Vec2 HEALTH_PANEL_START{0, -70};
    static constexpr engine::Vec2 HEALTH_PANEL_END{0, 0};
    static constexpr engine::Vec2 REFILL_CHIP_PANEL_START{150, 170};
    static constexpr engine::Vec2 REFILL_CHIP_PANEL_END{-10, 170};

    static ZoneHealth* create() { return engine::createObject<ZoneHealth>(); }
    static ZoneHealth* createCCB(engine::Node* unused = nullptr);
    ~ZoneHealth() override;
    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void refreshData();
    /// The badge alone: the count of chips held, or the "+" when none is.
    void refreshChipCount();
    void statChanged(Type type, int change) override;
    /// Offers a refill when health is low: once for each gauge, and only to a player in the first world.
    void showHealthWarning();
    void startWarning(WarningLevel level);
    void stopWarning();

    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void popupClosedCallback(const int& result);
    void purchaseClosedCallback(const bool& result);
    void setBtnEnabled(bool enabled);
    /// A blocked gauge is grey, and retracted as well with `movePanels`.
    virtual void setBlocked(bool blocked, bool movePanels);
    void hideRefillChip();
    engine::Sprite* getRefillChipIcon() const { return m_refillChipIcon; }

protected:
    /// Puts both parts of a gauge that has just been loaded off the screen.
    void retractPanels();
    void doOpen() override;
    void doClose() override;
    void doOpenCompleted() override;

    GenericCCBData<engine::Node> m_healthRootNode{this, "m_healthRootNode"};
    GenericCCBData<engine::Node> m_healthLabelNode{this, "m_healthLabelNode"};
    GenericCCBData<engine::Node> m_refillChipRootNode{this, "m_refillChipRootNode"};
    GenericCCBData<ZVControlButton> m_refillChipButton{this, "m_refillChipButton"};

private:
    void useFreeChip();
    void popNumbers();

    bool m_warningShown = false;
    engine::Handle<engine::Label> m_changeLabel;
    /// The fill's texture rectangle at full health.
    engine::Rect m_fillRect;

    GenericCCBData<engine::Label> m_healthCurrentLabel{this, "m_healthCurrentLabelBM"};
    GenericCCBData<engine::Label> m_healthTotalLabel{this, "m_healthTotalLabelBM"};
    GenericCCBData<engine::Sprite> m_healthFill{this, "m_healthFill"};
    GenericCCBData<engine::Sprite> m_hpMeterBase{this, "m_hpMeterBase"};
    GenericCCBData<engine::Sprite> m_hpMeterOverlay{this, "m_hpMeterOverlay"};
    GenericCCBData<engine::Sprite> m_refillChipIcon{this, "m_refillChipIcon"};
    GenericCCBData<engine::Sprite> m_refillPlusIcon{this, "m_refillPlusIcon"};
    GenericCCBData<engine::Sprite> m_refillChipOverlay{this, "m_refillChipOverlay"};
    GenericCCBData<engine::Label> m_refillChipLabel{this, "m_refillChipLabelBM"};
};
