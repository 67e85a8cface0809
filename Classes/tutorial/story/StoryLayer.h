#pragma once

#include "shell/ZVLayer.h"
#include "tutorial/story/StoryPlayer.h"

#include <memory>

class CharacterData;

/// The screen under a story or a prize movie. It turns taps into the story's progress, and opens what comes after.
class StoryLayer : public ZVLayer {
public:
    static StoryLayer* create(ZVLayerType type) { return createWithType<StoryLayer>(type); }
    bool init() override;
    static bool shouldLoadStory(int /*index*/) { return true; }

    /// The index is a Story::Index. The opponent goes on to the battle that follows. Nothing plays before doAction().
    void loadStory(int index, CharacterData* opponent);
    /// Plays at once.
    void loadStory(int index, const std::string& sequenceId, const std::vector<Story::Item>& items, bool unused);
    void doAction();

    bool autoSkip() const { return m_storyIndex == Story::Intro; }
    void pauseMovie();
    void resumeMovie();
    void tapScreen();

    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchEnded(engine::Touch*, engine::Event*) override { tapScreen(); }
    void onKeyPressed(engine::KeyCode key, engine::Event*) override;

private:
    void play(const std::string& sequenceId, const std::vector<Story::Item>& items);
    void storyPlayerCallback(bool hasMore, bool textShown);
    void moveOn();
    void storyPlayerFinishedCallback();

    std::unique_ptr<StoryPlayer> m_player;
    int m_storyIndex = Story::Intro;
    /// The story that doAction() is to play.
    std::string m_sequenceId;
    CharacterData* m_opponent = nullptr;
    bool m_waitingForTap = false;
    bool m_hasMore = false;
};
