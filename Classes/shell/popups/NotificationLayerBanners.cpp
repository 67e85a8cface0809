/*
 * Runs the notifications that share the single slot m_customNode: sprites, which grow, stay and
 * leave by tap or timer, and banners, which pass through an in, a stay and an out step. The show
 * methods build a node and hand it on to adoptCustomNode(), which clears away a notification still
 * in the slot. Both paths finish in doCallback(), which empties the slot, settles the background
 * and runs m_endAction. m_customKind, set on adoption, decides the timings of the later steps.
 */
#include "shell/popups/NotificationLayer.h"

#include "engine/Engine.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVShaders.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/util/Utils.h"
#include "shell/widgets/ZVGradientBM.h"
#include "shell/widgets/ZVLabelBM.h"

#include <limits>

using namespace engine;

namespace {

enum ActionTag { GROW_TAG = 5, IN_TAG = 6, STAY_TAG = 7, OUT_TAG = 8, INTERRUPT_TAG = 13393 };

constexpr const char* FILL_FONT = "textures/font_zerudar_80_2xStroke_fill.fnt";
constexpr const char* BLACK_OUTLINE_FONT = "textures/font_zerudar_80_2xStroke_outline_bl.fnt";
constexpr const char* WHITE_OUTLINE_FONT = "textures/font_zerudar_80_2xStroke_outline_wh.fnt";
constexpr const char* CAPTION_FONT = "textures/font_zerudar_60_fat_stroke.fnt";
constexpr float CAPTION_KERNING = -2.5f;
constexpr float RESULT_CAPTION_SCALE = 0.75f;
// The share of the screen's width that a hand's name may take, and the band behind it: the ink of the palette, as tall
// as a share of the line and wide enough to stay past the screen's edges while the banner grows in.
constexpr float HAND_TEXT_SHARE = 0.85f;
constexpr float HAND_BAND_SHARE = 1.3f;
constexpr float HAND_BAND_REACH = 2;
const Color4B HAND_BAND(0x1b, 0x12, 0x26, 178);
// Passed as a shader number, it picks the engine's own program instead of one from ZVShaders.
constexpr int STOCK_SHADER = -1;

constexpr int SPRITE_BACKGROUND_OPACITY = 178;
/// The share of a sprite's duration that each of growing, staying and leaving takes.
constexpr float SPRITE_PHASE_SHARE = 0.25f;
constexpr float SPRITE_EXIT_SCALE = 2.0f;
/// The share of the exit for which the sprite stays opaque.
constexpr float SPRITE_OPAQUE_SHARE = 0.2f;

// The scales and seconds of a banner's run. It grows from startScale to enteredScale, on to
// STAY_SCALE and then to EXIT_SCALE, so the scales should rise in that order. A text banner goes
// 0.4, 0.95, 1.05, 1.4 in 0.82 seconds; a battle banner goes 0.6, 0.9, 1.05, 1.4 in 1.205 seconds.
struct BannerRun {
    float startScale;
    float enteredScale;
    float inTime;
    float stayTime;
    float outTime;
};

constexpr BannerRun TEXT_RUN = {0.4f, 0.95f, 0.16f, 0.5f, 0.16f};
constexpr BannerRun BATTLE_RUN = {0.6f, 0.9f, 0.25f, 0.83f, 0.125f};
constexpr float STAY_SCALE = 1.05f;
constexpr float EXIT_SCALE = 1.4f;

void playSound(const std::string& name) {
    if (!name.empty()) {
        RUReredManager::getInstance()->play(name.c_str());
    }
}

/// A banner whose picture or font is missing still runs, so that the game goes on.
Node* orEmpty(Node* node) {
    return node ? node : Node::create();
}

// The result may be an empty node instead of a label, so a caller that needs the gradient's own
// methods must check the type first.
Node* gradientText(const std::string& text, const char* backFont, const std::vector<Color3B>& colors,
                   const std::vector<float>& steps, float rotation) {
    auto* label = ZVGradientBM::create(text, FILL_FONT, BLACK_OUTLINE_FONT, backFont);
    if (label) {
        label->setWidth(ZVApp::screenSize().width);
        label->setRotation(rotation);
        label->setAlignment(TextHAlignment::Center);
        label->setUniformColors(colors);
        label->setUniformSteps(steps);
    }
    return orEmpty(label);
}

Sprite* shadedSprite(const std::string& file, int shader) {
    Sprite* sprite = Sprite::create(file);
    if (sprite) {
        sprite->setGLProgram(shader == STOCK_SHADER ? GLProgram::stock(GLProgram::Stock::PositionTextureColorNoMVP)
                                                    : ZVShaders::getGLProgram(static_cast<ZVShaders::Type>(shader)));
    }
    return sprite;
}

} // namespace

// Puts a node into the slot and starts its sound. A notification still there is dropped without
// doCallback(), so m_endAction does not run for it.
void NotificationLayer::adoptCustomNode(Node* node, CustomKind kind, const std::string& soundName) {
    if (m_customNode) {
        m_customNode->removeFromParent();
        m_dismissSound.clear();
        // The arming action runs on this layer, not on the node, so removing the old node does not
        // stop it. Left alone, it would open the new notification to taps too early.
        stopActionByTag(INTERRUPT_TAG);
        setNotificationInterruptEnabled(false);
    }
    m_customNode = node;
    m_customKind = kind;
    // A caller's node may still hang in another tree, and a node can have one parent at a time.
    node->removeFromParent();
    node->setGlobalZOrder(RAISED_GLOBAL_Z);
    node->setVisible(true);
    addChild(node);
    playSound(soundName);
    // With popups up, the background already serves them and keeps its state. Otherwise it starts
    // out transparent: a sprite then fades it in, while a banner leaves it clear.
    if (!hasPopups()) {
        m_background->stopAllActions();
        m_background->setOpacity(0);
        m_background->setVisible(true);
    }
}

void NotificationLayer::doCallback() {
    // Emptied before m_endAction runs, so an action that shows the next notification finds the
    // slot free and its node is not cleared afterwards.
    m_customNode = nullptr;
    if (hasPopups()) {
        fadeBackgroundIn();
    } else {
        resetBackground();
    }
    if (m_endAction) {
        m_endAction->execute();
    }
}

void NotificationLayer::showCustomSpriteNotification(const std::string& spriteFile, const std::string& soundName,
                                                     bool tapToDismiss, float duration, float rotation) {
    showCustomSpriteNotification(Sprite::create(spriteFile), soundName, tapToDismiss, duration, rotation);
}

void NotificationLayer::showCustomSpriteNotification(Node* node, const std::string& soundName, bool tapToDismiss,
                                                     float duration, float rotation) {
    Node* shown = orEmpty(node);
    shown->setPosition(ZVApp::screenCenter());
    shown->setRotation(rotation);
    beginCustomNotification(shown, soundName, tapToDismiss, duration, 0);
}

// Starts a sprite's run. With tapToDismiss it stays until a tap; without, a timer takes it away. A
// negative interruptDelay leaves taps off, while zero lets them end the timed kind early too.
void NotificationLayer::beginCustomNotification(Node* node, const std::string& soundName, bool tapToDismiss,
                                                float duration, float interruptDelay) {
    adoptCustomNode(node, CustomKind::Sprite, soundName);
    m_customDuration = duration;
    m_background->runAction(EaseSineOut::create(FadeTo::create(FADE_TIME, SPRITE_BACKGROUND_OPACITY)));

    // Relies on the kind and duration set just above. A duration of 2 gives 0.5 seconds each for
    // growing, staying and leaving.
    const float growTime = customScaleTime();
    if (interruptDelay >= -std::numeric_limits<float>::epsilon()) {
        // The wait is as long as the entrance delay and the growth together, so a tap cannot cut
        // the growth short.
        auto* arm = CallFunc::create(this, &NotificationLayer::setNotificationInterruptEnabled, true);
        runAction(tagged(Sequence::create(DelayTime::create(growTime + ENTRANCE_DELAY), arm), INTERRUPT_TAG));
    }

    ActionVector steps = {DelayTime::create(ENTRANCE_DELAY), EaseOut::create(ScaleTo::create(growTime, 1), EASE_RATE)};
    if (tapToDismiss) {
        m_dismissSound = "se_decide";
    } else {
        // The timed exit sits in the same sequence as the growth, so stopping GROW_TAG cancels
        // both.
        steps.push_back(DelayTime::create(duration * SPRITE_PHASE_SHARE));
        steps.push_back(CallFunc::create(this, &NotificationLayer::hideCustomNotification));
    }
    node->setScale(0);
    node->stopActionByTag(GROW_TAG);
    node->runAction(tagged(Sequence::create(steps), GROW_TAG));
}

// A sprite's phases follow its duration; other kinds fall back on FADE_TIME.
float NotificationLayer::customScaleTime() const {
    return m_customKind == CustomKind::Sprite ? m_customDuration * SPRITE_PHASE_SHARE : FADE_TIME;
}

// Switching off takes away the tap handler but leaves the background enabled or disabled as it
// was.
void NotificationLayer::setNotificationInterruptEnabled(bool enabled) {
    if (enabled) {
        m_background->setEnabled(true);
        m_background->setTouchCallback([this] { hideCustomNotification(); });
    } else {
        m_background->setTouchCallback({});
    }
}

// Reached from a tap or from the sprite's timer. It disarms both before the exit starts, so that
// doCallback() runs once.
void NotificationLayer::hideCustomNotification() {
    // Empty unless the sprite waits for a tap; taking it out keeps it from playing for a later
    // notification.
    playSound(std::exchange(m_dismissSound, {}));
    stopActionByTag(INTERRUPT_TAG);
    setNotificationInterruptEnabled(false);
    // After a tap, the sprite's own timer must not start a second exit.
    m_customNode->stopActionByTag(GROW_TAG);

    // Must be read before m_customDuration is cleared, or a sprite's exit would take no time.
    const float time = customScaleTime();
    m_customDuration = 0;
    // If the exit is longer than FADE_TIME, the wait makes background and sprite finish together.
    // If it is shorter, the wait is held at 0 and the fade starts at once.
    m_background->runAction(Sequence::create(DelayTime::create(std::max(time - FADE_TIME, 0.0f)),
                                             EaseInOut::create(FadeOut::create(FADE_TIME), EASE_RATE)));
    auto* grow = EaseOut::create(ScaleTo::create(time, SPRITE_EXIT_SCALE), EASE_RATE);
    // An exit of 0.5 seconds keeps the sprite opaque for 0.1 and fades it over the other 0.4,
    // while it grows throughout.
    auto* fade = Sequence::create(DelayTime::create(time * SPRITE_OPAQUE_SHARE),
                                  EaseOut::create(FadeOut::create(time * (1 - SPRITE_OPAQUE_SHARE)), EASE_RATE));
    m_customNode->runAction(Sequence::create(Spawn::create(grow, fade), RemoveSelf::create(),
                                             CallFunc::create(this, &NotificationLayer::doCallback)));
}

void NotificationLayer::showSimpleTextNotification(const std::string& fontFile, const std::string& text,
                                                   const Color3B& color, const std::string& soundName, float rotation) {
    Node* label = orEmpty(Label::createWithBMFont(fontFile, text, TextHAlignment::Center, ZVApp::screenSize().width));
    label->setColor(color);
    label->setPosition(ZVApp::screenCenter());
    label->setRotation(rotation);
    runBanner(label, CustomKind::TextBanner, soundName);
}

void NotificationLayer::showBattleBannerHandNotification(const std::string& text, const std::vector<Color3B>& colors,
                                                         const std::vector<float>& steps, const std::string& soundName,
                                                         float rotation) {
    const float screenWidth = ZVApp::screenSize().width;
    Node* label = gradientText(text, WHITE_OUTLINE_FONT, colors, steps, rotation);
    // A long hand's name is drawn smaller rather than broken over two lines, and a dark band across the screen keeps
    // it readable over the cards.
    float fit = 1;
    if (auto* gradient = dynamic_cast<ZVGradientBM*>(label)) {
        // Built with no width, its size is that of the name on one line.
        const float natural = gradient->getContentSize().width;
        // On a screen 1000 wide, a name 1700 wide gets fit 0.5 and is drawn 850 wide. The line
        // width is divided by fit, giving 2000, so that after scaling it spans the screen again
        // and the name stays on one line.
        fit = natural > screenWidth * HAND_TEXT_SHARE ? screenWidth * HAND_TEXT_SHARE / natural : 1;
        gradient->setWidth(screenWidth / fit);
        gradient->setScale(fit);
    }
    // The content size does not include the label's own scale, hence the factor fit. A height of
    // 100 at fit 0.5 gives a band 65 high.
    const float bandHeight = label->getContentSize().height * fit * HAND_BAND_SHARE;
    Node* banner = Node::create();
    banner->setPosition(ZVApp::screenCenter());
    LayerColor* band = LayerColor::create(HAND_BAND, screenWidth * HAND_BAND_REACH, bandHeight);
    // The band is placed by its lower left corner, so half its size is taken off to centre it on
    // the banner. On a screen 1000 wide it reaches from -1000 to 1000.
    band->setPosition(-screenWidth * HAND_BAND_REACH / 2, -bandHeight / 2);
    banner->addChild(band);
    label->setPosition(Vec2::ZERO);
    banner->addChild(label, 1);
    runBanner(banner, CustomKind::TextBanner, soundName);
}

// Shows a framed picture with a caption. The offset sets where the banner starts: its x part is
// the distance it slides to the centre line, while its y part remains. An offset of (300, 40)
// enters from 300 to the right and settles 40 above the centre.
void NotificationLayer::showBattleBannerNotification(const std::string& spriteFile, int spriteShader, int frameShader,
                                                     const std::string& text, const Color3B& color, float rotation,
                                                     const Vec2& offset, const std::string& soundName) {
    Node* banner = Node::create();
    banner->setPosition(ZVApp::screenCenter() + offset);
    banner->setRotation(rotation);
    banner->addChild(shadedSprite(spriteFile, spriteShader));
    banner->addChild(shadedSprite("textures/banner_frame.png", frameShader));
    if (auto* caption = ZVLabelBM::create(text, CAPTION_FONT, 0, TextHAlignment::Center, Vec2::ZERO)) {
        caption->setAdditionalKerning(CAPTION_KERNING);
        caption->setColor(color);
        banner->addChild(caption, 1);
    }
    runBanner(banner, CustomKind::BattleBanner, soundName);
}

// Shows the caller's picture with a gradient caption. The banner starts at the centre, so the
// slide of the battle run covers no distance and just the growth is seen.
void NotificationLayer::showBattleBannerResultNotification(Node* node, const std::string& soundName,
                                                           const std::string& text, const std::vector<Color3B>& colors,
                                                           const std::vector<float>& steps, float rotation,
                                                           float labelY) {
    Node* banner = Node::create();
    banner->setPosition(ZVApp::screenCenter());

    Node* picture = orEmpty(node);
    picture->setVisible(true);
    picture->setPosition(Vec2::ZERO);
    // Picture and caption are each turned by themselves, not through the banner, so labelY remains
    // a plain vertical distance at any rotation.
    picture->setRotation(rotation);
    Utils::attachChildToParent(picture, banner);

    Node* caption = gradientText(text, "", colors, steps, rotation);
    caption->setScale(RESULT_CAPTION_SCALE);
    caption->setPosition(0, labelY);
    banner->addChild(caption);
    runBanner(banner, CustomKind::BattleBanner, soundName);
}

// Common start of the banners. The children must be attached by now, because cascading opacity is
// switched on node by node and the fades act on the banner alone.
void NotificationLayer::runBanner(Node* banner, CustomKind kind, const std::string& soundName) {
    adoptCustomNode(banner, kind, soundName);
    Utils::recursiveSetCascadeOpacity(banner, true);
    doCustomNotificationTransitionIn();
}

// A text banner fades in where it stands; a battle banner is opaque from the start and slides
// level to the centre line.
void NotificationLayer::doCustomNotificationTransitionIn() {
    const bool text = m_customKind == CustomKind::TextBanner;
    const BannerRun& run = text ? TEXT_RUN : BATTLE_RUN;
    const Vec2 centreLine(ZVApp::screenCenter().x, m_customNode->getPositionY());
    FiniteTimeAction* arrive =
        text ? static_cast<FiniteTimeAction*>(FadeIn::create(run.inTime)) : MoveTo::create(run.inTime, centreLine);
    m_customNode->setOpacity(text ? 0 : OPAQUE);
    m_customNode->setScale(run.startScale);
    runBannerStep(Spawn::create(arrive, ScaleTo::create(run.inTime, run.enteredScale)), IN_TAG,
                  &NotificationLayer::doCustomNotificationTransitionStay);
}

// The banner is not still while it stays: a text banner creeps from 0.95 to 1.05 over half a
// second.
void NotificationLayer::doCustomNotificationTransitionStay() {
    const BannerRun& run = m_customKind == CustomKind::TextBanner ? TEXT_RUN : BATTLE_RUN;
    runBannerStep(ScaleTo::create(run.stayTime, STAY_SCALE), STAY_TAG,
                  &NotificationLayer::doCustomNotificationTransitionOut);
}

void NotificationLayer::doCustomNotificationTransitionOut() {
    const BannerRun& run = m_customKind == CustomKind::TextBanner ? TEXT_RUN : BATTLE_RUN;
    runBannerStep(Spawn::create(ScaleTo::create(run.outTime, EXIT_SCALE), FadeOut::create(run.outTime)), OUT_TAG,
                  &NotificationLayer::doCustomNotificationCompleted);
}

// Runs one step on the banner and then calls the next method, which reads m_customNode again. The
// slot must therefore stay filled until doCustomNotificationCompleted().
void NotificationLayer::runBannerStep(FiniteTimeAction* step, int tag, void (NotificationLayer::*next)()) {
    m_customNode->runAction(tagged(Sequence::create(step, CallFunc::create(this, next)), tag));
}

void NotificationLayer::doCustomNotificationCompleted() {
    // Has to precede doCallback(), which empties m_customNode.
    m_customNode->removeFromParent();
    doCallback();
}
