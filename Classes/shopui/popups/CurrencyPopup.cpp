/*
 * Runs the full-screen popup that sells gem packs or coin packs, according to m_currencyType.
 * Loading measures the space below the top bar; setupPopup() then builds the scrolling list and,
 * from its final layout, the header and the hoard. A chosen pack goes to the shop's purchase flow,
 * directly for coins and after a short delay for gems. Both paths end in purchaseDone(), which
 * refreshes the balances and usually closes the popup.
 */
#include "shopui/popups/CurrencyPopup.h"

#include "data/PlayerData.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"
#include "shopui/popups/CurrencyPickerContent.h"
#include "shopui/popups/CurrencyScrollView.h"

#include <algorithm>

using namespace engine;

namespace {

// The type is set before the popup is handed out, since setupPopup() reads it to choose the
// products and the header. A failed load is passed on as null.
CurrencyPopup* createSelling(ProductType type) {
    CurrencyPopup* popup = CurrencyPopup::createCCB();
    if (popup) {
        popup->setCurrencyType(type);
    }
    return popup;
}

// Constructing these two objects registers the factories, so they matter although nothing else
// here refers to them.
const PopupRegistration gemPacks(Popup::Type::BuyGems, [] { return createSelling(ProductType::hardCurrency); });
const PopupRegistration coinPacks(Popup::Type::BuyCoins, [] { return createSelling(ProductType::softCurrency); });

constexpr float LIST_MARGINS = 12;
constexpr float COIN_BANNER_HEIGHT = 60;
constexpr float COIN_BANNER_GAP = 5;
// The least room below the last row that shows the hoard along the screen's foot; its top may lie behind that row.
constexpr float HOARD_ROOM = 40;
// The hoard's pile, without the glow over it, is this high as drawn. It grows or shrinks to reach up to the last
// row, so that no bare band parts them, but only so far that its pieces stay near the size of the packs' own.
constexpr float HOARD_PILE_HEIGHT = 100;
constexpr float HOARD_LEAST_SCALE = 1;
constexpr float HOARD_GROWTH_LIMIT = 1.8f;
// On a tall screen the rows part by up to this much, where the hoard could not fill the room below them.
constexpr float HOARD_ROOM_AT_REST = 180;
constexpr float MOST_ROW_GAP = 32;

// The top bar while it shows both balances.
const Vec2 ADD_GEMS_POSITION(165.5f, 25);
constexpr float GEM_CONTAINER_X = 183;
constexpr float GEM_LABEL_X = 197;
constexpr float COIN_CONTAINER_X = 407;
constexpr float COIN_LABEL_X = 433;

} // namespace

bool CurrencyPopup::init() {
    m_type = Popup::Type::BuyGems;
    addSelector("closeBtnPressed", &CurrencyPopup::closeBtnPressed);
    addSelector("addHCBtnPressed", &CurrencyPopup::addHCBtnPressed);
    return PopupBase::init();
}

float CurrencyPopup::heightBelowTopBar() const {
    return ZVApp::screenSize().height - m_topNavNode->getContentSize().height;
}

void CurrencyPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    playSound("se_menu_expand");
    m_closeBtn->enableExitOnBackButton();
    getButtons().finalize();
    // This height suits the gem list; setupPopup() shortens it for coins. The bound nodes are
    // needed for measuring, so this can't be done in init().
    m_listSize = Size(m_contentAnchor->getBoundingBox().size.width, heightBelowTopBar() - LIST_MARGINS);
    // Stretches the background over the space below the top bar: 1000 of space over a picture 800
    // high gives a scale of 1.25.
    m_popupBg->setScaleY(heightBelowTopBar() / m_popupBg->getContentSize().height);
}

bool CurrencyPopup::setupPopup() {
    // Lets the popup be set up again without leaving the earlier list behind.
    cleanupContent();
    if (sellsCoins()) {
        // Worked out from the full height and not from the current one, so a second setup does not
        // shorten the list again. With 900 below the bar, the coin list gets 900 - 12 - 60 - 5 =
        // 823.
        m_listSize.height = heightBelowTopBar() - LIST_MARGINS - COIN_BANNER_HEIGHT - COIN_BANNER_GAP;
    }
    // Comes before setupHeader(), because showHoard() measures the room below the last row.
    buildList();
    setupHeader();
    Utils::recursiveSetCascadeOpacity(m_holder, true);
    return true;
}

void CurrencyPopup::buildList() {
    m_content = CurrencyPickerContent::create();
    m_content->setAdjustedSize(m_listSize, false, true);
    m_content->setItemSelectedCallback(guarded(this, &CurrencyPopup::itemSelectedFromScrollContent));
    // The rows must be laid out before the scroll view is set up, as the starting offset below
    // depends on the content's height.
    setItemScrollViewData();

    m_scrollView = CurrencyScrollView::create(m_listSize, m_content);
    m_scrollView->setContainer(m_content);
    m_scrollView->setPosition(0, sellsCoins() ? -COIN_BANNER_HEIGHT : 0);
    m_scrollView->setDirection(ScrollView::Direction::Vertical);
    m_scrollView->setBounceable(false);
    m_scrollView->updateInset();
    // Starts the list at its top: a content of 1000 in a view of 800 is offset by -200, and one of
    // 600 by 200.
    m_scrollView->setContentOffset({0, m_listSize.height - m_content->getContentSize().height});

    m_holder = Node::create();
    m_holder->setPosition(m_contentAnchor->getPosition());
    m_holder->setAnchorPoint({0.5f, 1});
    m_holder->setContentSize(m_listSize);
    m_holder->addChild(m_scrollView);
    addChild(m_holder);
}

void CurrencyPopup::setItemScrollViewData() {
    m_content->addItems(m_currencyType);
    if (const auto rows = static_cast<float>(m_content->getRows().size()); rows > 0) {
        const float room = m_listSize.height - rows * m_content->getRows().front()->getContentSize().height;
        // Room beyond what the hoard can fill is shared among the rows. In a list of 1000, five
        // rows of 140 leave 300, so each grows by (300 - 180) / 5 = 24. Rows that overflow the
        // list give a negative value, which becomes 0.
        m_content->spreadRows(std::clamp((room - HOARD_ROOM_AT_REST) / rows, 0.0f, MOST_ROW_GAP));
    }
    m_content->updateContentPositions();
}

void CurrencyPopup::cleanupContent() {
    // buildList() sets the three pointers together, so a null m_content means there is no list to
    // remove.
    if (!m_content) {
        return;
    }
    m_content->cleanupContent();
    // The member is cleared before the node is removed, so it can't be left pointing at a node
    // that its removal destroys.
    std::exchange(m_content, nullptr)->removeFromParent();
    std::exchange(m_scrollView, nullptr)->removeFromParent();
    std::exchange(m_holder, nullptr)->removeFromParent();
}

void CurrencyPopup::setupHeader() {
    const bool coins = sellsCoins();
    showBalances();
    m_hcContainer->setVisible(true);
    m_hcAmountLabel->setVisible(true);
    m_scContainer->setVisible(coins);
    m_scAmountLabel->setVisible(coins);
    m_headerLabel->setString(coins ? ZVApp::stringForKey("get_more_coin") : ZVApp::stringForKey("get_more_gem"));
    m_headerLabel->setVisible(!coins);
    m_coinBanner->setVisible(coins);
    showHoard();
    m_gemBanner->setVisible(!coins);
    m_addHardCurrencyButton->setVisible(coins);
    // Only the coin popup shows both balances side by side; the gem popup keeps the positions from
    // the scene.
    if (coins) {
        m_addHardCurrencyButton->setPosition(ADD_GEMS_POSITION);
        m_hcContainer->setPositionX(GEM_CONTAINER_X);
        m_hcAmountLabel->setPositionX(GEM_LABEL_X);
        m_scContainer->setPositionX(COIN_CONTAINER_X);
        m_scAmountLabel->setPositionX(COIN_LABEL_X);
    }
}

void CurrencyPopup::showHoard() {
    const char* frame = sellsCoins() ? "pack_hoard.png" : "pack_hoard_gems.png";
    if (SpriteFrame* hoard = SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) {
        m_coinHoard->setSpriteFrame(hoard);
    }
    // On a short screen the list reaches the foot, and a hoard would only peek out beside its last row.
    float room = 0;
    if (!m_content->getRows().empty()) {
        const float foot = m_content->getRows().back()->getBoundingBox().getMinY();
        // The row's lower edge lies in the content's space, so it goes through world space into
        // the popup's, where the hoard is placed. Without rows the room stays 0 and the hoard is
        // hidden.
        room = convertToNodeSpace(m_content->convertToWorldSpace({0, foot})).y - m_coinHoard->getPositionY();
    }
    m_coinHoard->setVisible(room >= HOARD_ROOM);
    // A room of 150 gives a scale of 1.5 and one of 250 stops at 1.8. From 40 to 100 the scale
    // stays 1.
    m_coinHoard->setScale(std::clamp(room / HOARD_PILE_HEIGHT, HOARD_LEAST_SCALE, HOARD_GROWTH_LIMIT));
}

void CurrencyPopup::showBalances() {
    m_hcAmountLabel->setString(Utils::formatNumber(ZVApp::playerData()->getDisplayedHardCurrency()));
    m_scAmountLabel->setString(Utils::formatNumber(ZVApp::playerData()->getDisplayedSoftCurrency()));
}

void CurrencyPopup::itemSelectedFromScrollContent(const std::string& productId, const int& /*positionId*/) {
    // Ignores a press that arrives once the popup has finished, so no purchase starts from it.
    if (isFinished()) {
        return;
    }
    // Stored because the delayed start receives only a time and has to find the product here.
    m_selectedProductId = productId;
    if (sellsCoins()) {
        shop()->startItemPurchaseFlow(m_selectedProductId, ItemType::softCurrency, PaymentType::hardCurrency,
                                      guarded(this, &CurrencyPopup::purchaseDone));
    } else {
        // The processing notice goes up first, and the store purchase follows after
        // PURCHASE_DELAY.
        shop()->doAlertAction(AlertActionType::processingStore);
        scheduleOnce(&CurrencyPopup::delayPurchaseStart, PURCHASE_DELAY);
    }
}

void CurrencyPopup::delayPurchaseStart(float) {
    purcahseItem(m_selectedProductId);
}

void CurrencyPopup::purcahseItem(const std::string& productId) {
    shop()->startProductPurchaseFlow(productId, ProductType::hardCurrency, guarded(this, &CurrencyPopup::purchaseDone));
}

void CurrencyPopup::purchaseDone(const bool& success) {
    if (!success) {
        return;
    }
    showBalances();
    // While coins are on sale, a success in the insufficient-gems case has only added gems. The
    // popup then stays open with the new balances, so that a coin pack can still be chosen.
    const bool onlyToppedUp = sellsCoins() && shop()->getIsInsufficientHcCase();
    if (!onlyToppedUp) {
        finish(PURCHASED);
    }
}

void CurrencyPopup::closeBtnPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    playSound("se_menu_collapse");
    finish(CLOSED);
}

void CurrencyPopup::addHCBtnPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    addGems();
}
