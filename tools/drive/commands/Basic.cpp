/*
 * Gives the driver its basic commands: touches, typing, waiting, moving the clock and looking at
 * the screen. Each entry pairs a name and the form of its arguments with code that turns the words
 * into a call on the session. The session does the work; only the reading of points and the check
 * on times are done here.
 */
#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Output.h"
#include "drive/Session.h"

namespace drive {
namespace {

// Takes the number at first and the one after it, so both must exist. A drag reads its points at 0
// and 2.
engine::Vec2 pointAt(const std::vector<double>& numbers, std::size_t first) {
    return {static_cast<float>(numbers[first]), static_cast<float>(numbers[first + 1])};
}

void tap(Session& session, const Arguments& arguments) {
    // Two numbers are always a place, so a label made of just two numbers cannot be tapped by its
    // text.
    if (arguments.areNumbers(2))
        session.tap(pointAt(arguments.numbers(2), 0));
    else
        session.tap(arguments.text());
}

void drag(Session& session, const Arguments& arguments) {
    const auto numbers = arguments.numbers(4);
    session.drag(pointAt(numbers, 0), pointAt(numbers, 2));
}

void wheel(Session& session, const Arguments& arguments) {
    const auto numbers = arguments.numbers(3);
    session.wheel(pointAt(numbers, 0), static_cast<float>(numbers[2]));
}

// Shared by wait and skip. Zero passes; a negative time throws before the session is touched.
double seconds(const Arguments& arguments) {
    if (arguments.number() < 0)
        throw Failure("time does not go back");
    return arguments.number();
}

using Words = const Arguments&;

const Registered<Command> commands[] = {
    Command{"wait", "SECONDS", [](Session& session, Words words) { session.wait(seconds(words)); }},
    Command{"until", "TEXT", [](Session& session, Words words) { session.until(words.text()); }},
    Command{"gone", "TEXT", [](Session& session, Words words) { session.untilGone(words.text()); }},
    Command{"tap", "TEXT | X Y", tap},
    Command{"drag", "X Y X Y", drag},
    Command{"wheel", "X Y TURNS", wheel},
    Command{"type", "TEXT", [](Session& session, Words words) { session.type(words.text()); }},
    Command{"erase", "COUNT", [](Session& session, Words words) { session.erase(static_cast<int>(words.number())); }},
    Command{"enter", "", [](Session& session, Words) { session.enter(); }},
    Command{"back", "", [](Session& session, Words) { session.back(); }},
    Command{"background", "", [](Session& session, Words) { session.background(); }},
    Command{"foreground", "", [](Session& session, Words) { session.foreground(); }},
    Command{"skip", "SECONDS", [](Session& session, Words words) { session.skip(seconds(words)); }},
    Command{"shot", "FILE.png", [](Session& session, Words words) { session.shot(words.text()); }},
    Command{"tree", "", [](Session& session, Words) { printLine(session.tree()); }},
};

} // namespace
} // namespace drive
