/*
 * Plays a story's entries in order by sending text, video and prize commands to the host's
 * activity, and by timing sounds on a node in the running scene. The host reports the end of a
 * video through movieDone(), which posts to the engine thread; there movieHasFinished() shows the
 * entry's text, reports the end or goes on. The owner follows progress through the callback given
 * to playSequence(), calls playNext() to continue and finish() to end. One player at a time
 * receives the host's reports, through g_listener.
 */
#include "tutorial/story/StoryPlayer.h"

#include "engine/Engine.h"
#include "rurered/RUReredManager.h"
#include "shell/AndroidUtil.h"
#include "shell/DeviceBackButtonListener.h"
#include "shell/Exports.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVCrypto.h"

#include <atomic>
#include <cstdio>

using namespace engine;

namespace {

constexpr float MILLISECOND = 0.001f;
/// Our sheets never turn a frame.
constexpr bool FRAMES_ARE_ROTATED = false;

// Used only for an entry that lists neither music nor effects of its own. The key is the whole
// file name, matched exactly.
const std::map<std::string, const char*> VIDEO_CUES = {{"intro.mp4", "se_mv_intro"},
                                                       {"WorldIntroForest.mp4", "se_mv_worldintro_forest"},
                                                       {"WorldIntroFire.mp4", "se_mv_worldintro_fire"},
                                                       {"PreBattleTitanTortoise2.mp4", "se_mv_prebattle_tortoise2"},
                                                       {"PreBattleChaosBoss1.mp4", "se_mv_prebattle_chaosboss1"},
                                                       {"PreBattleChaosBoss2.mp4", "se_mv_prebattle_chaosboss2"},
                                                       {"PreBattleChaosBoss3.mp4", "se_mv_prebattle_chaosboss3"},
                                                       {"WorldIntroChaos1.mp4", "se_mv_worldintro_chaos1"},
                                                       {"WorldIntroChaos2.mp4", "se_mv_worldintro_chaos2"},
                                                       {"PreBattleDoppleganger1.mp4", "se_mv_prebattle_dopple1"},
                                                       {"PreBattleDoppleganger2.mp4", "se_mv_prebattle_dopple2"},
                                                       {"PreBattleHydra.mp4", "se_mv_prebattle_hydra"},
                                                       {"PostBattleChaosBoss1.mp4", "se_mv_ending1"},
                                                       {"PostBattleChaosBoss2.mp4", "se_mv_ending2"}};

/// The player whose video the host is showing. The count of stories lets a report that is already posted be told
/// from one of the next story.
StoryPlayer* g_listener = nullptr;
// Atomic, since movieDone() reads it on whichever thread the host calls from. stopListening()
// raises it.
std::atomic<int> g_story = 0;

void showText(const std::string& caption) {
    AndroidUtil::callActivity("showText", caption);
}

void hideText() {
    AndroidUtil::callActivity("hideText");
}

void showTapText(const std::string& prompt, bool withoutVideo) {
    AndroidUtil::callActivity("showTapText", prompt, withoutVideo);
}

void hidePrize() {
    AndroidUtil::callActivity("hidePrize");
}

void turnOffStoryPlayer() {
    AndroidUtil::callActivity("finishStory");
}

Action* after(int milliseconds, FiniteTimeAction* action) {
    return Sequence::create(DelayTime::create(static_cast<float>(milliseconds) * MILLISECOND), action);
}

// A "Potion" with a count of 3 becomes "Potion", a line break and " x 3". With a count of 1 or
// NO_COUNT it stays "Potion", and without a text only the number is shown.
std::string captionOf(const Story::Item& item) {
    if (item.text.empty())
        return Utils::formatNumber(item.count);
    if (item.count == Story::Item::NO_COUNT || item.count == 1)
        return item.text;
    return item.text + "\n x " + Utils::formatNumber(item.count);
}

} // namespace

StoryPlayer::StoryPlayer() : m_audioNode(Node::create()) {
    if (Scene* scene = Director::getInstance()->getRunningScene())
        scene->addChild(m_audioNode);
}

StoryPlayer::~StoryPlayer() {
    // A forced change of screen can end a story in the middle.
    if (g_listener == this) {
        // finish() has already cleared g_listener, so this runs only for a player that is
        // destroyed while still listening.
        turnOffStoryPlayer();
        DeviceBackButtonListener::enable();
    }
    // The delayed prompt's action captures this player, so it has to stop before the members go.
    // After finish() the call changes nothing more, as g_story is raised only by the listening
    // player.
    stopListening();
    m_audioNode->removeFromParent();
}

std::vector<Story::SequenceData> StoryPlayer::getSequenceData(const std::string& sequenceId) {
    const ValueMap stories = ZVCrypto().loadEncryptedValueMapFromFile("plist/story.plist");
    if (stories.empty())
        std::puts("StoryPlayer - Missing story sequence file.");
    std::vector<Story::SequenceData> entries;
    for (const Value& entry : stories.getVector(sequenceId))
        entries.emplace_back(entry.asValueMap());
    return entries;
}

// The frame's rectangle is copied, so a queued prize no longer needs the frame. Without a frame it
// keeps its default.
StoryPlayer::Prize StoryPlayer::prizeFor(const Story::Item& item) {
    Prize prize{.image = item.name, .caption = captionOf(item), .scale = item.scale};
    if (item.frame)
        prize.rect = item.frame->getRect();
    return prize;
}

void StoryPlayer::playSequence(const std::string& sequenceId, Callback callback,
                               const std::vector<Story::Item>& items) {
    DeviceBackButtonListener::disable();
    m_entries = getSequenceData(sequenceId);
    m_index = 0;
    // The callback is called directly, before it is stored, and the player does not become the
    // listener. The back button is already off here, and finish() turns it on again.
    if (m_entries.empty())
        return callback(false, true);

    m_callback_story_player = std::move(callback);
    // Stays true after the queue has run empty, since textDelay() and playNext() use it to leave
    // the last prize's caption on the screen.
    m_hasPrizes = m_hasPrizes || !items.empty();
    for (const Story::Item& item : items)
        m_prizes.push_back(prizeFor(item));
    g_listener = this;
    playCurrentSequenceIndex();
}

void StoryPlayer::playCurrentSequenceIndex() {
    const std::string previousPrompt = std::exchange(m_tapLabel, {});
    // Past the last entry there is nothing to play, so only an empty prompt goes to the host.
    if (m_index >= m_entries.size())
        return showTapText("", true);

    const Story::SequenceData& entry = m_entries[m_index];
    if (!entry.tapTextKey.empty())
        m_tapLabel = ZVApp::stringForKey(entry.tapTextKey);
    m_label = entry.text;
    playSounds(entry);
    // Without a video no report of its end will come, so the story stays here until playNext() is
    // called. The tap mode keeps its value.
    if (entry.movie.empty())
        return showTapText(m_tapLabel, true);

    // A looping entry whose prompt equals the previous one sends nothing now; showDelayedText()
    // sends it after tapTextDelay milliseconds. Otherwise the prompt goes out at once, even when
    // empty.
    if (!entry.loop || m_tapLabel != previousPrompt)
        showTapText(m_tapLabel, false);
    m_tapMode = entry.loop ? TapMode::Looping : TapMode::Waiting;
    if (entry.loop)
        m_audioNode->runAction(after(entry.tapTextDelay, CallFunc::create([this] { showDelayedText(); })));
    playVideo(entry.movie);
}

void StoryPlayer::playSounds(const Story::SequenceData& entry) {
    if (entry.bgm.empty() && entry.sfx.empty()) {
        if (const auto cue = VIDEO_CUES.find(entry.movie); cue != VIDEO_CUES.end())
            RUReredManager::getInstance()->play(cue->second);
        else
            RUReredManager::getInstance()->keepBGM(MusicLabel::Story);
        return;
    }
    for (const auto& [time, label] : entry.bgm)
        m_audioNode->runAction(after(time, ZVAudioInstant::createWithBGMLoop(label)));
    // The flag is cleared when a video without loop or text ends. A last entry that loops or has a
    // text therefore does not repeat its effects when it plays again under the next prize.
    if (m_sfxScheduled)
        return;
    for (const auto& [time, label] : entry.sfx)
        m_audioNode->runAction(after(time, ZVAudioInstant::createWithSFX(label)));
    m_sfxScheduled = !entry.sfx.empty();
}

void StoryPlayer::playVideo(const std::string& video) {
    AndroidUtil::callActivity("playVideo", video);
}

void StoryPlayer::movieDone() {
    // The count is taken when the report arrives, not when the lambda runs. A report taken at 3 is
    // dropped if the story ends first and raises the count to 4.
    postToEngineThread([story = g_story.load()] {
        if (g_listener && story == g_story)
            g_listener->movieHasFinished();
    });
}

void StoryPlayer::movieHasFinished() {
    if (m_index >= m_entries.size())
        return;
    if (m_entries[m_index].loop || !m_label.empty())
        return textDelay();
    m_sfxScheduled = false;
    // A last video with no text and no prize left ends the story without a tap.
    if (isAtLastEntry() && m_prizes.empty())
        report(false, false);
    else
        playNext();
}

void StoryPlayer::textDelay() {
    if (!m_hasPrizes) {
        showText(m_label);
        showTapText("Tap to Continue", false);
    }
    // With prizes the caption on the screen stays, but the owner is told in either case that a tap
    // is awaited and whether anything follows it.
    report(!isAtLastEntry() || !m_prizes.empty(), true);
}

// While the mode is Looping the index stays, so a tap has to change the mode first. With three
// entries and two prizes, the calls then lead to entry 1, to entry 2 with the first prize, to
// entry 2 again with the second prize, and to the final report.
void StoryPlayer::playNext() {
    if (m_tapMode != TapMode::Looping) {
        // The last entry plays again under each prize.
        if (m_index < m_entries.size() && (!isAtLastEntry() || m_prizes.empty()))
            ++m_index;
        m_tapMode = TapMode::Advancing;
    }
    if (!m_prizes.empty() && isAtLastEntry())
        return animateItemIn();
    if (m_index >= m_entries.size() && m_callback_story_player) {
        hideTapText(true);
        return report(false, false);
    }
    if (!m_hasPrizes)
        hideText();
    playCurrentSequenceIndex();
}

void StoryPlayer::animateItemIn() {
    const Prize prize = std::move(m_prizes.front());
    // Removed before the entry plays, so that a check for an empty queue counts only the prizes
    // still to be shown.
    m_prizes.pop_front();
    const Rect& rect = prize.rect;
    AndroidUtil::callActivity("showPrize", prize.image, rect.size.width, rect.size.height, rect.origin.x, rect.origin.y,
                              FRAMES_ARE_ROTATED, prize.scale);
    showText(prize.caption);
    playCurrentSequenceIndex();
}

// The callback may end the story and, with it, this player.
void StoryPlayer::report(bool hasMore, bool textShown) {
    // A copy is called, because the stored callback may be destroyed while it runs. For the same
    // reason the callers touch no member after report().
    if (const Callback callback = m_callback_story_player)
        callback(hasMore, textShown);
}

void StoryPlayer::showDelayedText() {
    showTapText(m_tapLabel, false);
}

void StoryPlayer::hideTapText(bool animated) {
    AndroidUtil::callActivity("hideTapText", animated);
}

void StoryPlayer::stopListening() {
    m_audioNode->stopAllActions();
    if (g_listener != this)
        return;
    g_listener = nullptr;
    ++g_story;
}

// Listening stops first, so that a report already posted is dropped. The function done comes last,
// as it may destroy this player; being a parameter, it outlives the members.
void StoryPlayer::finish(std::function<void()> done) {
    stopListening();
    turnOffStoryPlayer();
    RUReredManager::getInstance()->stopSE();
    hideText();
    hidePrize();
    DeviceBackButtonListener::enable();
    if (done)
        done();
}

// The Java side finds this function by its name, which spells out package, class and method, so it
// cannot be renamed on its own.
void Java_jp_dravik_zvkrealm_ZVKActivity_movieDone(java::Env*, java::Object*) {
    StoryPlayer::movieDone();
}

void Java_jp_dravik_zvkrealm_ZVKActivity_onHit(java::Env*, java::Object*) {}
