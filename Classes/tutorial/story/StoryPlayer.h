#pragma once

#include "engine/scene/Node.h"
#include "tutorial/story/IStoryPlayer.h"

#include <deque>

/// Plays a story entry by entry through the host, which draws the videos, texts and prizes above the game.
class StoryPlayer : public IStoryPlayer {
public:
    enum class TapMode {
        /// A looping entry waits for the player's first tap.
        Looping = 0,
        /// The player has tapped, or the story has moved on.
        Advancing = 1,
        /// An entry's text waits for a tap once its video has ended.
        Waiting = 2,
    };

    StoryPlayer();
    ~StoryPlayer() override;

    /// A story that the content lacks reports (false, true) at once.
    void playSequence(const std::string& sequenceId, Callback callback, const std::vector<Story::Item>& items) override;
    void playNext() override;
    void finish(std::function<void()> done) override;
    void pause() override {}
    void resume() override {}
    void showDelayedText() override;
    void hideTapText(bool animated) override;

    TapMode getTapMode() const { return m_tapMode; }
    void setTapMode(TapMode mode) { m_tapMode = mode; }
    static std::vector<Story::SequenceData> getSequenceData(const std::string& sequenceId);
    /// The host's report that a video has ended. Safe from any thread; dropped when its story is over.
    static void movieDone();

private:
    /// A prize, as the host takes it.
    struct Prize {
        std::string image;
        std::string caption;
        engine::Rect rect;
        float scale = 1;
    };

    static Prize prizeFor(const Story::Item& item);
    bool isAtLastEntry() const { return m_index + 1 == m_entries.size(); }
    void playCurrentSequenceIndex();
    void playSounds(const Story::SequenceData& entry);
    void playVideo(const std::string& video);
    void movieHasFinished();
    void textDelay();
    void animateItemIn();
    void report(bool hasMore, bool textShown);
    void stopListening();

    std::vector<Story::SequenceData> m_entries;
    std::size_t m_index = 0;
    /// Carries the timed sounds and the delayed prompt.
    engine::Handle<engine::Node> m_audioNode;
    TapMode m_tapMode = TapMode::Waiting;
    bool m_hasPrizes = false;
    bool m_sfxScheduled = false;
    std::string m_label;
    std::string m_tapLabel;
    std::deque<Prize> m_prizes;
    Callback m_callback_story_player;
};
