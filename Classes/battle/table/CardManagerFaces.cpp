// What spells do to the faces of cards: previews and mutations.

#include "battle/spells/RearrangementSpell.h"
#include "battle/spells/ReplacementSpell.h"
#include "battle/table/Card.h"
#include "battle/table/CardActions.h"
#include "battle/table/CardManager.h"
#include "battle/table/CardUtils.h"
#include "engine/Engine.h"
#include "shell/effects/ZVInstantActions.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float FLIP_SECONDS = 1;
/// Face down and up again: narrowing and widening twice.
constexpr float TURNS_PER_FLIP = 4;
constexpr float EASE_RATE = 1;
constexpr float MUTATION_BURST_SECONDS = 1;
constexpr int Z_MUTATION_BURST = 3000;

/// These spells keep their result a surprise.
bool isSecret(const Spell& spell) {
    return spell.getSpellId() == "Miracle" || spell.getSpellId() == "Chaos";
}

} // namespace

// m_previewIndices doubles as the mark that a preview is showing, so a second call does nothing
// until removePreview or keepPreview empties it. A secret replacement fills the indices but no
// faces: no card changes, yet the mark is set.
void CardManager::preview(const Spell* spell) {
    if (!m_previewIndices.empty()) {
        return;
    }
    std::vector<PokerCard> faces;
    if (const auto* replacement = dynamic_cast<const ReplacementSpell*>(spell)) {
        m_previewIndices = replacement->getSrc();
        if (!isSecret(*spell)) {
            for (int id : replacement->getDst()) {
                faces.emplace_back(id);
            }
        }
    } else if (const auto* rearrangement = dynamic_cast<const RearrangementSpell*>(spell)) {
        m_previewIndices = rearrangement->getSrc();
        // The present faces are collected in the order of the indices and rearranged in place, so
        // position i of the result belongs to m_previewIndices[i]. For cells 3 and 7 with faces A
        // and B, an exchange shows B on 3 and A on 7.
        for (int cell : m_previewIndices) {
            faces.push_back(CardUtils::faceOf(getCardAt(Source::Board, cell)));
        }
        rearrangement->rearrange(faces);
    }

    for (std::size_t position = 0; position < std::min(faces.size(), m_previewIndices.size()); ++position) {
        Card* card = getCardAt(Source::Board, m_previewIndices[position]);
        if (card && faces[position].isValid()) {
            card->preview(faces[position]);
        }
    }
}

void CardManager::removePreview() {
    for (int cell : std::exchange(m_previewIndices, {})) {
        if (Card* card = getCardAt(Source::Board, cell)) {
            card->revert(1);
        }
    }
}

void CardManager::keepPreview() {
    // With the indices forgotten, a later removePreview finds nothing to revert.
    m_previewIndices.clear();
    for (Card* card : m_allCards) {
        card->keepPreview();
    }
}

void CardManager::mutateCardsInPlay(Source source, const std::vector<int>& indices, const std::vector<int>& cardIds,
                                    float holdBase, float stagger, bool, CallFunc* completion,
                                    const std::string& effect, const std::string& sound) {
    // The completion rides on the last position that has a card, because executeCardMutation skips
    // an empty place and would not run it. With 5 indices, 3 ids and no card at position 2, last
    // goes from 2 to 1.
    int last = static_cast<int>(std::min(indices.size(), cardIds.size())) - 1;
    while (last >= 0 && !getCardAt(source, indices[last])) {
        --last;
    }
    // With no card to change, the completion is run at once so that whatever waits for it can go
    // on.
    if (last < 0) {
        complete(completion);
        return;
    }

    // For 3 indices, a stagger of 0.2 and a base of 0.5, the hold is 4 * 0.2 / 2 + 0.5 = 0.9
    // seconds. If last is 2, the board effects are resynchronised after 0.4 + 0.5 + 0.9 = 1.8
    // seconds.
    const float hold = static_cast<float>(indices.size() + 1) * stagger / 2 + holdBase;
    if (source == Source::Board) {
        resyncBoardEffects(false);
        resyncBoardEffectsAfter(static_cast<float>(last) * stagger + holdBase + hold);
    }
    for (int position = 0; position <= last; ++position) {
        const PokerCard face(cardIds[position]);
        mutateCard(source, indices[position], face.suit, face.value, 0, static_cast<float>(position) * stagger, hold,
                   position == last ? completion : nullptr, effect, sound);
    }
}

void CardManager::mutateCard(Source source, int index, CardSuit suit, CardValue value, float, float delay, float hold,
                             CallFunc* completion, const std::string& effect, const std::string& sound) {
    executeCardMutation(getCardAt(source, index), suit, value, FLIP_SECONDS, 0, delay, hold, completion, effect, sound);
}

void CardManager::executeCardMutation(Card* card, CardSuit suit, CardValue value, float flipDuration, float,
                                      float delay, float hold, CallFunc* completion, const std::string& effect,
                                      const std::string& sound) {
    if (!card) {
        return;
    }
    const int number = nextActionNumber();
    // Remembered before the turns start, because the card's horizontal scale passes through 0 and
    // has to return to this value.
    const float width = card->getScaleX();
    const auto turnTo = [&](float scaleX) {
        return EaseInOut::create(ScaleTo::create(flipDuration / TURNS_PER_FLIP, scaleX, card->getScaleY()), EASE_RATE);
    };
    // Suit and value change while the card is scaled to no width, so the exchange does not show.
    // The calls at both ends carry the same number, which pairs them.
    card->runAction(Sequence::create(CallFunc::create(this, &CardManager::CARD_ACTION_BEGAN, number),
                                     DelayTime::create(delay), turnTo(0), CardFlipInstant::create(true), turnTo(width),
                                     DelayTime::create(hold), turnTo(0), CardFlipInstant::create(false),
                                     CardMutateInstant::create(suit, value),
                                     sound.empty() ? nullptr : ZVAudioInstant::create(sound), turnTo(width),
                                     CallFunc::create(this, &CardManager::CARD_ACTION_ENDED, number), completion));

    // Timed for the start of the second narrowing. With a flip of 1 second the first two turns
    // take 0.25 each, so a delay of 0.4 and a hold of 0.9 put the burst at 0.5 + 0.4 + 0.9 = 1.8
    // seconds.
    playBurstLater(addBurst(effect, effect + "_card_mutate", card->getPosition(), Z_MUTATION_BURST),
                   flipDuration / 2 + delay + hold, MUTATION_BURST_SECONDS);
}

void CardManager::mutateCardFlip(Card* card, bool faceDown) {
    if (card) {
        card->setFacedDown(faceDown);
    }
}

void CardManager::mutateCardInternally(Card* card, CardSuit suit, CardValue value) {
    if (card) {
        card->set(PokerCard(suit, value));
    }
}
