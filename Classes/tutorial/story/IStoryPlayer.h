#pragma once

#include "tutorial/story/Story.h"

#include <functional>

class IStoryPlayer {
public:
    /// Told at each stop whether more follows, and whether a text waits to be read.
    using Callback = std::function<void(bool hasMore, bool textShown)>;

    virtual ~IStoryPlayer() = default;
    virtual void playSequence(const std::string& sequenceId, Callback callback,
                              const std::vector<Story::Item>& items) = 0;
    virtual void playNext() = 0;
    virtual void finish(std::function<void()> done) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void showDelayedText() = 0;
    virtual void hideTapText(bool animated) = 0;
};
