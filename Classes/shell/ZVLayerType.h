#pragma once

/// The id that every screen and overlay carries.
enum class ZVLayerType : int {
    None = 0,
    Title = 1,
    Work = 2,
    ZoneMap = 3,
    Battle = 4,
    WorldMap = 5,
    HUD = 6,
    Notification = 7,
    Shop = 8,
    Account = 9,
    Tutorial = 10,
    Loading = 11,
    Story = 12,
    Tower = 13,
};

/// How a new screen meets the one on top of the stack.
enum class ZVLayerStackTransition : int {
    Push = 0,   ///< Replaces the top screen.
    Stack = 1,  ///< Covers the top screen.
    Reveal = 2, ///< Removes the top screen and shows one that is already in the scene.
};
