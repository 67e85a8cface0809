#pragma once

#include "shell/ZVLayer.h"

#include <string>
#include <vector>

class CharacterData;

namespace Story {
struct Item;
}

/// The screen that plays a story sequence or a prize movie.
class StoryLayer : public ZVLayer {
public:
    static bool shouldLoadStory(int index);

    /// Nothing plays before doAction().
    void loadStory(int index, CharacterData* opponent);
    /// Plays at once.
    void loadStory(int index, const std::string& sequenceId, const std::vector<Story::Item>& items, bool unused);
    void doAction();
};
