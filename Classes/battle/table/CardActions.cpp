/*
 * Each action casts its target to Card at the moment it fires, and a null result from the cast
 * skips the change.
 */
#include "battle/table/CardActions.h"

void CardFlipInstant::update(float) {
    if (auto* card = dynamic_cast<Card*>(m_target)) {
        card->setFacedDown(m_faceDown);
    }
}

void CardMutateInstant::update(float) {
    if (auto* card = dynamic_cast<Card*>(m_target)) {
        card->set(m_face);
    }
}

void CardIconModeInstant::update(float) {
    if (auto* card = dynamic_cast<Card*>(m_target)) {
        card->setIconMode(m_mode, m_rotation, m_flipX, m_flipY);
    }
}
