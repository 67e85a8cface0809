#include "drive/Gallery.h"
#include "drive/Newcomer.h"

namespace drive {
namespace {

/// A new guest plays the tutorial until that text shows.
Exhibit lesson(const std::string& name, const std::string& text) {
    const auto play = [text](Session& game) { Newcomer(game).playUntil([&] { return game.sees(text); }, text); };
    return {"tutorial/" + name, play, Profile::NewGuest};
}

/// The drag lesson, once its first bubble has been answered and the player is to drop the first card.
void showDragLesson(Session& game) {
    Newcomer(game).playUntil([&] { return game.sees("Drag and drop") && !game.sees("OK"); }, "the drag lesson");
    game.wait(1);
}

const Registered<Exhibit> exhibits[] = {
    Exhibit{"tutorial/drag", showDragLesson, Profile::NewGuest},
    lesson("hand-forms", "Try it out!"),
    lesson("damage", "Damage is dealt"),
    lesson("passing", "must pass!"),
    lesson("tapping", "(TAP)"),
    lesson("refill-chip", "Your first refill"),
    lesson("jokers", "Jokers act"),
    lesson("status-book", "Know your foe!"),
};

} // namespace
} // namespace drive
