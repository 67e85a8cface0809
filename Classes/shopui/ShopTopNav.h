/*
 * Declares the shop's top bar, which its owner drives through a callback, setEnabled() and
 * toggleBackBtn(), and asks where its close and back buttons lie.
 */
#pragma once

#include "data/StatChangeDelegate.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

enum class ShopTopNavBtnType { AddGems = 0, AddCoins = 1, Close = 2, Back = 3 };

/// The shop's top bar: the gem and coin counts and four buttons. A press disables the bar and is only reported.
class ShopTopNav : public engine::Node, public GenericCCB, public StatChangeDelegate {
public:
    using Callback = std::function<void(const ShopTopNavBtnType&)>;

    ~ShopTopNav() override;
    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void statChanged(Type type, int change) override;

    void setButtonPressedCallback(const Callback& callback) { m_buttonPressedCallback = callback; }
    // The back button obeys true only while it is shown.
    void setEnabled(bool enabled);
    // Asking for the state that already holds does nothing; otherwise the button takes its new
    // enabled state once the fade is over.
    void toggleBackBtn(bool show);
    void doHcAddedParticle();

    void updatePlayerCurrencyDisplay();
    /// These show another amount than the player's until the next update.
    void showGems(int amount);
    void showCoins(int amount);

    ZVControlButton* getCloseButton() const { return m_closeBtn; }
    // Reads the button's position as one in the bar's own space and converts it to world space.
    engine::Vec2 getShopCloseBtnPos() const { return convertToWorldSpace(m_closeBtn->getPosition()); }
    // Holds the button's own scale but not that of the bar or its parents, unlike the position
    // above, which is in world space.
    engine::Size getShopCloseBtnSize() const { return m_closeBtn->getBoundingBox().size; }
    engine::Vec2 getBackBtnPos() const { return convertToWorldSpace(m_backBtn->getPosition()); }
    engine::Size getBackBtnSize() const { return m_backBtn->getBoundingBox().size; }

private:
    void backBtnAnimDone();

    Callback m_buttonPressedCallback;
    // Holds only until onNodeLoaded() sets it from the shop's modes.
    bool m_backShown = true;

    GenericCCBData<ZVControlButton> m_addHcBtn{this, "addHcBtn"};
    GenericCCBData<ZVControlButton> m_addScBtn{this, "addScBtn"};
    GenericCCBData<ZVControlButton> m_closeBtn{this, "closeBtn"};
    GenericCCBData<ZVControlButton> m_backBtn{this, "backBtn"};
    GenericCCBData<engine::Label> m_hcAmountLabel{this, "hcAmountLable"};
    GenericCCBData<engine::Label> m_scAmountLabel{this, "scAmountLable"};
    GenericCCBData<engine::Sprite> m_hcContainer{this, "hcContainer"};
};
