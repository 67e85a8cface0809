#include "drive/Gallery.h"
#include "drive/Newcomer.h"

namespace drive {
namespace {

/// A new guest plays the tutorial until that text shows.
Exhibit lesson(const std::string& name, const std::string& text) {
    const auto play = [text](Session& game) { Newcomer(game).playUntil([&] { return game.sees(text); }, text); };
    return {"tutorial/" + name, play, Profile::NewGuest};
}

const Registered<Exhibit> exhibits[] = {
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
