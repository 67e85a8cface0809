/*
 * Works out which packs to offer a player who cannot pay a price, and follows up on what they buy.
 * Subclasses supply the price, the payment test and the purchase itself. showAmounts stores the
 * shortfall that fillPanels later uses, so the texts must be shown before the panels are filled.
 * After each successful purchase the sum is done again, and the popup finishes or offers new
 * packs.
 */
#include "shopui/popups/ShortfallPopup.h"

#include "shell/util/Utils.h"

using namespace engine;

// Takes the list by value, so removing packs leaves the caller's list alone. The order is kept,
// not sorted. For packs of 100, 500, 1000, 2500 and 5000 and a count of 3, a shortfall of 300
// gives 500, 1000 and 2500; a shortfall of 3000 gives 1000, 2500 and 5000, as the last three are
// always accepted.
std::vector<ProductInfo> ShortfallPopup::choosePacks(std::vector<ProductInfo> packs, long shortfall,
                                                     std::size_t count) {
    std::erase_if(packs, [](const ProductInfo& pack) { return !pack.purchasable; });
    std::vector<ProductInfo> chosen;
    for (std::size_t index = 0; index < packs.size() && chosen.size() < count; ++index) {
        const bool amongTheLast = packs.size() - index <= count;
        if (packs[index].amount >= shortfall || amongTheLast) {
            chosen.push_back(packs[index]);
        }
    }
    return chosen;
}

// Packs not for sale are skipped in the count: third in the list behind one such pack gives rank
// 1. A pack that is not found gets the number of all packs for sale.
std::size_t ShortfallPopup::rankInList(const std::vector<ProductInfo>& packs, const ProductInfo& pack) {
    std::size_t rank = 0;
    for (const ProductInfo& other : packs) {
        if (other.productId == pack.productId) {
            break;
        }
        rank += other.purchasable ? 1 : 0;
    }
    return rank;
}

bool ShortfallPopup::init() {
    addSelector("closeBtnPressed", &ShortfallPopup::closeBtnPressed);
    addSelector("addHCBtnPressed", &ShortfallPopup::addHCBtnPressed);
    return PopupBase::init();
}

void ShortfallPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_closeBtn->enableExitOnBackButton();
    getButtons().finalize();
}

void ShortfallPopup::showTexts() {
    m_headerLabel->setString(ZVApp::stringForKey("insufficient_header"));
    m_itemPriceLabel->setString(ZVApp::stringForKey("item_price"));
    m_youNeedLabel->setString(ZVApp::stringForKey("you_need"));
    m_currencyPriceLabel->setString(Utils::formatNumber(getPrice()));
    showAmounts();
}

bool ShortfallPopup::showAmounts() {
    long held = 0;
    const bool covered = canPay(getPrice(), &m_shortfall, &held);
    m_currencyNeedLabel->setString(Utils::formatNumber(static_cast<int>(m_shortfall)));
    m_currencyHaveLabel->setString(Utils::formatNumber(static_cast<int>(held)));
    return covered;
}

void ShortfallPopup::fillPanels(const std::vector<ProductInfo>& packs, std::size_t count, bool available,
                                PaymentType layout) {
    // The count must not exceed the number of panels, which are indexed without a check.
    const std::vector<ProductInfo> chosen = choosePacks(packs, m_shortfall, count);
    for (std::size_t index = 0; index < count; ++index) {
        CurrencyItemPanel* panel = m_panels[index];
        panel->setVisible(index < chosen.size());
        if (index < chosen.size()) {
            panel->setupPanel(chosen[index], available, layout);
            // The rank comes from the full list, not from the chosen packs, so a pack keeps its
            // heap whichever panel it lands in.
            panel->showHeap(rankInList(packs, chosen[index]), layout == PaymentType::hardCurrency);
            panel->setButtonPressedCallback(guarded(this, &ShortfallPopup::panelButtonPressed));
        }
    }
}

void ShortfallPopup::panelButtonPressed(const std::string& productId) {
    if (!isFinished()) {
        // Stored first because buySelectedPack takes no argument.
        m_selectedProductId = productId;
        buySelectedPack();
    }
}

void ShortfallPopup::purchaseDone(const bool& success) {
    if (!success) {
        return;
    }
    // A pack may be too small: with 800 missing, buying 500 leaves 300, and the panels are chosen
    // anew for that.
    if (showAmounts()) {
        finish(COVERED);
    } else {
        setAvailableCurrencyItems();
    }
}

void ShortfallPopup::closeBtnPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    playSound("se_menu_collapse");
    finish(Popup::NO_CHOICE);
}

void ShortfallPopup::addHCBtnPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    addGems(guarded(this, &ShortfallPopup::recheckPurchasableProductsCompleted));
}
