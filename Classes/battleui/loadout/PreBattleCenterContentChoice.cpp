// The centre panel's action button, and the purchases behind it.

#include "battleui/loadout/LoadoutFade.h"
#include "battleui/loadout/PreBattleCenterContent.h"
#include "data/PlayerData.h"
#include "data/PlayerSpellInventory.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "shop/ShopManager.h"

using namespace engine;

namespace {

constexpr float DETAILS_FADE_SECONDS = 0.2f;
// Given to the fade of the description alone, and only on the way out; on the way in it gets 0,
// and the name and buttons pass no opacity.
constexpr std::uint8_t FADED_DESCRIPTION_OPACITY = 1;

void play(const char* sound) {
    RUReredManager::getInstance()->play(sound);
}

} // namespace

void PreBattleCenterContent::spellScrollerDidStart() {
    fadeSpellDetails(false);
}

// The scroller drives this in pairs: out when it starts to move, in again at the end of
// spellScrollerDidStop. The buttons fade with the text because their title belongs to the spell
// that is leaving focus.
void PreBattleCenterContent::fadeSpellDetails(bool in) {
    LoadoutFade::run(m_spellDescriptionLabel, in, DETAILS_FADE_SECONDS, in ? 0 : FADED_DESCRIPTION_OPACITY);
    for (Node* node : std::initializer_list<Node*>{m_spellNameLabel, m_actionButton, m_cancelButton}) {
        LoadoutFade::run(node, in, DETAILS_FADE_SECONDS);
    }
}

// The spell is stored before anything else because chooseAction and priceOfShownSpell read
// m_shownSpell, not the parameter. The fade in comes last, so the new name, text and button title
// are in place before they show.
void PreBattleCenterContent::spellScrollerDidStop(int /*index*/, const MagicSpellCache::Data& spell) {
    m_shownSpell = spell;
    m_spellNameLabel->setString(spell.name);
    m_spellDescriptionLabel->setString(spell.description);
    // The line count depends on the text just set, so this has to follow setString. One line is
    // centred, two or more are aligned left.
    m_spellDescriptionLabel->setAlignment(m_spellDescriptionLabel->getStringNumLines() > 1 ? TextHAlignment::Left
                                                                                           : TextHAlignment::Center);
    PlayerSpellInventory* inventory = ZVApp::playerData()->getSpellInventory();
    // Done before the lock test, so a locked spell counts as visited too.
    inventory->setVisited(spell.id);

    // A locked spell never reaches chooseAction, so m_actionState and m_spellInUse still describe
    // the spell before it. The button is disabled to match.
    if (!inventory->getUnlockedStatusForSpell(spell.id)) {
        showActionTitle(ZVApp::stringForKey("button_locked"));
        m_actionButton->setEnabled(false);
    } else if (const std::string title = chooseAction(); title.empty() && priceOfShownSpell() >= 0) {
        // An empty title stands for a purchase, and the price takes its place. A price of 0 is
        // still shown as a price; a negative one goes to the branch below.
        showActionPrice(priceOfShownSpell());
    } else {
        showActionTitle(title);
    }

    // Reads the button's enabled state, so it has to stay below the block that may disable it. It
    // is true only once expanding has finished and the scroller's first focus is also its last
    // available spell.
    m_keepActionLocked = m_expandFinished && !m_actionButton->isEnabled() &&
                         m_spellHorizontalScroller->initialFocusIndex == m_spellHorizontalScroller->lastAvailableIndex;
    fadeSpellDetails(true);
}

// The first match wins: in use elsewhere, worn in this slot, free slot, owned, to buy. So a spell
// already in this slot offers removal even when the owned count is 0. The in-use case returns
// without touching m_actionState, which is why actionPressed tests m_spellInUse first.
std::string PreBattleCenterContent::chooseAction() {
    const std::string& id = m_shownSpell.id;
    const SpellIds picked = m_spellHorizontalScroller->getAlreadyPickedSpellIds();
    // The current slot is left out, or a spell worn here would read as in use instead of
    // removable.
    m_spellInUse = std::ranges::any_of(
        SPELL_MODES, [&](SpellMode mode) { return mode != m_currentMode && picked[slotOf(mode)] == id; });
    if (m_spellInUse) {
        return ZVApp::stringForKey("button_in_use");
    }

    const PlayerData* player = ZVApp::playerData();
    // A slot without a spell gives an empty id, so an empty shown id would otherwise match it and
    // offer removal.
    if (!id.empty() && player->getSelectedMagicId(m_currentMode) == id) {
        m_actionState = ActionState::Remove;
        return ZVApp::stringForKey("button_unequip");
    }
    if (m_currentMode == SpellMode::Free) {
        m_actionState = ActionState::TakeFree;
        return ZVApp::stringForKey("button_free");
    }
    if (player->getSpellInventory()->getCountForSpell(id) > 0) {
        m_actionState = ActionState::Equip;
        return ZVApp::stringForKey("button_equip");
    }
    m_actionState = ActionState::Buy;
    return {};
}

// With costs of 500 soft and 5 hard, the hard currency slot gives 5 and every other slot 500.
int PreBattleCenterContent::priceOfShownSpell() const {
    return m_currentMode == SpellMode::HardCurrency ? m_shownSpell.hardCurrencyCost : m_shownSpell.softCurrencyCost;
}

// The counterpart of showActionPrice. Each sets both the icon's and the title's visibility,
// because the button keeps whatever the last spell left on it.
void PreBattleCenterContent::showActionTitle(const std::string& title) {
    m_currencyIcon->setVisible(false);
    m_actionButton->setTitleForState(title);
    m_actionButton->setTitleLabelVisibilityForState(true);
    m_actionButton->needsLayout();
}

void PreBattleCenterContent::showActionPrice(int price) {
    m_costLabel->setString(Utils::formatNumber(price));
    m_currencyIcon->setSpriteFrame(m_currentMode == SpellMode::HardCurrency ? "currency_hc.png" : "currency_sc.png");
    m_currencyIcon->setVisible(true);
    m_actionButton->setTitleLabelVisibilityForState(false);
    m_actionButton->needsLayout();
}

void PreBattleCenterContent::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_cancelButton) {
        setExpanded(false);
    } else if (sender == m_actionButton) {
        actionPressed();
    } else if (sender == m_addSoftCurrencyButton) {
        // Disabled before the popup opens, so a second tap can't ask for another. popupCallback
        // calls unlockButtons when the popup reports back.
        m_addSoftCurrencyButton->setEnabled(false);
        showPackPopup(Popup::Type::BuyCoins);
    } else if (sender == m_addHardCurrencyButton) {
        m_addHardCurrencyButton->setEnabled(false);
        offerGems();
    } else if (sender == m_helpButton) {
        unlockButtons(false);
        ZVApp::layerManager()->showPopupNotification(this, Popup::Type::GameModeHelp,
                                                     guarded(this, &PreBattleCenterContent::gameModeHelpClosed),
                                                     Value(m_gameModeText));
    }
}

void PreBattleCenterContent::actionPressed() {
    // Read before finishLesson completes the tutorial sequence, since the purchase below still has
    // to know that it belongs to the lesson.
    const bool inLesson = inMagicTutorial();
    setExpanded(false);
    // For a spell in use elsewhere m_actionState is left over from an earlier spell, so the press
    // only collapses the panel.
    if (m_spellInUse) {
        return;
    }
    if (inLesson) {
        finishLesson();
    }
    switch (m_actionState) {
    case ActionState::TakeFree:
        play("se_cancel");
        equipShownSpell();
        break;
    case ActionState::Equip:
        play("se_equip_weapons");
        equipShownSpell();
        break;
    case ActionState::Remove:
        play("se_cancel");
        removeSlotSpell();
        break;
    case ActionState::Buy:
        play("se_purchase");
        buyShownSpell(inLesson);
        break;
    }
}

// Shared by taking, equipping and buying. The state flips to Remove at once, so the button matches
// the slot without waiting for the scroller to stop again.
void PreBattleCenterContent::equipShownSpell() {
    ZVApp::playerData()->setSelectedMagicId(m_currentMode, m_shownSpell.id);
    if (spellCallback) {
        spellCallback(m_shownSpell.id, m_currentMode);
    }
    m_actionState = ActionState::Remove;
    showActionTitle(ZVApp::stringForKey("button_unequip"));
    m_spellHorizontalScroller->refreshScrollableContent();
}

void PreBattleCenterContent::removeSlotSpell() {
    ZVApp::playerData()->unsetSelectedMagicId(m_currentMode);
    if (spellCallback) {
        spellCallback({}, m_currentMode);
    }
    // Equip serves the free slot as well: it and TakeFree both end in equipShownSpell and differ
    // only in their sound. Just the title tells the slots apart.
    m_actionState = ActionState::Equip;
    showActionTitle(ZVApp::stringForKey(m_currentMode == SpellMode::Free ? "button_free" : "button_equip"));
    m_spellHorizontalScroller->refreshScrollableContent();
}

void PreBattleCenterContent::buyShownSpell(bool inLesson) {
    // In the lesson's gem slot the shop is never asked, so no real gems are spent.
    const bool gift = inLesson && m_currentMode == SpellMode::HardCurrency;
    if (gift) {
        lockPurchaseButtons(m_addHardCurrencyButton);
    } else if (!payForShownSpell()) {
        // Nothing has changed yet: no spell added, no slot set, nothing saved. payForShownSpell
        // has already opened the offer of more currency.
        return;
    }

    PlayerData* player = ZVApp::playerData();
    if (inLesson) {
        fakeLessonPayment();
    } else {
        player->getSpellInventory()->purchaseSpell(m_shownSpell.id);
    }
    equipShownSpell();
    updateCurrency();
    // Saved after equipping, so the spell and its place in the slot are stored together.
    player->saveDataLocal();
    if (inLesson) {
        processTutorial();
    }
}

// True when the shop took the payment. Otherwise it locks the buttons and offers the missing
// currency; it doesn't try again, so the player has to choose the spell anew.
bool PreBattleCenterContent::payForShownSpell() {
    // The slot decides the currency, as it does for the price on the button: a spell may have both prices.
    ShopManager* shop = ZVApp::getShopManager();
    if (m_currentMode == SpellMode::HardCurrency) {
        if (shop->purchaseHardCurrencySpell(m_shownSpell.id, priceOfShownSpell())) {
            return true;
        }
        lockPurchaseButtons(m_addHardCurrencyButton);
        offerGems();
    } else {
        if (shop->purchaseSoftCurrencySpell(m_shownSpell.id, priceOfShownSpell())) {
            return true;
        }
        lockPurchaseButtons(m_addSoftCurrencyButton);
        showPackPopup(Popup::Type::BuyCoins);
    }
    return false;
}

void PreBattleCenterContent::lockPurchaseButtons(ZVControlButton* addButton) {
    m_cancelButton->setIgnoringTouches(true);
    ButtonGroup{addButton, m_actionButton}.setEnabled(false);
}

void PreBattleCenterContent::showPackPopup(Popup::Type type) {
    ZVApp::layerManager()->showPopupNotification(this, type, guarded(this, &PreBattleCenterContent::popupCallback));
}

// With the store ready the gem popup opens at once. Otherwise a processing alert stands in while
// the shop checks its products, and recheckPurchasableProductsDone carries on from there.
void PreBattleCenterContent::offerGems() {
    ShopManager* shop = ZVApp::getShopManager();
    if (shop->getInAppPurchaseAvailable()) {
        showPackPopup(Popup::Type::BuyGems);
    } else {
        shop->doAlertAction(AlertActionType::processingStore);
        shop->recheckPurchasableProducts(guarded(this, &PreBattleCenterContent::recheckPurchasableProductsDone));
    }
}

void PreBattleCenterContent::recheckPurchasableProductsDone(const bool& available) {
    ShopManager* shop = ZVApp::getShopManager();
    if (available) {
        shop->closeAlertProcessingPopup(false);
        showPackPopup(Popup::Type::BuyGems);
    } else {
        shop->replaceAlert(AlertActionType::storeNotAvailable);
        // No popup opens on this path, so no popupCallback will follow to unlock the buttons.
        unlockButtons(true);
    }
}
