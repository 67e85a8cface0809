#pragma once

#include "shopui/popups/CurrencyRow.h"

/// A row of the currency popup's list.
class CurrencyScrollNode : public CurrencyRow {
public:
    using Callback = std::function<void(const std::string& productId, const int& positionId)>;

    static CurrencyScrollNode* create() { return engine::createObject<CurrencyScrollNode>(); }

    /// Call it once: a banner and an upsell text move nodes from where they stand.
    void setData(const ProductInfo& info, const ProductType& type);
    void setCallback(const Callback& callback) { m_callback = callback; }
    void setEnabled(const bool& enabled);
    /// An inactive row keeps its look and ignores touches.
    void setActive(const bool& active);
    virtual int getPositionID() const { return m_positionId; }
    virtual void setPositionID(int id) { m_positionId = id; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    Callback m_callback;
    int m_positionId = 0;
    bool m_enabled = false;
    bool m_active = false;
};
