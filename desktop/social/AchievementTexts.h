/*
 * Gives each achievement its title and the task that earns it, as a table built at compile time
 * and indexed by the numeric value of AchievementId.
 */
#pragma once

#include "social/AchievementId.h"

namespace desktop {

// The order of these two fields matters, because the rows below fill them by position. The table's
// size is fixed by ACHIEVEMENT_COUNT: a row too many does not compile, but a row too few does, and
// leaves null pointers at the end. A new id therefore needs its row at the same position.
struct AchievementText {
    // Points to a string literal, which lives as long as the program, so nothing has to free it.
    const char* title;
    // Counts such as "10 zones" are plain text in this table, so a changed rule needs its sentence
    // changed too.
    const char* task;
};

/// In the order of AchievementId.
inline constexpr std::array<AchievementText, ACHIEVEMENT_COUNT> ACHIEVEMENT_TEXTS = {{
    {"The Royal We", "Play a royal flush"},
    {"There You Are", "Find and defeat Waldo"},
    {"Like a Boss", "Clear the last forest zone with no refill"},
    {"That's No Tree", "Defeat the Forest Titan"},
    {"Food Chain", "Defeat Seabane"},
    {"Triple Guillotine", "Defeat the Horned Hydra"},
    {"Is This the End?", "Defeat the Nightmare"},
    {"Twinsies", "Defeat your Doppelganger"},
    {"Pied Piper", "Defeat 8 golden monsters"},
    {"Well Read", "Open the help"},
    {"Clean Sweep", "Defeat every monster in 10 zones"},
    {"Scourge of Monsters", "Defeat every monster in 32 zones"},
    {"None Left Standing", "Defeat every monster in 52 zones"},
    {"High Five", "Play five of a kind"},
    {"Stargazer", "Earn 24 stars"},
    {"A Full Deck of Stars", "Earn 52 stars"},
    {"Constellation", "Earn 108 stars"},
    {"Treasure Seeker", "Open 10 chests"},
    {"Treasure Hunter", "Open 25 chests"},
    {"Treasure Master", "Open 50 chests"},
    {"Heavy Purse", "Earn 1,000 coins in one zone"},
    {"Dragon's Hoard", "Earn 2,000 coins in one zone"},
    {"Tiny Pouch", "Upgrade your health bag 10 times"},
    {"Tiny Satchel", "Upgrade your health bag 20 times"},
    {"By a Pixel", "Win with exactly 1 health left"},
    {"One and Done", "Win a battle in a single turn"},
    {"Daily Special", "Claim the fifth daily bonus"},
    {"Open Sesame", "Open a gate with friends' keys"},
    {"Ace up the Sleeve", "Play a bonus card"},
    {"Deep Sleeves", "Play 20 bonus cards"},
    {"Card Sharp", "Play 100 bonus cards"},
    {"Leaving Home", "Clear the village"},
    {"On the Road", "Clear the second forest zone"},
    {"Overkill", "Deal 20 more damage than you need"},
    {"Light Fingers", "Steal from an opponent"},
    {"What Was I Doing?", "Make an opponent forget"},
    {"Hush", "Silence an opponent"},
    {"Drop It", "Make an opponent discard"},
    {"Fireproof", "Block a burn with your shield"},
    {"Outspoken", "Block a silence with your shield"},
}};

} // namespace desktop
