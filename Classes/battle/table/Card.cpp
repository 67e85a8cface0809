/*
 * Draws a poker card as a sprite and keeps the faces it has shown in m_faces, the last being the
 * current one. set and preview show a face through showFace and then record it, while revert
 * shortens that history again. The corner icon is built on first use, then hidden and shown again
 * instead of being rebuilt.
 */
#include "battle/table/Card.h"

#include "battle/table/CardUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "shell/util/ZVPrint.h"

#include <algorithm>

using namespace engine;

namespace {

/// How far the icon stands out from the card's corner, and its cover in from it.
constexpr Vec2 ICON_OVERHANG(3, 3);

const char* iconFrame(CardIconMode mode) {
    switch (mode) {
    case CardIconMode::Plus:
        return "icon_card_plus.png";
    case CardIconMode::Minus:
        return "icon_card_minus.png";
    default:
        return "icon_card_arrow.png";
    }
}

} // namespace

Card* Card::create(CardSuit suit, CardValue value) {
    return autoreleased<Card>(PokerCard(suit, value));
}

Card* Card::create(const PokerCard& face) {
    Card* card = create(face.suit, face.value);
    card->setCascadeOpacityEnabled(true);
    return card;
}

Card::Card(const PokerCard& baseCard) : m_baseCard(baseCard) {
    // The sheet must be loaded before set looks up a frame by name. m_faces is empty at this
    // point, so set is sure to record the dealt face.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(SHEET);
    set(baseCard);
}

Card& Card::operator=(const Card& other) {
    set(other.getPokerCard());
    return *this;
}

std::string Card::getDescription() const {
    return ZVPrint::stringWithFormat("<Card | Tag = %d, LocalZ = %d, GlobalZ = %f, Order = %d>", getTag(),
                                     getLocalZOrder(), getGlobalZOrder(), getOrderOfArrival());
}

void Card::set(const PokerCard& face, bool force) {
    // A face that resolves to the frame already shown adds no entry, so repeated calls do not grow
    // the history; force records it anyway.
    if (force || m_faces.empty() || CardUtils::resolveFrameName(face.suit, face.value) != m_frameName) {
        showFace(face);
        m_faces.push_back(face);
    }
}

void Card::showFace(const PokerCard& face) {
    m_frameName = CardUtils::resolveFrameName(face.suit, face.value);
    m_text = CardUtils::toString(face.suit, face.value);
    // Only the first face fits the sprite into SIZE: a frame of 164 by 96 gives min(0.5, 1) = 0.5.
    // Later faces swap the frame and leave the scale alone.
    if (getTexture()) {
        setSpriteFrame(m_frameName);
    } else if (initWithSpriteFrameName(m_frameName)) {
        setScale(std::min(SIZE.width / getContentSize().width, SIZE.height / getContentSize().height));
    }
}

void Card::preview(const PokerCard& face) {
    // Only the first of several previews stores the count: with 1 face, two different previews
    // make 3, and revert(1) cuts back to 1.
    if (!m_facesBeforePreview) {
        m_facesBeforePreview = m_faces.size();
    }
    set(face);
}

void Card::revert(int count) {
    if (count == 0) {
        // Emptying the history makes set record the dealt face even if its frame is already
        // showing.
        m_faces.clear();
        set(m_baseCard);
    } else if (m_facesBeforePreview) {
        m_faces.resize(*m_facesBeforePreview);
        showFace(m_faces.back());
    }
    m_facesBeforePreview.reset();
}

bool Card::isSameSuit(const Card& other) const {
    return getPokerCard().isJoker() || getPokerCard().suit == other.getPokerCard().suit;
}

bool Card::isSameValue(const Card& other) const {
    const PokerCard& mine = getPokerCard();
    const PokerCard& theirs = other.getPokerCard();
    return mine.isJoker() || theirs.isJoker() || mine.value == theirs.value;
}

void Card::setFacedDown(bool facedDown) {
    if (facedDown == m_facedDown) {
        return;
    }
    m_facedDown = facedDown;
    setSpriteFrame(facedDown ? "card_back.png" : m_frameName);
    // getIconGroup is null in mode None, so turning the card up does not bring back an icon that
    // was switched off.
    if (Node* group = getIconGroup()) {
        group->setVisible(!facedDown);
    }
}

void Card::setIconMode(CardIconMode mode, float rotation, bool flipX, bool flipY) {
    if (mode == CardIconMode::None) {
        if (m_iconGroup) {
            m_iconGroup->setVisible(false);
        }
    } else {
        // m_iconMode still holds the old mode here; whenever that is not None the group already
        // exists, so m_iconGroup is valid below.
        if (mode != m_iconMode) {
            showIcon(mode);
        }
        m_iconGroup->setVisible(true);
        m_iconGroup->setOpacity(OPAQUE);
        m_icon->setRotation(rotation);
        m_icon->setFlippedX(flipX);
        m_icon->setFlippedY(flipY);
    }
    m_iconMode = mode;
}

void Card::showIcon(CardIconMode mode) {
    if (!m_iconGroup) {
        m_iconGroup = Sprite::createWithSpriteFrameName("card_alpha_pixel.png");
        m_iconGroup->setPosition(getContentSize());
        m_iconGroup->setCascadeOpacityEnabled(true);
        addChild(m_iconGroup);

        Sprite* cover = Sprite::createWithSpriteFrameName("card_corner_cover.png");
        cover->setAnchorPoint(Vec2::ANCHOR_TOP_RIGHT);
        cover->setPosition(-ICON_OVERHANG);
        m_iconGroup->addChild(cover);

        m_icon = Sprite::create();
        m_iconGroup->addChild(m_icon);
    }
    m_icon->setSpriteFrame(iconFrame(mode));
    // Puts the icon's top right corner at the overhang: a 20 by 20 icon is centred at (-7, -7) and
    // reaches (3, 3).
    m_icon->setPosition(ICON_OVERHANG - m_icon->getContentSize() / 2);
}
