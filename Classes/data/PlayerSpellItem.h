#pragma once

#include <string>

/// What the player has of one spell.
struct PlayerSpellItem {
    bool isNew = true;
    bool unlocked = false;
    /// Until the running zone or tower floor is won or lost.
    bool tempUnlocked = false;
    int count = 0;

    static PlayerSpellItem fromString(const std::string& text);
    std::string toString() const;

    void mergeTemp();
    void clearTemp() { tempUnlocked = false; }
};
