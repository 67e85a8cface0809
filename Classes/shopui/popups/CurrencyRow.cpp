#include "shopui/popups/CurrencyRow.h"

#include "shell/util/Utils.h"

void CurrencyRow::showCurrency(bool gems) {
    m_hcIcon->setVisible(gems);
    m_hcBtnNode->setVisible(gems);
    m_scIcon->setVisible(!gems);
    m_scBtnNode->setVisible(!gems);
}

void CurrencyRow::showCoinLayout() {
    showCurrency(false);
}

void CurrencyRow::showGemLayout(bool video) {
    showCurrency(true);
    showVideoMarks(video);
}

void CurrencyRow::showVideoMarks(bool shown) {
    m_hcVideoPlayIcon->setVisible(shown);
    m_hcVideoPriceLabel->setVisible(shown);
}

void CurrencyRow::showCoinPackPrice(const ProductInfo& info) {
    m_scPriceLabel->setString(Utils::formatNumber(static_cast<int>(info.price)));
}

void CurrencyRow::showPack(const ProductInfo& info) {
    m_productId = info.productId;
    m_amountLabel->setString(Utils::formatNumber(info.amount));
    m_bannerNode->setVisible(!info.bannerText.empty());
    m_bannerLabel->setString(info.bannerText);
    m_upsellLabel->setVisible(!info.upsellText.empty());
    m_upsellLabel->setString(info.upsellText);
}
