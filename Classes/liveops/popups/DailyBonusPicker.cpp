/*
 * Lets the player pick one of several face-down cards and reveals a prize that was settled
 * beforehand. setItemData stores the candidates and prepares the prize display, which stays
 * hidden. A pick then starts a timed chain: the faces are dealt, the picked card flips and
 * flashes, the others flip, and m_pickDoneCallback runs. showPickedItemInPrizeNode is the separate
 * last step, which fades from the cards to the prize and ends in m_claimDoneCallback.
 */
#include "liveops/popups/DailyBonusPicker.h"

#include "engine/Engine.h"
#include "liveops/popups/DailyBonusLook.h"
#include "liveops/popups/DailyBonusPopup.h"
#include "shell/util/Utils.h"

using namespace engine;
using namespace DailyBonusLook;

namespace {

// In seconds, each counted from the step before: the picked card flips 1 second after the pick,
// flashes at 1.7 and the other cards flip at 3.2.
constexpr float FLIP_DELAY = 1;
constexpr float FLASH_DELAY = 0.7f;
constexpr float OTHER_CARDS_DELAY = 1.5f;
constexpr float CROSSFADE_SECONDS = 0.8f;
/// Where two pictures stand, in parts of the anchor's height from its centre.
constexpr float PAIR_HEIGHTS[] = {0.15f, -0.3f};

Sprite* rowOfGems(int amount, float width) {
    Sprite* row = Sprite::create();
    // Lets a fade of the row reach the gems, which are its children.
    row->setCascadeOpacityEnabled(true);
    for (int index = 0; index < amount; ++index) {
        if (Sprite* gem = Sprite::createWithSpriteFrameName("currency_hc_lg.png")) {
            // Spaces the gems evenly about the row's centre. Three gems in a width of 120 stand at
            // -30, 0 and 30.
            gem->setPositionX(static_cast<float>(index + 1) * width / static_cast<float>(amount + 1) - width / 2);
            row->addChild(gem);
        }
    }
    return row;
}

Sprite* pictureOf(const DailyBonusItemInfo& item, const Size& box) {
    switch (item.itemType) {
    case DailyBonusItemType::SoftCurrency:
        return fitted(Sprite::createWithSpriteFrameName("prize_withmagic_250_coin.png"), box);
    case DailyBonusItemType::HardCurrency:
        return rowOfGems(item.amount, box.width);
    case DailyBonusItemType::Magic:
        // Spells are fitted to a fixed size and ignore the box.
        return fitted(spellPicture(item.itemID), DailyBonusPopup::MAGIC_PRIZE_SIZE);
    case DailyBonusItemType::Weapon:
    case DailyBonusItemType::Shield:
        return fitted(equipmentPicture(item.itemID), box);
    case DailyBonusItemType::Unknown:
        break;
    }
    return nullptr;
}

} // namespace

DailyBonusPicker* DailyBonusPicker::createCCB() {
    return PopupBase::loadPopup<DailyBonusPicker, DailyBonusPickerCard>("DailyBonusPicker.ccbi");
}

void DailyBonusPicker::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_prizeNode->setVisible(false);
}

bool DailyBonusPicker::setItemData(const std::vector<Items>& candidates, int prizeIndex) {
    // Bad input is refused before anything is stored, so the cards and the prize stay as they
    // were.
    if (candidates.size() != CARD_COUNT || prizeIndex < 0 || prizeIndex >= CARD_COUNT)
        return false;
    m_prizeIndex = prizeIndex;
    m_candidates = candidates;
    // Each card's id is its index in m_cards, which cardSelected and the later steps rely on.
    for (int id = 0; id < CARD_COUNT; ++id)
        m_cards[id]->setCardIdandCallback(id, guarded(this, &DailyBonusPicker::cardSelected), true);
    setPickedItem(m_candidates[prizeIndex]);
    return true;
}

void DailyBonusPicker::setPickedItem(const Items& items) {
    // Only one or two items can be shown, as there are heights for no more.
    if (items.empty() || items.size() > std::size(PAIR_HEIGHTS))
        return;
    const bool single = items.size() == 1;
    const Size anchor = m_prizeAnchor->getContentSize();
    // Two items share the height. An anchor of 100 by 200 gives each a box of 100 by 100, with
    // centres 30 above and 60 below the middle; a single item gets the whole anchor.
    const Size box(anchor.width, anchor.height / static_cast<float>(items.size()));
    for (std::size_t index = 0; index < items.size(); ++index)
        addAtCentre(m_prizeAnchor, pictureOf(items[index], box), {0, single ? 0 : PAIR_HEIGHTS[index] * anchor.height});

    m_firstLine->setString(ZVApp::stringForKey("daily_bonus_sub_header") + wordsFor(items.front()) +
                           (single ? "!" : ""));
    m_firstLine->setVisible(true);
    m_secondLine->setVisible(!single);
    if (!single)
        m_secondLine->setString("+ " + wordsFor(items.back()) + "!");
}

void DailyBonusPicker::cardSelected(int cardId) {
    m_pickedCard = cardId;
    for (DailyBonusPickerCard* card : m_cards) {
        // All cards are locked at the first pick, so m_pickedCard can't change while the chain
        // runs.
        card->enableButton(false);
        card->stopFlash();
        card->setToPicked(card->getCardId() == cardId);
    }
    m_cards[cardId]->flashFast();
    setItemsOnCards();
}

void DailyBonusPicker::setItemsOnCards() {
    std::vector<Items> faces = m_candidates;
    // The prize is taken out, the rest are shuffled, and the prize goes back in at the picked
    // place, so any pick wins it. With candidates A, B, C, prize index 1 and card 2 picked, A and
    // C are shuffled, say to C, A, and the result is C, A, B.
    faces.erase(faces.begin() + m_prizeIndex);
    Utils::shuffleVector(faces);
    faces.insert(faces.begin() + m_pickedCard, m_candidates[m_prizeIndex]);
    for (int id = 0; id < CARD_COUNT; ++id)
        m_cards[id]->setItemImg(faces[id], false);
    scheduleOnce(&DailyBonusPicker::showPickedItem, FLIP_DELAY);
}

void DailyBonusPicker::showPickedItem(float) {
    m_cards[m_pickedCard]->flip(true);
    runAction(Sequence::create(DelayTime::create(FLASH_DELAY),
                               CallFunc::create(this, &DailyBonusPicker::showPickedItemFlash)));
}

void DailyBonusPicker::showPickedItemFlash() {
    m_cards[m_pickedCard]->flashFast();
    runAction(Sequence::create(DelayTime::create(OTHER_CARDS_DELAY),
                               CallFunc::create(this, &DailyBonusPicker::showAllOtherCards)));
}

void DailyBonusPicker::showAllOtherCards() {
    for (DailyBonusPickerCard* card : m_cards) {
        if (card->getCardId() != m_pickedCard)
            card->flip(true);
    }
    // Called as the other cards start to flip, not after they have finished.
    if (m_pickDoneCallback)
        m_pickDoneCallback(true);
}

void DailyBonusPicker::showPickedItemInPrizeNode() {
    // The cards are hidden once faded out, and only then does pickFinished report the end.
    m_pickerNode->runAction(Sequence::create(FadeOut::create(CROSSFADE_SECONDS), Hide::create(),
                                             CallFunc::create(this, &DailyBonusPicker::pickFinished)));
    m_prizeNode->setVisible(true);
    // Made transparent before the fade, so the prize doesn't appear at full strength first.
    m_prizeNode->setOpacity(0);
    m_prizeNode->runAction(FadeIn::create(CROSSFADE_SECONDS));
}

void DailyBonusPicker::pickFinished() {
    if (m_claimDoneCallback)
        m_claimDoneCallback(true);
}
