/*
 * Builds one prize card and runs its show: the blink that invites a tap, the report of that tap,
 * and the turn that reveals the pictures. The owner gives the card an id and a callback, fills the
 * face with `setItemImg`, chooses its look with `setToPicked` and then calls `flip`. A turn has
 * two halves that meet in `flipOut`, where the sides are swapped while the card has no width. The
 * slow blink and the quick flashes share `m_glow`, so each start first stops what runs on it.
 */
#include "liveops/popups/DailyBonusPickerCard.h"

#include "engine/Engine.h"
#include "map/panels/RewardLook.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"

using namespace engine;

namespace {

constexpr float BLINK_DELAY = 1;
constexpr float SLOW_FADE_SECONDS = 0.5f;
constexpr float SLOW_FLASH_PAUSE = 0.1f;
constexpr float FAST_FADE_SECONDS = 0.2f;
constexpr unsigned FAST_FLASHES = 3;
constexpr float HALF_FLIP_SECONDS = 0.3f;

constexpr int GEM_PILE_AMOUNT = 5;
constexpr float PICTURE_SIZE = 80;
constexpr float SPELL_SCALE = 0.9f;
/// Where two pictures stand, in parts of the holder's height from its centre.
constexpr float PAIR_HEIGHTS[] = {0.15f, -0.3f};

// Brings the longer side to `scale` times PICTURE_SIZE and keeps the proportions: a 160 by 100
// picture at scale 1 gets the factor 80 / 160 and shows as 80 by 50. Null passes through.
Sprite* fitted(Sprite* picture, float scale) {
    if (picture) {
        const Size size = picture->getContentSize();
        picture->setScale(scale * PICTURE_SIZE / std::max(size.width, size.height));
    }
    return picture;
}

Sprite* currencyPicture(const char* frame, int amount, bool withAmount) {
    Sprite* picture = Sprite::createWithSpriteFrameName(frame);
    if (picture && withAmount) {
        const Size size = picture->getContentSize();
        Label* label = Label::createWithBMFont("textures/font_zerudar_30.fnt", std::to_string(amount));
        label->setColor(Color3B::BLACK);
        label->setPosition(size.width / 2, size.height + label->getContentSize().height / 2);
        picture->addChild(label);
    }
    return picture;
}

// Null for an unknown type, for equipment without a look or for a missing picture; `setItemImg`
// then leaves that place empty.
Sprite* pictureOf(const DailyBonusItemInfo& item, bool withAmount) {
    switch (item.itemType) {
    case DailyBonusItemType::SoftCurrency:
        return currencyPicture("coin_card.png", item.amount, withAmount);
    case DailyBonusItemType::HardCurrency:
        return currencyPicture(item.amount < GEM_PILE_AMOUNT ? "currency_hc_lg.png" : "gem_5_card.png", item.amount,
                               withAmount);
    case DailyBonusItemType::Magic:
        return fitted(RewardLook::ofSpell(item.itemID, item.itemID + ".png").picture, SPELL_SCALE);
    case DailyBonusItemType::Weapon:
    case DailyBonusItemType::Shield:
        if (const std::optional<RewardLook> look = RewardLook::ofItem(item.itemID)) {
            return fitted(look->picture, 1);
        }
        break;
    case DailyBonusItemType::Unknown:
        break;
    }
    return nullptr;
}

FiniteTimeAction* scaleWidthTo(float scale) {
    return EaseInOut::create(ScaleTo::create(HALF_FLIP_SECONDS, scale, 1), 1);
}

} // namespace

DailyBonusPickerCard* DailyBonusPickerCard::createCCB() {
    DailyBonusPickerCard* card = loadScene<DailyBonusPickerCard>("DailyBonusPickerCard.ccbi");
    if (card) {
        // The scale goes on the card itself, because a flip scales `m_cardNode` and ends at 1,
        // which would wipe out a scale set there.
        card->setScale(ZVApp::designScalar());
    }
    return card;
}

void DailyBonusPickerCard::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_back->finalize();
    m_back->setVisible(true);
    m_itemAnchor->setVisible(false);
    m_frontNotSelected->setVisible(false);
    m_frontSelected->setVisible(false);
    m_glow->setVisible(false);
}

void DailyBonusPickerCard::buttonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    RUReredManager::getInstance()->play("se_decide");
    if (m_pickCallback) {
        m_pickCallback(m_cardId);
    }
}

void DailyBonusPickerCard::setCardIdandCallback(int id, const PickCallback& onPick, bool startBlink) {
    m_cardId = id;
    m_pickCallback = onPick;
    if (startBlink) {
        scheduleOnce(&DailyBonusPickerCard::startFlash, BLINK_DELAY);
    }
}

void DailyBonusPickerCard::setItemImg(const std::vector<DailyBonusItemInfo>& items, bool withAmount) {
    // Too many items leave the old pictures in place, since this check comes before the clearing.
    // An empty list clears the face.
    if (items.size() > std::size(PAIR_HEIGHTS)) {
        return;
    }
    m_itemAnchor->removeAllChildren();
    const bool single = items.size() == 1;
    const Size box = m_itemAnchor->getContentSize();
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (Sprite* picture = pictureOf(items[index], withAmount && single)) {
            // In a box 100 high, a pair stands at 50 + 15 = 65 and 50 - 30 = 20, and a single item
            // at 50.
            picture->setPosition(box.width / 2, box.height / 2 + (single ? 0 : PAIR_HEIGHTS[index] * box.height));
            m_itemAnchor->addChild(picture);
        }
    }
}

void DailyBonusPickerCard::showGlow() {
    m_glow->stopAllActions();
    // Made clear before it is shown, so that the first fade-in starts from nothing.
    m_glow->setOpacity(0);
    m_glow->setVisible(true);
}

void DailyBonusPickerCard::startFlash(float /*unused*/) {
    unschedule(&DailyBonusPickerCard::startFlash);
    showGlow();
    m_glow->runAction(RepeatForever::create(Sequence::create(
        FadeIn::create(SLOW_FADE_SECONDS), FadeOut::create(SLOW_FADE_SECONDS), DelayTime::create(SLOW_FLASH_PAUSE))));
}

void DailyBonusPickerCard::stopFlash() {
    // A pick may come before the blinking has begun.
    unschedule(&DailyBonusPickerCard::startFlash);
    m_glow->stopAllActions();
    m_glow->setVisible(false);
}

// Lasts 3 * (0.2 + 0.2) = 1.2 seconds and then hides the glow. A blink still waiting for its delay
// is cancelled by `stopFlash`, not here.
void DailyBonusPickerCard::flashFast() {
    showGlow();
    auto* flash = Sequence::create(FadeIn::create(FAST_FADE_SECONDS), FadeOut::create(FAST_FADE_SECONDS));
    m_glow->runAction(Sequence::create(Repeat::create(flash, FAST_FLASHES), Hide::create()));
}

void DailyBonusPickerCard::flip(bool faceUp, const std::function<void()>& done) {
    m_cardNode->runAction(
        Sequence::create(scaleWidthTo(0), CallFunc::create(this, &DailyBonusPickerCard::flipOut, faceUp, done)));
}

// Reads `m_picked` halfway through the turn, so `setToPicked` has to come before that. `done` runs
// when the card is back at full width, 0.6 seconds after `flip`.
void DailyBonusPickerCard::flipOut(bool faceUp, const std::function<void()>& done) {
    m_frontSelected->setVisible(faceUp == m_picked);
    m_frontNotSelected->setVisible(faceUp != m_picked);
    m_itemAnchor->setVisible(faceUp);
    m_back->setVisible(!faceUp);
    m_cardNode->runAction(Sequence::create(scaleWidthTo(1), CallFunc::create(done)));
}
