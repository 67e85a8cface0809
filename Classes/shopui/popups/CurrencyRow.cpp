/*
 * Holds the display steps that the list rows and the popup panels share. A layout call chooses
 * between the gem and the coin nodes, showPack() fills in the texts, and showHeap() picks the
 * picture.
 */
#include "shopui/popups/CurrencyRow.h"

#include "engine/Engine.h"
#include "shell/util/Utils.h"

#include <algorithm>

namespace {

constexpr std::size_t HEAPS = 6;

} // namespace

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
    // The price is cut to a whole number before formatting.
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

void CurrencyRow::showHeap(std::size_t paidRank, bool gems, bool video) {
    // Gem packs move up one place to leave the smallest heap to the video. The first paid gem pack
    // thus gets "pack_gems_2.png", the first coin pack "pack_coins_1.png", and ranks past the last
    // heap share number 6.
    const std::size_t rank = video ? 0 : paidRank + (gems ? 1 : 0);
    const std::string frame =
        std::string(gems ? "pack_gems_" : "pack_coins_") + std::to_string(std::min(rank, HEAPS - 1) + 1) + ".png";
    // If the frame is not found, the icon keeps its present picture.
    if (engine::SpriteFrame* heap = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) {
        (gems ? m_hcIcon : m_scIcon)->setSpriteFrame(heap);
    }
}
