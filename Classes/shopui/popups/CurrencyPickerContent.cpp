/*
 * Builds the rows of the currency list and lays them out from top to bottom. addItems() replaces
 * the rows with those of one product type; spreadRows() may then enlarge them, and
 * updateContentPositions() places them and sets the content size. Presses on paid packs go to the
 * selection callback, while the video row starts the video offer.
 */
#include "shopui/popups/CurrencyPickerContent.h"

#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shop/ShopManager.h"
#include "shopui/popups/VideoOffer.h"

#include <algorithm>
#include <iostream>

using namespace engine;

namespace {

constexpr const char* VIDEO_OFFER = "GET_GEMS";
constexpr float FITTED_MARGINS = 115;
constexpr float TOP_MARGIN = 15;
constexpr float ROW_OFFSET_X = -4;

} // namespace

bool CurrencyPickerContent::init() {
    ZVApp::layerManager()->resynchronizeCallable(this);
    return Node::init();
}

std::vector<ProductInfo> CurrencyPickerContent::listProducts() const {
    if (m_productType == ProductType::softCurrency) {
        return ZVApp::getShopManager()->getScList();
    }
    if (m_productType != ProductType::hardCurrency) {
        std::cout << "ERROR >> Item type is not correct for this content picker.\n";
        return {};
    }
    std::vector<ProductInfo> products = ZVApp::getShopManager()->getHcList();
    if (VideoOffer::refreshEligibility(VIDEO_OFFER)) {
        // The free video pack goes in front of the paid ones, and so takes position 0.
        products.insert(products.begin(), VideoOffer::product());
    }
    return products;
}

void CurrencyPickerContent::addItems(ProductType type) {
    cleanupContent();
    m_productType = type;
    int positionId = 0;
    for (const ProductInfo& product : listProducts()) {
        if (product.purchasable) {
            addRow(product, positionId);
        }
        // Counts skipped products too, so the ID is the place in the product list and not among
        // the rows: if the second of three is not purchasable, the rows get 0 and 2.
        ++positionId;
    }
}

void CurrencyPickerContent::addRow(const ProductInfo& product, int positionId) {
    auto* row = loadScene<CurrencyScrollNode>("CurrencyScrollNode.ccbi");
    if (!row) {
        return;
    }
    row->setData(product, m_productType);
    const bool video = product.productId == VideoOffer::PRODUCT_ID;
    // Counted before this row joins m_rows, and without the video row, so the first paid pack has
    // rank 0 whether or not a video precedes it.
    const auto paidBefore = std::ranges::count_if(m_rows, [](const engine::Handle<CurrencyScrollNode>& other) {
        return other->getProductId() != VideoOffer::PRODUCT_ID;
    });
    row->showHeap(static_cast<std::size_t>(paidBefore), m_productType == ProductType::hardCurrency, video);
    if (video) {
        row->setCallback(guarded(this, [this](const std::string&, int) { callVideoAD(); }));
    } else {
        row->setCallback(guarded(this, &CurrencyPickerContent::itemSelectedFromItemNode));
    }
    // Anchored at its top centre, which is the point updateContentPositions() places.
    row->setAnchorPoint({0.5f, 1});
    row->setPositionID(positionId);
    row->setActive(true);
    m_rows.emplace_back(row);
    addChild(row);
    if (m_itemSize == Size::ZERO) {
        m_itemSize = row->getContentSize();
    }
}

void CurrencyPickerContent::setAdjustedSize(const Size& size, const bool& fitToHeight, const bool& inScrollView) {
    m_adjustedSize = size;
    m_fitToHeight = fitToHeight;
    m_inScrollView = inScrollView;
}

bool CurrencyPickerContent::updateContentPositions() {
    const auto count = static_cast<float>(m_rows.size());
    m_spacing = 0;
    // A single row has no gap to fill, and would make the divisor zero. For three rows of 100 in a
    // height of 715, the spacing is (715 - 300 - 115) / 2 = 150.
    if (m_fitToHeight && m_rows.size() > 1) {
        const float rowsHeight = m_rows.front()->getContentSize().height * count;
        m_spacing = (m_adjustedSize.height - rowsHeight - FITTED_MARGINS) / (count - 1);
    }
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        const float pitch = m_rows[index]->getContentSize().height + m_spacing;
        // In a scroll view the rows are stacked up from 0, so that the last one ends at the
        // content's lower edge. Three rows of 100 without spacing have their tops at 300, 200 and
        // 100, in a content 300 high.
        const float top = m_inScrollView ? pitch * count - m_spacing : m_adjustedSize.height - TOP_MARGIN;
        m_rows[index]->setPosition(m_adjustedSize.width / 2 + ROW_OFFSET_X, top - static_cast<float>(index) * pitch);
    }
    const float below = std::max(count - 1, 0.0f) * (m_itemSize.height + m_spacing);
    setContentSize({m_adjustedSize.width, m_itemSize.height + below});
    return true;
}

void CurrencyPickerContent::spreadRows(float gap) {
    for (CurrencyScrollNode* row : m_rows) {
        row->setContentSize(row->getContentSize() + Size(0, gap));
        for (Node* part : row->getChildren()) {
            // Half the gap keeps the parts centred in the taller row: for a gap of 20, a row of
            // 100 becomes 120 and its parts rise by 10.
            part->setPositionY(part->getPositionY() + gap / 2);
        }
    }
    // The content height is worked out from m_itemSize, so it has to grow along with the rows.
    m_itemSize.height += gap;
}

void CurrencyPickerContent::cleanupContent() {
    removeAllChildren();
    m_rows.clear();
}

void CurrencyPickerContent::itemSelectedFromItemNode(const std::string& productId, const int& positionId) {
    if (m_itemSelectedCallback) {
        m_itemSelectedCallback(productId, positionId);
    }
}

void CurrencyPickerContent::callVideoAD() {
    VideoOffer::show(this, VIDEO_OFFER);
}
