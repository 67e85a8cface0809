/*
 * Creates the combatant's pictures and animates them. createPortraits has to come first, because
 * it measures the position and scale on which the cloud, the throb and the transformation are
 * built; createTurnActions needs just the container. For a disguised monster the path runs from
 * initCharacterThrob through initCharacterTransform to cleanCharacterTransform, and these share
 * the throb sprite and the cloud's batch node. The crossfade is a separate way to change between
 * the two pictures, and it can go in both directions.
 */
#include "battle/combatant/CharacterData.h"
#include "battle/spells/AbilityData.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"

using namespace engine;

namespace {

constexpr float DEFAULT_PORTRAIT_SCALE = 0.75f;
// Opacities out of 255: 102 is 40 per cent, and 191 is about 75 per cent.
constexpr std::uint8_t FAINT = 102;
constexpr std::uint8_t DIMMED = 191;
constexpr int BLINKS = 6;

/// The beats that the throb and the transformation are made of.
constexpr float SHORT_BEAT = 0.2f;
constexpr float BEAT = 0.3f;
constexpr float THROB_SCALE = 1.25f;
constexpr float ECHO_SCALE = 1.75f;

// A character without an ability has no type to compare, so the answer is false.
bool hasAbility(const CharacterData* character, AbilityData::Type type) {
    const AbilityData* ability = character->getAbilityData();
    return ability && ability->getType() == type;
}

// Gives null, and adds nothing, when the path is empty, the container is missing or the picture
// cannot be loaded. Callers treat null as having no such picture.
Sprite* addPortrait(const CharacterData* character, const std::string& path, CharacterData::UI kind, int tag,
                    Node* container) {
    Sprite* sprite = path.empty() || !container ? nullptr : Sprite::create(path);
    if (!sprite) {
        return nullptr;
    }
    sprite->setTag(tag);
    // A zero rectangle counts as no layout for this kind, so the sprite keeps its initial position
    // and gets the default scale.
    if (character->getRectForUI(kind) == Rect::ZERO) {
        sprite->setScale(DEFAULT_PORTRAIT_SCALE);
    } else {
        character->alignForUI(kind, sprite, container);
    }
    container->addChild(sprite);
    return sprite;
}

// Blinking just toggles visibility, so the closing Hide fixes the end state whatever the last
// blink left.
FiniteTimeAction* blinkAway(float delay, float seconds) {
    return Sequence::create(DelayTime::create(delay), EaseSineIn::create(Blink::create(seconds, BLINKS)),
                            Hide::create());
}

} // namespace

// Copycat is left out on purpose of this test: it gets a second picture too, but keeps its own
// name and does not dim in the crossfade.
bool CharacterTray::isCamouflaged() const {
    return hasAbility(m_character, AbilityData::Type::Camo);
}

void CharacterTray::createPortraits() {
    Node* container = m_trayUI->getCharacterContainerNode();
    m_portraitSprite = addPortrait(m_character, m_character->getTexturePath(), CharacterData::UI::Medium,
                                   TrayUI::CHARACTER_SPRITE_TAG, container);
    if (!m_portraitSprite) {
        return;
    }
    // Read after alignment and before an action can alter them, as these values are the base for
    // later moves and scalings.
    m_portraitPosition = m_portraitSprite->getPosition();
    m_portraitScale = {m_portraitSprite->getScaleX(), m_portraitSprite->getScaleY()};
    if (isCamouflaged() || hasAbility(m_character, AbilityData::Type::Copycat)) {
        m_disguiseSprite = addPortrait(m_character, m_character->getCamoTexturePath(), CharacterData::UI::CamoMedium,
                                       TrayUI::ALT_CHARACTER_SPRITE_TAG, container);
    }
    // The real portrait is hidden only if the disguise was really created, so a missing second
    // picture still leaves something to see.
    m_portraitSprite->setVisible(!m_disguiseSprite);
    // The false name goes with the false picture. If that picture failed to load, the name stays
    // true as well.
    if (m_disguiseSprite && isCamouflaged()) {
        m_trayUI->setName(ZVApp::stringForKey("fake_chest_name"));
    }
}

void CharacterTray::createTurnActions() {
    constexpr Vec2 BOB(0, 5);
    constexpr float BOB_TIME = 1.5f;
    constexpr float SETTLE_TIME = 0.4f;
    if (const Node* container = m_trayUI->getCharacterContainerNode()) {
        m_restPosition = container->getPosition();
    }
    // The targets are absolute, so the loop cannot drift. From rest the first move covers 5 units
    // up, and later ones cover 10 between the two ends, with 3 seconds for a full round.
    auto* bob = Sequence::create(MoveTo::create(BOB_TIME, m_restPosition + BOB),
                                 MoveTo::create(BOB_TIME, m_restPosition - BOB));
    m_turnActiveAction = tagged(RepeatForever::create(bob), TURN_ACTIVE_ID);
    m_turnInactiveAction = tagged(MoveTo::create(SETTLE_TIME, m_restPosition), TURN_INACTIVE_ID);
}

void CharacterTray::createTransformation() {
    constexpr int FRAME_COUNT = 4;
    constexpr float LOOP_TIME = 0.26666668f;
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("textures/transform_animation.plist");
    m_transformSprite = Sprite::createWithSpriteFrameName("transform1.png");
    // Without the first frame neither batch nor animation is made, and playTransformationCloud
    // returns early.
    if (!m_transformSprite) {
        return;
    }
    m_transformSprite->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);

    // A batch node draws children that share its texture, so all four frames have to lie on the
    // same sheet.
    auto* batch = SpriteBatchNode::createWithTexture(m_transformSprite->getTexture(), FRAME_COUNT);
    batch->setBlendFunc({BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha});
    batch->setPosition(m_portraitPosition);
    batch->setVisible(false);
    // Fades are run on the batch, and cascading is what carries them down to the sprite inside.
    batch->setCascadeOpacityEnabled(true);
    batch->setCascadeColorEnabled(true);
    batch->addChild(m_transformSprite);
    m_transformBatch = batch;

    Animation* animation = Animation::create();
    for (int number = 1; number <= FRAME_COUNT; ++number) {
        animation->addSpriteFrame(frames->getSpriteFrameByName("transform" + std::to_string(number) + ".png"));
    }
    // Four frames share about 0.267 seconds, which gives each about 0.067 seconds, or 15 frames a
    // second.
    animation->setDelayPerUnit(LOOP_TIME / FRAME_COUNT);
    m_transformAnimation = tagged(RepeatForever::create(Animate::create(animation)), TRANSFORM_ANIMATION_ID);
}

ActionInterval* CharacterTray::scaleToBase(float seconds, float factor) const {
    return ScaleTo::create(seconds, m_portraitScale.x * factor, m_portraitScale.y * factor);
}

void CharacterTray::setScaleOfBase(Node* node, float factor) const {
    node->setScale(m_portraitScale.x * factor, m_portraitScale.y * factor);
}

void CharacterTray::setTurnAnimationEnabled(bool enabled) {
    if (Node* container = m_trayUI->getCharacterContainerNode()) {
        // The bob and the settling both move the container, so the old one must stop before the
        // new one starts. This ends other actions on the container too, but not those on the
        // sprites inside it.
        container->stopAllActions();
        container->runAction((enabled ? m_turnActiveAction : m_turnInactiveAction)->clone());
    }
}

// Runs two loops in step: the shown picture swells and shrinks back, and a copy of it grows on
// from the peak and fades like an echo.
void CharacterTray::initCharacterThrob() {
    Node* container = m_trayUI->getCharacterContainerNode();
    Sprite* shown = shownSprite();
    if (!container || !shown) {
        return;
    }
    // The copy is reused on a repeated call, and has to leave its old parent before it is added
    // again below.
    if (m_throbSprite) {
        m_throbSprite->removeFromParent();
    } else {
        m_throbSprite = Sprite::createWithTexture(shown->getTexture(), shown->getTextureRect());
    }
    setScaleOfBase(m_throbSprite);
    m_throbSprite->setPosition(m_portraitPosition);
    m_throbSprite->setVisible(false);
    container->addChild(m_throbSprite);

    // The tag check keeps a second call from stacking another pulse on the same sprite.
    if (!shown->getActionByTag(THROB_ID)) {
        auto* throb = Sequence::create(EaseBackIn::create(scaleToBase(BEAT, THROB_SCALE)), scaleToBase(BEAT),
                                       DelayTime::create(2 * BEAT));
        shown->runAction(tagged(RepeatForever::create(throb), THROB_ID));
    }
    const Vec2 swollen = m_portraitScale * THROB_SCALE;
    // Both loops must last equally long or they drift apart. The pulse takes 0.3 + 0.3 + 0.6 = 1.2
    // seconds, and the echo 0.3 + 0.6 + 0.3 = 1.2. The echo appears after the first beat, just
    // when the pulse reaches 1.25, and grows to 1.75.
    auto* echo =
        Sequence::create(DelayTime::create(BEAT), ZVOpacityInstant::create(FAINT),
                         ZVAudioInstant::create("se_fake_chest_a"), ZVScaleInstant::create(swollen.x, swollen.y),
                         Show::create(), Spawn::create(scaleToBase(2 * BEAT, ECHO_SCALE), FadeOut::create(2 * BEAT)),
                         Hide::create(), DelayTime::create(BEAT));
    m_throbSprite->runAction(tagged(RepeatForever::create(echo), THROB_ID));
    container->addChild(m_transformBatch);
}

// Shrinks the shown picture away, then lets the real portrait spring out of the cloud. The
// callback is the last step of the portrait's entrance, or runs at once when there is no portrait.
void CharacterTray::initCharacterTransform(CallFunc* done) {
    constexpr float DIM_TIME = 0.15f;
    constexpr float SHRUNK = 0.36f;
    constexpr float CHANGE_TIME = 0.5f;
    if (!m_portraitSprite) {
        if (done) {
            done->execute();
        }
        return;
    }
    Sprite* shown = shownSprite();
    shown->stopActionByTag(THROB_ID);
    shown->setVisible(true);
    // Stopping the throb can leave the picture at some scale between beats. It then takes 0.2
    // seconds to return to its base, and the later steps are put off by the same time.
    const bool swollen = Vec2(shown->getScaleX(), shown->getScaleY()) != m_portraitScale;
    const float settleTime = swollen ? SHORT_BEAT : 0;
    shown->runAction(Sequence::create(
        swollen ? scaleToBase(settleTime) : nullptr, FadeTo::create(DIM_TIME, FAINT), DelayTime::create(SHORT_BEAT),
        Spawn::create(scaleToBase(SHORT_BEAT, SHRUNK), FadeOut::create(SHORT_BEAT)), Hide::create()));

    // From a resting picture the name begins to fade at 0.5 seconds and the portrait enters at
    // 0.7, after the old picture has gone at 0.55. With settling, each comes 0.2 later.
    const float changeAt = settleTime + CHANGE_TIME;
    if (Label* name = m_trayUI->getNameLabel()) {
        // The text is replaced between the two fades, while the label is invisible.
        name->runAction(Sequence::create(ZVAudioInstant::create("se_fake_chest_b"), DelayTime::create(changeAt),
                                         FadeOut::create(SHORT_BEAT), ZVLabelInstant::create(m_character->getName()),
                                         FadeIn::create(BEAT)));
    }

    // Hidden, transparent and shrunk beforehand, so that Show does not flash a full-sized
    // portrait. Its entrance ends 1 second after the start, or 1.2 with settling.
    m_portraitSprite->setVisible(false);
    m_portraitSprite->setOpacity(0);
    setScaleOfBase(m_portraitSprite, SHRUNK);
    m_portraitSprite->runAction(
        Sequence::create(DelayTime::create(changeAt + SHORT_BEAT), Show::create(),
                         Spawn::create(EaseBackOut::create(scaleToBase(BEAT)), FadeIn::create(BEAT)), done));
    playTransformationCloud(settleTime);
    dismissThrob();
}

void CharacterTray::playTransformationCloud(float delay) {
    constexpr float GATHERED = 1.2f;
    constexpr float SQUEEZED = 0.5f;
    if (!m_transformBatch) {
        return;
    }
    // The frame loop is started once and keeps running when the cloud is played again; just the
    // movement below is restarted.
    if (!m_transformSprite->getActionByTag(TRANSFORM_ANIMATION_ID)) {
        m_transformSprite->runAction(m_transformAnimation);
    }
    m_transformBatch->stopActionByTag(TRANSFORM_ACTION_ID);
    m_transformBatch->setVisible(true);
    // Only the height is reset, so the cloud rises straight up to the portrait's position.
    m_transformBatch->setPositionY(0);
    m_transformBatch->setOpacity(0);
    setScaleOfBase(m_transformBatch);
    // Size and density run side by side and both last 0.3 + 0.2 + 0.2 + 0.3 = 1 second. The cloud
    // therefore thins out while it springs open, and ends together with the portrait's entrance.
    auto* size = Sequence::create(scaleToBase(BEAT, GATHERED), DelayTime::create(SHORT_BEAT),
                                  EaseBackIn::create(scaleToBase(SHORT_BEAT, SQUEEZED)),
                                  EaseBackOut::create(scaleToBase(BEAT, THROB_SCALE)));
    auto* density = Sequence::create(FadeIn::create(BEAT), DelayTime::create(SHORT_BEAT),
                                     FadeTo::create(SHORT_BEAT, DIMMED), FadeOut::create(BEAT), Hide::create());
    m_transformBatch->runAction(
        tagged(Sequence::create(DelayTime::create(delay),
                                Spawn::create(MoveTo::create(BEAT, m_portraitPosition), size, density)),
               TRANSFORM_ACTION_ID));
}

void CharacterTray::dismissThrob() {
    if (!m_throbSprite) {
        return;
    }
    m_throbSprite->stopActionByTag(THROB_ID);
    // The last stretch is taller than it is wide: 1.75 times the base across, and 1.75 * 1.25 =
    // 2.1875 times in height.
    const Vec2 echo = m_portraitScale * ECHO_SCALE;
    auto* stretch = Spawn::create(ScaleTo::create(BEAT, echo.x, echo.y * THROB_SCALE), FadeTo::create(BEAT, FAINT));
    m_throbSprite->runAction(
        Sequence::create(m_throbSprite->getOpacity() > 0 ? stretch : nullptr, RemoveSelf::create()));
    // The handle is dropped while the sprite is still animating; its parent keeps it until
    // RemoveSelf. A later throb then makes a new copy.
    m_throbSprite.reset();
}

void CharacterTray::cleanCharacterTransform() {
    // The handles have different types, so the list names their common base. Each may be empty,
    // for instance the throb sprite after dismissThrob.
    for (Node* node : std::initializer_list<Node*>{m_throbSprite, m_transformSprite, m_transformBatch}) {
        if (node) {
            node->removeFromParent();
        }
    }
    // With the batch gone playTransformationCloud does nothing, until createTransformation builds
    // a new one.
    m_throbSprite.reset();
    m_transformSprite.reset();
    m_transformBatch.reset();
    m_transformAnimation.reset();
}

// Swaps the real portrait and the disguise, towards the portrait if reveal is true. Without both
// pictures nothing changes, not even the name.
void CharacterTray::crossfadeCharacterSprite(bool reveal) {
    constexpr float CROSSFADE_TIME = 1.5f;
    constexpr float BLINK_DELAY = 0.6f;
    constexpr float BLINK_TIME = 0.75f;
    if (!m_portraitSprite || !m_disguiseSprite) {
        return;
    }
    if (isCamouflaged()) {
        crossfadeName(reveal);
    }
    Sprite* coming = reveal ? m_portraitSprite : m_disguiseSprite;
    coming->setVisible(true);
    coming->setOpacity(0);
    coming->runAction(FadeIn::create(CROSSFADE_TIME));

    Sprite* leaving = reveal ? m_disguiseSprite : m_portraitSprite;
    leaving->setVisible(true);
    leaving->setOpacity(OPAQUE);
    // The leaving picture is hidden at 0.6 + 0.75 = 1.35 seconds, shortly before the coming one is
    // fully opaque at 1.5.
    leaving->runAction(Spawn::create(isCamouflaged() ? FadeTo::create(CROSSFADE_TIME, DIMMED) : nullptr,
                                     blinkAway(BLINK_DELAY, BLINK_TIME)));
}

void CharacterTray::crossfadeName(bool reveal) {
    constexpr float OUT_TIME = 0.6f;
    constexpr float IN_TIME = 0.9f;
    if (Label* label = m_trayUI->getNameLabel()) {
        const std::string name = reveal ? m_character->getName() : ZVApp::stringForKey("fake_chest_name");
        // The name changes at 0.6 seconds, while it is invisible, and is back at 1.5, together
        // with the new picture.
        label->runAction(Sequence::create(FadeOut::create(OUT_TIME),
                                          CallFunc::create(m_trayUI.get(), &TrayUI::setName, name),
                                          FadeIn::create(IN_TIME)));
    }
}

void CharacterTray::blinkOutCharacterSprite() {
    constexpr float FADE_TIME = 1;
    constexpr float BLINK_DELAY = 0.1f;
    // A portrait hidden behind a disguise is left alone, as Blink would make it show up.
    if (m_portraitSprite && m_portraitSprite->isVisible()) {
        m_portraitSprite->setOpacity(OPAQUE);
        m_portraitSprite->runAction(
            Spawn::create(FadeOut::create(FADE_TIME), blinkAway(BLINK_DELAY, FADE_TIME - BLINK_DELAY)));
    }
}
