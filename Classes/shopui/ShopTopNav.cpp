/*
 * Shows the gem and coin counts, turns a press into a ShopTopNavBtnType for the callback, and
 * fades the back button in and out. The bar listens for hard currency changes from init() until it
 * is destroyed, so the gem count follows the player's data, while the coin count changes only when
 * a caller asks. A press switches the buttons off before the callback runs; except after Back, the
 * owner has to call setEnabled(true) to bring them back. m_backShown ties the parts together: it
 * decides whether the back button may be enabled at all.
 */
#include "shopui/ShopTopNav.h"

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/util/Utils.h"
#include "shop/ShopManager.h"

using namespace engine;

namespace {

constexpr float BACK_FADE_SECONDS = 0.2f;
constexpr int FLARE_BUDGET = 12;
constexpr Vec2 FLARE_OFFSET(28, 36);
constexpr float FLARE_SECONDS = 3;
constexpr int FLARE_Z = 3000;

} // namespace

// Pairs with the registration in init(), which hands over a plain this pointer: a bar left
// registered could be notified after its death.
ShopTopNav::~ShopTopNav() {
    ZVApp::playerData()->unregisterChangeDelegate(Type::HardCurrency, this);
}

bool ShopTopNav::init() {
    ZVApp::playerData()->registerChangeDelegate(Type::HardCurrency, this);
    return true;
}

void ShopTopNav::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    Utils::recursiveSetCascadeOpacity(this, true);
    const Size closeSize = m_closeBtn->getContentSize();
    // The padding follows the button's size: a close button of 80 by 60 gets 20 across and 30 up
    // and down.
    m_closeBtn->setHitboxPadding(closeSize / 4, closeSize / 2);
    const Size backSize = m_backBtn->getContentSize();
    m_backBtn->setHitboxPadding(backSize / 2, backSize / 2);
    getButtons().finalize();
    m_closeBtn->enableExitOnBackButton();
    m_backBtn->enableExitOnBackButton();
    m_closeBtn->setSwallowsTouches(true);

    const ShopManager* shop = ZVApp::getShopManager();
    // Either condition alone hides the button: Swap mode in any display, or the Menu display in
    // any mode.
    m_backShown =
        shop->getShopMode() != ShopManager::ShopMode::Swap && shop->getDisplayMode() != ShopManager::DisplayMode::Menu;
    m_backBtn->setVisible(m_backShown);
}

void ShopTopNav::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    setEnabled(false);
    // The fallback for a sender that matches none of the comparisons below, which is how the gem
    // button is reported.
    auto type = ShopTopNavBtnType::AddGems;
    if (sender == m_addScBtn) {
        type = ShopTopNavBtnType::AddCoins;
    } else if (sender == m_closeBtn) {
        RUReredManager::getInstance()->play("se_menu_collapse");
        type = ShopTopNavBtnType::Close;
    } else if (sender == m_backBtn) {
        RUReredManager::getInstance()->play("se_cancel");
        // Comes before the callback, so whatever the callback enables or disables has the last
        // word.
        setEnabled(true);
        type = ShopTopNavBtnType::Back;
    }
    if (m_buttonPressedCallback) {
        m_buttonPressedCallback(type);
    }
}

void ShopTopNav::setEnabled(bool enabled) {
    getButtons().setEnabled(enabled);
    // Follows the group call, so that a hidden back button ends up disabled even when the bar is
    // enabled.
    m_backBtn->setEnabled(enabled && m_backShown);
}

void ShopTopNav::toggleBackBtn(bool show) {
    if (show == m_backShown) {
        return;
    }
    m_backShown = show;
    auto* done = CallFunc::create(this, &ShopTopNav::backBtnAnimDone);
    // Show has to come before the fade in and Hide after the fade out, or the fade would run
    // unseen.
    m_backBtn->runAction(show ? Sequence::create(Show::create(), FadeIn::create(BACK_FADE_SECONDS), done)
                              : Sequence::create(FadeOut::create(BACK_FADE_SECONDS), Hide::create(), done));
}

// Reads the flag when the fade ends, not the value that started it.
void ShopTopNav::backBtnAnimDone() {
    m_backBtn->setEnabled(m_backShown);
}

void ShopTopNav::doHcAddedParticle() {
    ZVParticleNode* flare = ZVParticleNode::createWithEffect(FLARE_BUDGET, "ZV_HC_Flare", "pShopHcPurchase");
    if (!flare) {
        return;
    }
    flare->setPosition(m_hcContainer->getPosition() + FLARE_OFFSET);
    flare->runAction(Sequence::create(CallFunc::create(flare, &ZVParticleNode::setEffectsActive, true),
                                      DelayTime::create(FLARE_SECONDS), RemoveSelf::create()));
    m_hcContainer->addChild(flare, FLARE_Z);
}

void ShopTopNav::statChanged(Type /*type*/, int /*change*/) {
    showGems(ZVApp::playerData()->getDisplayedHardCurrency());
}

void ShopTopNav::updatePlayerCurrencyDisplay() {
    showGems(ZVApp::playerData()->getDisplayedHardCurrency());
    showCoins(ZVApp::playerData()->getDisplayedSoftCurrency());
}

void ShopTopNav::showGems(int amount) {
    m_hcAmountLabel->setString(Utils::formatNumber(amount));
}

void ShopTopNav::showCoins(int amount) {
    m_scAmountLabel->setString(Utils::formatNumber(amount));
}
