/*
 * Judges the star goals of the finished zone and plays out the result. start() fills the goal rows
 * and keeps the goals met just now in m_metNow, and that list steers the rest, so it has to run
 * before setEnabledWithCallback(). With new stars, each one is stamped in turn and a timer enables
 * the button. With none, a message drops in instead, and the button comes alive when the panel has
 * opened or the message has landed.
 */
#include "map/panels/ZoneGoals.h"

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"

using namespace engine;

namespace {

// The two tags let doClose() stop exactly these actions of the message.
constexpr int MESSAGE_SCALE_TAG = 136;
constexpr int MESSAGE_FADE_TAG = 137;
constexpr float MESSAGE_FONT_SIZE = 40;
constexpr int MESSAGE_OUTLINE = 2;
constexpr float MESSAGE_KERNING = -4;
/// The red and the ink of the game's palette.
constexpr Color4B MESSAGE_RED{0xe0, 0x39, 0x2f, 0xff};
constexpr Color4B MESSAGE_INK{0x1b, 0x12, 0x26, 0xff};
constexpr float MESSAGE_START_SCALE = 1.58f;
constexpr float MESSAGE_DELAY = 0.3f;
constexpr float MESSAGE_SCALE_SECONDS = 0.5f;
constexpr float MESSAGE_EASE_RATE = 2.6f;
constexpr float MESSAGE_FADE_SECONDS = 0.2f;

/// From one star to the next, and also how long each takes.
constexpr float STAR_SECONDS = 0.4f;
constexpr float STAR_START_SCALE = 4;
constexpr float STAR_LAG = 0.1f;
constexpr float NAME_LAG = 0.3f;
constexpr float DESCRIPTION_LAG = 0.4f;
constexpr float BUTTON_DELAY = 0.45f;

Sequence* after(float seconds, FiniteTimeAction* action) {
    return Sequence::create(DelayTime::create(seconds), action);
}

// A goal without this label is skipped.
void turnGreen(Label* label, float delay) {
    if (label) {
        label->runAction(after(delay, ZVLabelTinter::create(STAR_SECONDS, StarsContent::COMPLETED_COLOR)));
    }
}

} // namespace

void ZoneGoals::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_button->enableExitOnBackButton();
    m_button->finalize();
    setButtonTitle(m_button, "textures/font_zerudar_40.fnt", ZVApp::stringForKey("btn_next"));
    m_button->setEnabled(false);
    // This is where doOpen() starts its slide, so the panel stays out of sight until then.
    m_content->setPosition(ZVApp::screenSize().width, 0);
    m_noStarPlace->setVisible(false);
}

void ZoneGoals::start() {
    m_metNow = StarsContent::setData(ZVApp::playerData()->getStars(), completionTitle(), m_goals, true);
    pointTutorialAt(m_button);
}

// With new stars the button is left to the timer in setEnabledWithCallback().
void ZoneGoals::doOpenCompleted() {
    if (m_metNow.empty()) {
        m_button->setEnabled(true);
    }
}

void ZoneGoals::doClose() {
    ZonePanel::doClose();
    // Stopping the actions and setting their end values shows the message whole while the panel
    // shrinks, even if it was still landing. It also drops the pending call of enableButton().
    if (m_noStarMessage) {
        m_noStarMessage->stopActionByTag(MESSAGE_SCALE_TAG);
        m_noStarMessage->stopActionByTag(MESSAGE_FADE_TAG);
        m_noStarMessage->setScale(1);
        m_noStarMessage->setOpacity(OPAQUE);
    }
}

void ZoneGoals::setEnabledWithCallback(const std::function<void()>& callback) {
    m_continueCallback = callback;
    m_continued = false;
    if (m_metNow.empty()) {
        showNoStarMessage();
        return;
    }
    // The starts are staggered by index: the third star, index 2, begins at 0.4 * 2 = 0.8 s.
    for (std::size_t index = 0; index < m_metNow.size(); ++index) {
        stampStar(m_metNow[index], STAR_SECONDS * index);
    }
    // The delay does not grow with the number of stars. With three, the button works from 0.45 s
    // on while the last star still shrinks until 0.8 + 0.1 + 0.4 = 1.3 s.
    runAction(after(BUTTON_DELAY, CallFunc::create(this, &ZoneGoals::enableButton)));
}

void ZoneGoals::showNoStarMessage() {
    Label* message = Label::createWithTTF(ZVApp::stringForKey("no_new_stars_earned"), "Zerudar-Bold.ttf",
                                          MESSAGE_FONT_SIZE, Size::ZERO, TextHAlignment::Center);
    message->setTextColor(MESSAGE_RED);
    message->enableOutline(MESSAGE_INK, MESSAGE_OUTLINE);
    message->setAdditionalKerning(MESSAGE_KERNING);
    // The placeholder stays hidden and only lends its position.
    message->setPosition(m_noStarPlace->getPosition());
    message->setOpacity(0);
    message->setScale(MESSAGE_START_SCALE);
    m_content->addChild(message);
    // The message belongs to m_content as its child; this pointer just lets doClose() find it.
    m_noStarMessage = message;

    auto* land = Sequence::create(EaseIn::create(ScaleTo::create(MESSAGE_SCALE_SECONDS, 1), MESSAGE_EASE_RATE),
                                  CallFunc::create(this, &ZoneGoals::enableButton));
    message->runAction(tagged(after(MESSAGE_DELAY, land), MESSAGE_SCALE_TAG));
    // The fade ends at 0.3 + 0.2 = 0.5 s, before the scaling ends at 0.8 s, so the message is
    // fully opaque when it lands.
    message->runAction(tagged(after(MESSAGE_DELAY, FadeIn::create(MESSAGE_FADE_SECONDS)), MESSAGE_FADE_TAG));
}

void ZoneGoals::stampStar(const StarsContent::DataClump& goal, float delay) {
    goal.star->setVisible(true);
    goal.star->setScale(STAR_START_SCALE);
    goal.star->runAction(after(delay, ZVAudioInstant::create("se_challenge_complete")));
    // For a delay of 0 the sound plays at once, the star shrinks from 0.1 to 0.5 s, the name turns
    // green from 0.3 s and the description from 0.4 s.
    goal.star->runAction(
        after(delay + STAR_LAG, Spawn::create(FadeIn::create(STAR_SECONDS), ScaleTo::create(STAR_SECONDS, 1))));
    turnGreen(goal.name, delay + NAME_LAG);
    turnGreen(goal.description, delay + DESCRIPTION_LAG);
}

void ZoneGoals::enableButton() {
    m_button->setEnabled(true);
}

void ZoneGoals::buttonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    // The button stays enabled while the panel closes.
    if (m_continued) {
        return;
    }
    RUReredManager::getInstance()->play("se_decide");
    stopPointing(false);
    if (m_continueCallback) {
        // Set before the call, so that a press arriving during the callback cannot run it again.
        m_continued = true;
        m_continueCallback();
    }
}
