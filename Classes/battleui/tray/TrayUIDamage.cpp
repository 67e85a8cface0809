/*
 * Plays what a hit or a healing looks like on the tray. performDamageSequence picks the shield
 * effect, starts the slash and the portrait's shake, and schedules the chips and numbers for the
 * moment of impact. Numbers borrow a label from the pool made by createDamageLabels, which must
 * therefore run first, and return it by removing it from the window when its action ends. Overkill
 * has one separate label that stays and counts upwards from hit to hit.
 */
#include "battle/combatant/CharacterData.h"
#include "battleui/PokerChipFountain.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayEffects.h"
#include "battleui/tray/TrayUI.h"
#include "engine/Engine.h"
#include "shell/effects/ZVActions.h"
#include "shell/util/Utils.h"

#include <algorithm>
#include <cfloat>

using namespace engine;

namespace {

constexpr const char* NUMBER_FONT = "textures/font_zerudar_60_stroke.fnt";
// Holds the slash back when a shield takes part in the hit, in seconds.
constexpr float SHIELDED_SLASH_DELAY = 0.5f;

constexpr float NUMBER_TRAVEL = 25;
// Sideways step between labels shown together, so that their numbers do not cover each other.
constexpr float NUMBER_STAGGER = 5;

} // namespace

// The labels start empty and without a parent; floatNumber adds one to the window when it is
// needed. The anchor at the middle left makes a number grow to the right from its start place.
void TrayUI::createDamageLabels() {
    for (Handle<Label>& label : m_damageLabels) {
        label = Label::createWithBMFont(NUMBER_FONT, "", TextHAlignment::Center);
    }
    setDamageTextAnchor(Vec2::ANCHOR_MIDDLE_LEFT);
}

void TrayUI::setDamageTextAnchor(const Vec2& anchor) {
    for (Label* label : m_damageLabels) {
        label->setAnchorPoint(anchor);
    }
}

void TrayUI::setPokerChipFountain(PokerChipFountain* fountain) {
    // A different fountain replaces the old one on screen too. Passing the same one again only
    // places it anew, and passing null removes the old one.
    if (m_pokerChipFountain && m_pokerChipFountain != fountain) {
        m_pokerChipFountain->removeFromParent();
    }
    m_pokerChipFountain = fountain;
    const Node* window = getTriggerWindow();
    if (fountain && window) {
        // The point lies a quarter of the window's height below its anchor point. It is a world
        // position, so it fits only if the fountain's parent uses world coordinates.
        fountain->setPosition(window->convertToWorldSpaceAR({0, -window->getBoundingBox().size.height / 4}));
    }
}

void TrayUI::performDamageSequence(int healthDamage, int shieldDamage, int overkill, const Color3B& color) {
    // Overkill counts as being hurt even when no health was lost, as on a combatant already at 0.
    const bool hurt = healthDamage >= 1 || overkill >= 1;
    if (shieldDamage > 0) {
        performSlashEffect(SHIELDED_SLASH_DELAY);
        // The defense is read at the call, so it must already include this hit for the shatter to
        // play on the blow that uses up the shield.
        if (m_characterTray && m_characterTray->getCharacterData()->getDefense() == 0) {
            m_characterTray->getTrayEffects()->playShieldShatter(false);
        } else if (m_characterTray) {
            m_characterTray->getTrayEffects()->playShieldBlockDamage();
        }
    } else if (hurt) {
        performSlashEffect(0);
    }
    // A hit taken wholly by the shield ends here: with 0 health and 5 shield damage there is a
    // slash and a shield effect, but no chips, number or shake.
    if (!hurt) {
        return;
    }

    const int chipCount = PokerChipFountain::countForDamage(healthDamage + shieldDamage);
    // The sign follows the side where the numbers start: an anchor at the right edge, x of 1,
    // gives 1, and any other x gives -1.
    const int direction = m_innerTriggerWindowAnchor.x == 1 ? 1 : -1;
    // Copies its values, because it runs a quarter of a second after this call has returned, when
    // the color passed by reference may be gone.
    const auto land = [=, this] {
        if (m_pokerChipFountain) {
            m_pokerChipFountain->spew(chipCount, direction, 1);
        }
        showDamage(healthDamage, shieldDamage, overkill, color);
    };
    runAction(Sequence::create(DelayTime::create(IMPACT_DELAY), CallFunc::create(land)));
    shakePortrait(chipCount);
}

void TrayUI::shakePortrait(int chipCount) {
    constexpr int SHAKE_TAG = 291;
    constexpr Vec2 GENTLEST(5, 0);
    constexpr Vec2 HARDEST(10, 0);
    constexpr float MOST_SHAKES = 5;
    constexpr float SWING_TIME = 0.14f;
    constexpr float RECOVERY_TIME = 0.9f;
    Node* portrait = getPortrait();
    if (!portrait) {
        return;
    }
    // A shake that is cut short would leave the portrait off its place.
    if (portrait->getActionByTag(SHAKE_TAG)) {
        portrait->stopActionByTag(SHAKE_TAG);
        portrait->setPosition(m_portraitPlace);
    }
    // Read only after a running shake has been undone, so it is the true resting place and not a
    // point in mid-swing.
    m_portraitPlace = portrait->getPosition();

    // The cast keeps this from being an integer division, which would give 0 for every count below
    // the maximum.
    const float force = std::clamp(static_cast<float>(chipCount) / PokerChipFountain::MAX_SPEW, 0.f, 1.f);
    const Vec2 swing = Utils::lerp(GENTLEST, HARDEST, force);
    // Each swing is followed by its opposite, so the portrait ends where it began. The count runs
    // from 1 to 5: a force of 0.5 gives 0.5 * 5 + 0.5 = 3 shakes of 7.5 units.
    auto* shakes =
        Repeat::create(Sequence::create(MoveBy::create(SWING_TIME, swing), MoveBy::create(SWING_TIME, -swing)),
                       static_cast<unsigned>(force * MOST_SHAKES + (1 - force)));
    portrait->runAction(tagged(Sequence::create(DelayTime::create(IMPACT_DELAY), TintTo::create(0, Color3B::RED),
                                                shakes, TintTo::create(RECOVERY_TIME, Color3B::WHITE)),
                               SHAKE_TAG));
}

void TrayUI::performSlashEffect(float delay) {
    // Both are measured back from the window's top right corner.
    constexpr Vec2 START(57, 28);
    constexpr Vec2 END(165, 109);
    constexpr float EASE_RATE = 0.75f;
    constexpr float FADE_TIME = 0.1f;
    Node* window = getTriggerWindow();
    Sprite* slash = Sprite::createWithSpriteFrameName("slash.png");
    if (!window || !slash) {
        return;
    }
    // The size doubles as the top right corner in the window's own coordinates. In a window of 200
    // by 150 the slash goes from (143, 122) to (35, 41).
    const Vec2 corner = window->getContentSize();
    const bool delayed = delay > FLT_EPSILON;
    slash->setPosition(corner - START);
    // Keeps a delayed slash out of sight until its Show step.
    slash->setVisible(!delayed);
    // The move takes as long as the impact delay, so an undelayed slash reaches its end just as
    // the hit lands.
    slash->runAction(Sequence::create(delayed ? DelayTime::create(delay) : nullptr, Show::create(),
                                      EaseOut::create(MoveTo::create(IMPACT_DELAY, corner - END), EASE_RATE),
                                      FadeOut::create(FADE_TIME), RemoveSelf::create()));
    window->addChild(slash, 1);
}

void TrayUI::showDamage(int healthDamage, int shieldDamage, int overkill, const Color3B& color) {
    if (overkill > 0) {
        showOverkill(overkill, color);
    }
    // Health and shield damage share one number, so 10 and 5 show as "-15". Zero is shown as well.
    if (const int total = healthDamage + shieldDamage; total >= 0) {
        floatNumber("-" + std::to_string(total), color, -NUMBER_TRAVEL);
    }
}

void TrayUI::showHealing(int amount, const Color3B& color) {
    if (amount >= 0) {
        floatNumber("+" + std::to_string(amount), color, NUMBER_TRAVEL);
    }
}

void TrayUI::floatNumber(const std::string& text, const Color3B& color, float rise) {
    Node* window = getTriggerWindow();
    // A label is free when its tagged action is over, not when it looks invisible, since a number
    // just starting has an opacity of 0 too.
    const auto idle = std::ranges::find_if(m_damageLabels,
                                           [](const Label* label) { return !label->getActionByTag(DAMAGE_LABEL_ID); });
    if (!window || idle == m_damageLabels.end()) {
        return;
    }
    Label* label = *idle;
    if (!label->getParent()) {
        window->addChild(label);
    }
    label->setString(text);
    label->setOpacity(0);
    label->setVisible(true);
    label->setColor(color);

    const Size size = window->getContentSize();
    const Vec2 start(size.width * m_innerTriggerWindowAnchor.x, size.height * m_innerTriggerWindowAnchor.y);
    const Vec2 stagger(NUMBER_STAGGER, label->getBoundingBox().size.height / 2);
    // The offset follows the label's place in the pool: the first starts at the anchor, the third
    // 10 units to the right and a full text height above it.
    label->setPosition(start + stagger * static_cast<float>(idle - m_damageLabels.begin()));
    label->runAction(
        tagged(Spawn::create(MoveBy::create(NUMBER_FADE_IN + NUMBER_STAY + NUMBER_FADE_OUT, {0, rise}),
                             Sequence::create(FadeIn::create(NUMBER_FADE_IN), DelayTime::create(NUMBER_STAY),
                                              FadeOut::create(NUMBER_FADE_OUT), RemoveSelf::create())),
               DAMAGE_LABEL_ID));
}

void TrayUI::showOverkill(int overkill, const Color3B& color) {
    constexpr int OVERKILL_Z = 3000;
    constexpr float COUNT_TIME = 1.087f;
    constexpr float HALF = COUNT_TIME / 2;
    constexpr float SWELL = 1.2f;
    Node* window = getTriggerWindow();
    if (!window) {
        return;
    }
    // Must be noted before the label is made, as it decides further down whether to fade in.
    const bool first = !m_overkillLabel;
    if (first) {
        m_overkillLabel = Label::createWithBMFont(NUMBER_FONT, "0", TextHAlignment::Right);
        m_overkillLabel->setOpacity(0);
        m_overkillLabel->setColor(color);
        m_overkillLabel->setPosition(window->getContentSize() / 2);
        // The high order puts the total above the slash and the floating numbers.
        window->addChild(m_overkillLabel, OVERKILL_Z);
    } else {
        // An earlier count that ended last would leave the old total standing.
        m_overkillLabel->stopAllActions();
        // The stopped action may have been the first fade-in, which would leave the label half
        // transparent.
        m_overkillLabel->setOpacity(OPAQUE);
    }
    // With 12 and then 5 overkill the label counts from 0 to 12 and later from 12 to 17. Scale and
    // tint end on fixed values, so a count cut short leaves no trace.
    auto* count = Spawn::create(ZVLabelUpdater::create(COUNT_TIME, m_overkillTotal, m_overkillTotal + overkill, "-"),
                                Sequence::create(TintTo::create(HALF, Color3B::RED), TintTo::create(HALF, color)),
                                Sequence::create(ScaleTo::create(HALF, SWELL), ScaleTo::create(HALF, 1)));
    m_overkillLabel->runAction(Sequence::create(first ? FadeIn::create(NUMBER_FADE_IN) : nullptr, count));
    // Added only after the count has been built, which needs the old total as its start.
    m_overkillTotal += overkill;
}

void TrayUI::removeOverkillTexts() {
    constexpr float LINGER_TIME = 3;
    if (m_overkillLabel) {
        m_overkillLabel->runAction(
            Sequence::create(DelayTime::create(LINGER_TIME), FadeOut::create(NUMBER_FADE_OUT), RemoveSelf::create()));
        // The window still holds the label while it lingers. Dropping the handle now keeps a new
        // overkill from writing to a label that is about to remove itself.
        m_overkillLabel.reset();
    }
}
