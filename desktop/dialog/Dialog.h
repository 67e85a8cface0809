#pragma once

#include <functional>
#include <string>
#include <vector>

namespace desktop {

/// A card that the host shows above the game, for Host::showDialog(). It takes all input until it closes, and reports
/// exactly once, through onButton or onRow.
struct Dialog {
    /// Green goes on, blue is neutral, red leaves or warns.
    enum class Colour { Green, Blue, Red };
    /// What onButton is given when the dialog ran out of time.
    static constexpr int TIMED_OUT = -1;
    /// A backButton that makes the back key do nothing.
    static constexpr int NO_BUTTON = -1;

    struct Button {
        std::string text;
        Colour colour = Colour::Blue;
    };
    struct Row {
        std::string title;
        std::string detail;
        std::string picture;
        bool dimmed = false;
    };

    std::string title;
    /// The title's ribbon: red for a card that tells of something gone wrong, as the game's own error alerts are.
    Colour ribbon = Colour::Blue;
    std::string body;
    /// The name of a loaded sprite frame, the key of a cached texture or a picture file; may be empty.
    std::string picture;
    /// A list under the body, which scrolls when it is long.
    std::vector<Row> rows;
    /// From left to right.
    std::vector<Button> buttons;
    /// The index of the button that the back key presses.
    int backButton = NO_BUTTON;
    /// Above zero, the dialog counts down and then closes by itself.
    float seconds = 0;

    std::function<void(int button)> onButton;
    /// With this set, a tap on a row chooses it and closes the dialog.
    std::function<void(int row)> onRow;
    /// False for a dialog that draws the content of one of the game's popups, whose shade is already on screen.
    bool shaded = true;
};

} // namespace desktop
