/*
 * Fills one row of the currency list from a product and passes a tap on, with the row's product id
 * and position id, while the row is active and a callback is set. Enabled and active are separate
 * states. The first sets how the buttons stand, the second whether they take touches, so a row can
 * be deaf during a drag without looking disabled.
 */
#include "shopui/popups/CurrencyScrollNode.h"

#include "shell/util/Utils.h"
#include "shopui/popups/VideoOffer.h"

using namespace engine;

namespace {

void makeRoomAbove(Node* node) {
    constexpr float DROP = 14;
    // Subtracts from the present position, so shifts add up: a node at y 100 goes to 86, and a
    // second call would take it to 72.
    node->setPositionY(node->getPositionY() - DROP);
}

} // namespace

void CurrencyScrollNode::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    for (ZVControlButton* button : getButtons()) {
        button->finalize();
        // A drag that starts on a button must still reach the scroll view.
        button->setSwallowsTouches(false);
    }
    Utils::recursiveSetCascadeOpacity(this, true);
}

void CurrencyScrollNode::setData(const ProductInfo& info, const ProductType& type) {
    if (type == ProductType::softCurrency) {
        showCoinLayout();
        showCoinPackPrice(info);
    } else if (type == ProductType::hardCurrency) {
        const bool video = info.productId == VideoOffer::PRODUCT_ID;
        showGemLayout(video);
        // A video has no price, so its label is hidden.
        m_hcPriceLabel->setVisible(!video);
        m_hcPriceLabel->setString(info.priceText);
    }
    showPack(info);
    if (!info.bannerText.empty()) {
        makeRoomAbove(m_amountNode);
    }
    if (!info.upsellText.empty()) {
        makeRoomAbove(m_hcBtnNode);
        makeRoomAbove(m_scBtnNode);
    }
}

void CurrencyScrollNode::setEnabled(const bool& enabled) {
    if (enabled != m_enabled) {
        m_enabled = enabled;
        getButtons().setEnabled(enabled);
    }
}

void CurrencyScrollNode::setActive(const bool& active) {
    if (active == m_active) {
        return;
    }
    m_active = active;
    if (active) {
        // Activating a row also enables it, even after setEnabled(false).
        setEnabled(true);
    } else if (m_enabled) {
        // Takes the pressed look off the button under the finger.
        getButtons().setEnabled(true);
    }
    getButtons().setIgnoringTouches(!active);
}

void CurrencyScrollNode::buttonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    if (m_active && m_callback) {
        m_callback(m_productId, m_positionId);
    }
}
