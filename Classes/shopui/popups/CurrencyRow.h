#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"
#include "shop/ProductInfo.h"

/// One gem or coin pack with its price button, as the currency list and the not-enough popups show it.
/// The "hc" members belong to a gem pack and the "sc" members to a coin pack.
class CurrencyRow : public engine::Node, public GenericCCB {
public:
    const std::string& getProductId() const { return m_productId; }
    /// The heap of coins or gems that goes with the pack's place among the paid packs of its kind, from the smallest
    /// (0) up. Among gems the free pack of a video has the smallest heap of all, so that the same pack shows the same
    /// heap in every list, with or without a video on offer.
    void showHeap(std::size_t paidRank, bool gems, bool video = false);

protected:
    void showCoinLayout();
    void showGemLayout(bool video);
    void showVideoMarks(bool shown);
    void showCoinPackPrice(const ProductInfo& info);
    /// The amount, the banner and the upsell text; the nodes that make room for the last two are the caller's to move.
    void showPack(const ProductInfo& info);

    std::string m_productId;

    GenericCCBData<ZVControlButton> m_hcBtn{this, "hcBtn"};
    GenericCCBData<ZVControlButton> m_scBtn{this, "scBtn"};
    GenericCCBData<engine::Node> m_amountNode{this, "amountNode"};
    GenericCCBData<engine::Node> m_hcBtnNode{this, "hcBtnNode"};
    GenericCCBData<engine::Node> m_scBtnNode{this, "scBtnNode"};
    GenericCCBData<engine::Label> m_hcPriceLabel{this, "hcPriceLabel"};
    GenericCCBData<engine::Label> m_scPriceLabel{this, "scPriceLabel"};

private:
    void showCurrency(bool gems);

    GenericCCBData<engine::Node> m_bannerNode{this, "bannerNode"};
    GenericCCBData<engine::Label> m_bannerLabel{this, "bannerLabel"};
    GenericCCBData<engine::Sprite> m_hcIcon{this, "hcIcon"};
    GenericCCBData<engine::Sprite> m_scIcon{this, "scIcon"};
    GenericCCBData<engine::Label> m_amountLabel{this, "amountLabel"};
    GenericCCBData<engine::Label> m_upsellLabel{this, "upsellLabel"};
    GenericCCBData<engine::Sprite> m_hcVideoPlayIcon{this, "hcVideoPlayIcon"};
    GenericCCBData<engine::Label> m_hcVideoPriceLabel{this, "hcVideoPriceLabel"};
};
