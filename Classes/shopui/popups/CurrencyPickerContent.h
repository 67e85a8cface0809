#pragma once

#include "shopui/popups/CurrencyScrollNode.h"

#include <vector>

/// The rows of the currency popup, one below the other.
class CurrencyPickerContent : public engine::Node, public PopupCallable {
public:
    static CurrencyPickerContent* create() { return engine::createObject<CurrencyPickerContent>(); }
    bool init() override;

    /// Lists the gem or the coin packs. For gems it blocks while the server is asked about the video.
    void addItems(ProductType type);
    void setAdjustedSize(const engine::Size& size, const bool& fitToHeight, const bool& inScrollView);
    bool updateContentPositions();
    void cleanupContent();
    const std::vector<engine::Handle<CurrencyScrollNode>>& getRows() const { return m_rows; }
    /// Leaves this much more room between the rows; before they are laid out.
    void spreadRows(float gap);

    void setItemSelectedCallback(const CurrencyScrollNode::Callback& callback) { m_itemSelectedCallback = callback; }
    void itemSelectedFromItemNode(const std::string& productId, const int& positionId);
    void callVideoAD();

private:
    std::vector<ProductInfo> listProducts() const;
    void addRow(const ProductInfo& product, int positionId);

    CurrencyScrollNode::Callback m_itemSelectedCallback;
    ProductType m_productType = ProductType::hardCurrency;
    engine::Size m_itemSize;
    engine::Size m_adjustedSize{620, 876};
    std::vector<engine::Handle<CurrencyScrollNode>> m_rows;
    float m_spacing = 0;
    bool m_fitToHeight = false;
    bool m_inScrollView = false;
};
