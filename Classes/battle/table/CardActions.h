/*
 * Wraps card changes as instant actions, so that a flip, a new face or an icon can sit between the
 * timed steps of a sequence. Each action stores its arguments at creation and applies them in
 * update; clone rebuilds it from those values and keeps the tag.
 */
#pragma once

#include "battle/table/Card.h"
#include "engine/actions/Action.h"

// Changes to a card at one exact moment of a sequence. Each does nothing to any other node.

class CardFlipInstant : public engine::ActionInstant {
public:
    static CardFlipInstant* create(bool faceDown) { return engine::autoreleased<CardFlipInstant>(faceDown); }
    explicit CardFlipInstant(bool faceDown) : m_faceDown(faceDown) {}

    void update(float) override;
    CardFlipInstant* clone() const override { return withSameTag(create(m_faceDown)); }
    CardFlipInstant* reverse() const override { return create(!m_faceDown); }

private:
    bool m_faceDown;
};

// The new face goes through Card::set and so joins the card's history: revert(0) undoes it, and so
// does revert(1) if a preview was open.
class CardMutateInstant : public engine::ActionInstant {
public:
    static CardMutateInstant* create(CardSuit suit, CardValue value) {
        return engine::autoreleased<CardMutateInstant>(PokerCard(suit, value));
    }
    explicit CardMutateInstant(const PokerCard& face) : m_face(face) {}

    void update(float) override;
    CardMutateInstant* clone() const override { return withSameTag(create(m_face.suit, m_face.value)); }

private:
    PokerCard m_face;
};

class CardIconModeInstant : public engine::ActionInstant {
public:
    // With mode None the icon is hidden, and the rotation and flips have no effect.
    static CardIconModeInstant* create(CardIconMode mode, float rotation = 0, bool flipX = false, bool flipY = false) {
        return engine::autoreleased<CardIconModeInstant>(mode, rotation, flipX, flipY);
    }
    CardIconModeInstant(CardIconMode mode, float rotation, bool flipX, bool flipY)
        : m_mode(mode), m_rotation(rotation), m_flipX(flipX), m_flipY(flipY) {}

    void update(float) override;
    CardIconModeInstant* clone() const override { return withSameTag(create(m_mode, m_rotation, m_flipX, m_flipY)); }

private:
    CardIconMode m_mode;
    float m_rotation;
    bool m_flipX;
    bool m_flipY;
};
