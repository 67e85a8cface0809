// The two games of chance: the wild card's running light, and the wheel that picks a line to redeal.

#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/util/Utils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int Z_CELL_GLOW = 199;
// Drawn below the copy of the old face, which shares its parent and covers the last flash while it
// fades.
constexpr int Z_RUNNING_LIGHT = 250;
constexpr int Z_OLD_FACE = 300;

constexpr float FLASH_IN_SECONDS = 0.1f;
constexpr float FLASH_OUT_SECONDS = 0.25f;
constexpr float LAST_FLASH_OUT_SECONDS = 0.3f;
// FadeIn starts from the present opacity, so a flash that follows another comes up from here and
// not from zero.
constexpr unsigned OPACITY_BETWEEN_FLASHES = 153;
constexpr std::size_t FLASHES_ON_WINNER = 2;
constexpr float OLD_FACE_SECONDS = 0.44f;
constexpr float MIRACLE_BURST_SECONDS = 3;

// The middle of a board five cells wide: 12 is row 2, column 2, counted from 0.
constexpr int CENTER_CELL = 12;
constexpr std::array CELLS_AROUND_CENTER = {6, 7, 8, 11, 13, 16, 17, 18};
constexpr float FULL_TURN = 360;
constexpr float WHEEL_TILT = 45;
// Whole turns only, so that the added spin leaves the disc resting at the drawn angle.
constexpr float WHEEL_SPIN = 3 * FULL_TURN;
constexpr float WHEEL_SPIN_SECONDS = 2;
constexpr float WHEEL_OVERSHOOT = 0.85079f;
constexpr float WHEEL_STAY_SECONDS = 2.9f;
constexpr float FADE_SECONDS = 0.3f;
constexpr Vec2 CELL_GLOW_OFFSET(1.5f, -1.5f);
// The glow starts 0.3 seconds after the disc's 2 seconds of turning. Its four fades of 0.3 end at
// 3.5, together with the wheel, which takes 0.3 + 2.9 + 0.3.
constexpr float CELL_GLOW_DELAY = 2.3f;
constexpr std::uint8_t HALF_OPACITY = 127;

Sprite* createGlow() {
    Sprite* glow = Sprite::createWithSpriteFrameName("cardglow.png");
    glow->setScale(ZVApp::designScalar());
    return glow;
}

FiniteTimeAction* flashAt(const Vec2& position) {
    return Sequence::create(Place::create(position), Show::create(), FadeIn::create(FLASH_IN_SECONDS),
                            ZVAudioInstant::create("se_wild_card_a"), FadeOut::create(FLASH_OUT_SECONDS),
                            Hide::create(), ZVOpacityInstant::create(OPACITY_BETWEEN_FLASHES));
}

Node* createWheel(float angle) {
    Sprite* disc = Sprite::createWithSpriteFrameName("roulette.png");
    disc->runAction(
        ZVCustomEaseBackInOut::create(RotateTo::create(WHEEL_SPIN_SECONDS, angle + WHEEL_SPIN), WHEEL_OVERSHOOT));

    Node* wheel = Node::create();
    wheel->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    wheel->setPosition(ZVApp::screenCenter());
    wheel->setRotation(WHEEL_TILT);
    wheel->setScale(ZVApp::designScalar());
    // Lets the fades, which run on the parent node, reach the disc and the knob.
    wheel->setCascadeOpacityEnabled(true);
    wheel->setCascadeColorEnabled(true);
    wheel->addChild(disc);
    wheel->addChild(Sprite::createWithSpriteFrameName("roulette_knob.png"));
    wheel->setOpacity(0);
    wheel->runAction(Sequence::create(FadeIn::create(FADE_SECONDS), DelayTime::create(WHEEL_STAY_SECONDS),
                                      FadeOut::create(FADE_SECONDS), RemoveSelf::create()));
    return wheel;
}

} // namespace

// A joker is drawn only if the side holds nothing else: with cards in slots 0 to 4 and a joker in
// 2, the draw is among 0, 1, 3 and 4. A side without cards gives NO_INDEX.
int CardManager::chooseWildCardSlot(Source side) const {
    std::vector<int> slots = placesOf(side, true);
    const auto holdsJoker = [&](int slot) { return getCardAt(side, slot)->getPokerCard().isJoker(); };
    if (!std::ranges::all_of(slots, holdsJoker)) {
        std::erase_if(slots, holdsJoker);
    }
    return slots.empty() ? NO_INDEX : slots[Utils::randomInt(0, static_cast<int>(slots.size()) - 1)];
}

// A negative slot leaves the choice to chooseWildCardSlot. The mode and the usage report set here
// are taken back in cardMutatePostRouletteCompleted, so a path added to this method has to end
// there too.
void CardManager::mutateCardInPlayerHand(Source side, int slot, CardSuit suit, CardValue value, float, float,
                                         CallFunc* completion, const std::string&, const std::string&) {
    setCurrentMode(Source::None);
    reportUsage(true);
    m_pendingCallback = completion;
    const int chosen = slot < 0 ? chooseWildCardSlot(side) : slot;
    if (!getCardAt(side, chosen)) {
        runAction(CallFunc::create(this, &CardManager::cardMutatePostRouletteCompleted));
        return;
    }

    // The light passes over all the cards once, then again up to the chosen one, and flashes there
    // twice more. With slots 0 to 4 and slot 2 chosen the order is 0 1 2 3 4 0 1 2 2 2, ten
    // flashes of 0.35 seconds each.
    const std::vector<int> occupied = placesOf(side, true);
    std::vector<int> flashes = occupied;
    for (int index : occupied) {
        transplantNode(getCardAt(side, index), m_motionLayer, Z_CARDS);
        if (index <= chosen) {
            flashes.push_back(index);
        }
    }
    flashes.insert(flashes.end(), FLASHES_ON_WINNER, chosen);

    ActionVector steps;
    for (int index : flashes) {
        steps.push_back(flashAt(getCardPositionAt(side, index)));
    }
    // This step needs no Place, because the last flash already stood on the chosen card.
    steps.push_back(Sequence::create(
        ZVAudioInstant::create("se_wild_card_b"),
        CallFunc::create(this, &CardManager::cardMutateRouletteCompleted, side, chosen, suit, value), Show::create(),
        FadeIn::create(FLASH_IN_SECONDS), FadeOut::create(LAST_FLASH_OUT_SECONDS), RemoveSelf::create()));

    Sprite* light = createGlow();
    light->setVisible(false);
    m_motionLayer->addChild(light, Z_RUNNING_LIGHT);
    light->runAction(Sequence::create(steps));
}

// The card is looked up anew, since the light has been running for a while after the choice. If a
// valid slot is now empty, the ending still runs, so that the mode is restored and the callback is
// not left waiting.
void CardManager::cardMutateRouletteCompleted(Source source, int index, CardSuit suit, CardValue value) {
    Card* card = getCardAt(source, index);
    if (!card) {
        if (isSide(source) && index >= 0 && index < SLOT_COUNT) {
            cardMutatePostRouletteCompleted();
        }
        return;
    }
    const Vec2 position = getCardPositionAt(source, index);
    // Copied before mutateCardInternally changes the card, so that the old face fades away over
    // the new one.
    Sprite* oldFace = Sprite::createWithTexture(card->getTexture(), card->getTextureRect());
    oldFace->setScale(ZVApp::designScalar());
    oldFace->setPosition(position);
    m_motionLayer->addChild(oldFace, Z_OLD_FACE);
    oldFace->runAction(Sequence::create(FadeOut::create(OLD_FACE_SECONDS), RemoveSelf::create(),
                                        CallFunc::create(this, &CardManager::cardMutatePostRouletteCompleted)));

    mutateCardInternally(card, suit, value);
    removeLater(addBurst("ZV_Card_Miracle", "card_miracle", position), MIRACLE_BURST_SECONDS);
}

void CardManager::cardMutatePostRouletteCompleted() {
    setPreviousMode();
    reportUsage(false);
    // Emptied before the call, so that a callback that starts another mutation can store its own.
    const Handle<CallFunc> completion = std::exchange(m_pendingCallback, nullptr);
    complete(completion);
}

// The step from the centre to cell 13 is turned by the drawn angle, and the cells nearest to its
// two opposite ends complete the line. With 8 segments a draw of 1 gives 45 degrees: on a square
// grid the tip then lies about 0.41 of a cell from the diagonal neighbour and 0.77 from the one
// beside it, so the diagonal is taken.
float CardManager::getRandomAngleAndCardIndices(int segments, std::vector<int>& indices) const {
    const float angle =
        FULL_TURN * static_cast<float>(Utils::randomInt(0, segments - 1)) / static_cast<float>(std::max(segments, 1));
    const Vec2 center = getBoardPositionAt(CENTER_CELL);
    // Negated because a node's rotation runs clockwise, while that of a vector runs
    // counterclockwise.
    const Vec2 arm = (getBoardPositionAt(CENTER_CELL + 1) - center).rotated(-degreesToRadians(angle));
    const auto nearestTo = [this](const Vec2& point) {
        return std::ranges::min(CELLS_AROUND_CENTER, {},
                                [&](int cell) { return (getBoardPositionAt(cell) - point).lengthSquared(); });
    };
    indices = {nearestTo(center + arm), CENTER_CELL, nearestTo(center - arm)};
    return angle;
}

void CardManager::doRouletteSpin(float angle, const std::vector<int>& cells, const std::string& effect,
                                 const std::string& sound) {
    removeLater(addBurst(effect, effect, ZVApp::screenCenter(), Z_STANDARD), PARTICLE_LINGER_SECONDS);
    if (!sound.empty()) {
        playSound(sound.c_str());
    }
    m_motionLayer->addChild(createWheel(angle));

    for (int cell : cells) {
        Sprite* glow = createGlow();
        glow->setPosition(getBoardPositionAt(cell) + CELL_GLOW_OFFSET);
        glow->setColor(Color3B::ORANGE);
        glow->setOpacity(0);
        addChildToContainer(glow, Z_CELL_GLOW);
        glow->runAction(Sequence::create(DelayTime::create(CELL_GLOW_DELAY), FadeIn::create(FADE_SECONDS),
                                         FadeTo::create(FADE_SECONDS, HALF_OPACITY), FadeIn::create(FADE_SECONDS),
                                         FadeOut::create(FADE_SECONDS), RemoveSelf::create()));
    }
}
