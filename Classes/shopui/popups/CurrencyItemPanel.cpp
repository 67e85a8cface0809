/*
 * Fills a pack panel that stays in place while its product changes, and passes presses on to a
 * callback with the product's ID. The positions read at loading are the base for each later
 * layout.
 */
#include "shopui/popups/CurrencyItemPanel.h"

using namespace engine;

namespace {

constexpr float DROP = 10;
constexpr const char* NO_PRICE = "...";

} // namespace

void CurrencyItemPanel::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    getButtons().finalize();
    // Kept so that setupPanel() can count from the loaded positions; dropping from the current
    // ones would move the nodes further at each refill.
    m_amountY = m_amountNode->getPositionY();
    m_hcBtnY = m_hcBtnNode->getPositionY();
    m_scBtnY = m_scBtnNode->getPositionY();
}

void CurrencyItemPanel::setupPanel(const ProductInfo& info, const bool& available, const PaymentType& layout) {
    if (layout == PaymentType::softCurrency) {
        showCoinLayout();
        // showCoinLayout() leaves the video marks alone, so those of an earlier video pack are
        // hidden here.
        showVideoMarks(false);
    } else if (layout == PaymentType::hardCurrency || layout == PaymentType::video) {
        showGemLayout(layout == PaymentType::video);
    }
    showPack(info);

    m_hcPriceLabel->setVisible(layout != PaymentType::video);
    if (available) {
        m_hcPriceLabel->setString(info.priceText);
        showCoinPackPrice(info);
    } else {
        m_hcPriceLabel->setString(NO_PRICE);
        m_scPriceLabel->setString(NO_PRICE);
    }

    const float buttonDrop = info.upsellText.empty() ? 0 : DROP;
    // With a loaded height of 100, a banner puts the amount at 90, and a later pack without one
    // brings it back to 100.
    m_amountNode->setPositionY(m_amountY - (info.bannerText.empty() ? 0 : DROP));
    m_hcBtnNode->setPositionY(m_hcBtnY - buttonDrop);
    m_scBtnNode->setPositionY(m_scBtnY - buttonDrop);
    getButtons().setEnabled(available);
}

void CurrencyItemPanel::buttonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    // Copies, since a purchase may fill this panel anew.
    if (const Callback callback = m_callback) {
        callback(std::string(m_productId));
    }
}
