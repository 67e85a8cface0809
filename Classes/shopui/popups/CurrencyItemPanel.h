#pragma once

#include "shopui/popups/CurrencyRow.h"

/// A pack at a fixed place in a not-enough popup. It may be filled again and again.
class CurrencyItemPanel : public CurrencyRow {
public:
    using Callback = std::function<void(const std::string& productId)>;

    static CurrencyItemPanel* create() { return engine::createObject<CurrencyItemPanel>(); }

    /// `layout` names what the pack holds: coins, gems, or the video. A pack that is not available has no price.
    virtual void setupPanel(const ProductInfo& info, const bool& available, const PaymentType& layout);
    void setButtonPressedCallback(const Callback& callback) { m_callback = callback; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    Callback m_callback;
    float m_amountY = 0;
    float m_hcBtnY = 0;
    float m_scBtnY = 0;
};
