#include "drive/Monkey.h"

#include "drive/Failure.h"
#include "engine/Engine.h"
#include "engine/Host.h"
#include "engine/input/TextInput.h"
#include "shell/ZVApp.h"

#include <algorithm>
#include <cctype>

using namespace engine;

namespace drive {
namespace {

constexpr std::size_t MOVES_REMEMBERED = 25;
constexpr int STEPS_PER_LAPSE = 4;
/// Drawing can crash too, but is slow.
constexpr int STEPS_PER_PICTURE = 200;
constexpr double STUCK_SECONDS = 60;
constexpr int SENSIBLE_TRIES = 5;
/// Closer together than the smallest thing that can be tapped.
constexpr float SWEEP_PITCH = 40;

std::string words(const Vec2& point) {
    return std::to_string(static_cast<int>(point.x)) + ' ' + std::to_string(static_cast<int>(point.y));
}

bool isButton(const SeenNode& seen) {
    return dynamic_cast<ControlButton*>(seen.node.get()) != nullptr;
}

std::vector<SeenNode> buttonsOnScreen() {
    std::vector<SeenNode> buttons;
    const Sight sight;
    std::ranges::copy_if(sight.nodes(), std::back_inserter(buttons),
                         [](const SeenNode& seen) { return isButton(seen) && seen.isOnScreen(); });
    return buttons;
}

/// The texts and buttons on screen, less the digits of countdowns.
std::string look() {
    std::string all;
    const Sight sight;
    for (const SeenNode& seen : sight.nodes()) {
        if (seen.isOnScreen() && (isButton(seen) || !seen.text.empty()))
            all += seen.name() + ':' + seen.text + '\n';
    }
    std::erase_if(all, [](unsigned char letter) { return std::isdigit(letter); });
    return all;
}

} // namespace

void Monkey::step() {
    if (m_stepsUntilOnline > 0 && --m_stepsUntilOnline == 0)
        play("online");
    followErrand();
    if (m_errandPlaces > 0 && below(STEPS_PER_LAPSE) != 0)
        goOn();
    else
        makeMove();
    if (below(STEPS_PER_PICTURE) == 0)
        m_game.picture();

    // Often too soon for an animation to end, which is where callbacks get lost or doubled.
    constexpr std::array PAUSES = {0.02, 0.05, 0.1, 0.3, 0.3, 0.7, 1.5};
    const double pause = PAUSES[below(PAUSES.size())];
    play("wait " + std::to_string(pause));
    m_unchangedSeconds += pause;
    watchForLife();
}

void Monkey::makeMove() {
    constexpr std::array JUMPS = {60, 900, 4 * 3600, 24 * 3600, 3 * 24 * 3600};
    const int roll = below(200);
    if (TextInput::current() && roll < 150) {
        typeSomething();
    } else if (roll < 70) {
        pressRareButton();
    } else if (roll < 110) {
        pressButton();
    } else if (roll < 116) {
        constexpr std::array INTERRUPTIONS = {"back", "wait 2", "skip 900"};
        holdThrough(INTERRUPTIONS[below(INTERRUPTIONS.size())]);
    } else if (roll < 160) {
        play("tap " + words(anywhere()));
    } else if (roll < 187) {
        const Vec2 from = anywhere();
        play("drag " + words(from) + ' ' + words(anywhere()));
    } else if (roll < 195) {
        play("back");
    } else if (roll < 197) {
        play("background");
        play("skip " + std::to_string(JUMPS[below(JUMPS.size())]));
        play("foreground");
    } else if (roll < 199) {
        play("skip " + std::to_string(JUMPS[below(JUMPS.size())]));
    } else {
        play("offline");
        m_stepsUntilOnline = 1 + below(30);
    }
}

Vec2 Monkey::anyButton() {
    const std::vector<SeenNode> buttons = buttonsOnScreen();
    if (buttons.empty())
        return anywhere();
    // The topmost are drawn last, and are the likeliest to be uncovered.
    const int count = static_cast<int>(buttons.size());
    return buttons[count - 1 - below(1 + below(count))].middle();
}

void Monkey::pressButton() {
    play("tap " + words(anyButton()));
}

// A dialog takes all input until it is answered, so the way on is one of its own buttons. Any will do: always the same
// one could cancel, again and again, a purchase that the way on then asks for again.
void Monkey::answerDialog() {
    std::vector<SeenNode> buttons = buttonsOnScreen();
    std::erase_if(buttons, [](const SeenNode& seen) {
        const Node* node = seen.node.get();
        while (node->getParent())
            node = node->getParent();
        return node != &host::overlay();
    });
    if (buttons.empty())
        return pressButton();
    play("tap " + words(buttons[below(static_cast<int>(buttons.size()))].middle()));
}

// Of the buttons that take a touch, the one it has pressed least. This leads into the corners of the menus.
void Monkey::pressRareButton() {
    const auto presses = [this](const SeenNode& seen) -> int& {
        const Node* parent = seen.node->getParent();
        return m_presses[seen.name() + '/' + (parent ? parent->getMemberName() : "")];
    };
    std::vector<SeenNode> buttons = buttonsOnScreen();
    std::ranges::shuffle(buttons, m_random);
    std::ranges::stable_sort(buttons, {}, presses);
    for (const SeenNode& button : buttons) {
        int& count = presses(button);
        if (m_game.tryToTap(button)) {
            ++count;
            return remember("tap " + words(button.middle()));
        }
    }
    play("tap " + words(anywhere()));
}

void Monkey::holdThrough(const std::string& line) {
    const Vec2 point = below(2) == 0 ? anyButton() : anywhere();
    remember("# a finger stays on " + words(point) + " during the next line");
    m_game.press(point);
    play(line);
    m_game.release();
}

void Monkey::typeSomething() {
    constexpr std::array TEXTS = {"monkey", "Secret123", "a", "%s%n|&+=", "Žofie ♠", "../x"};
    play(below(3) == 0 ? "enter" : std::string("type ") + TEXTS[below(TEXTS.size())]);
}

Vec2 Monkey::anywhere() {
    const Size screen = ZVApp::screenSize();
    const auto x = static_cast<float>(below(static_cast<int>(screen.width)));
    return {x, static_cast<float>(below(static_cast<int>(screen.height)))};
}

void Monkey::play(const std::string& line) {
    remember(line);
    m_game.run(line);
}

void Monkey::remember(const std::string& line) {
    m_moves.push_back(line);
    if (m_moves.size() > MOVES_REMEMBERED)
        m_moves.pop_front();
}

bool Monkey::noticeChange() {
    // The exit dialog opens over a frozen game too, so it proves nothing.
    if (m_game.host().isShowingDialog())
        return false;
    std::string now = look();
    if (now == m_lastLook)
        return false;
    m_lastLook = std::move(now);
    m_unchangedSeconds = 0;
    return true;
}

void Monkey::watchForLife() {
    if (!noticeChange() && m_unchangedSeconds > STUCK_SECONDS && !tryEverything())
        throw Failure("no input has had any effect for a minute");
}

// Chance can miss a lone small target, or the one drag that a lesson allows, for a long time.
bool Monkey::tryEverything() {
    play("online");
    for (int tries = 0; tries < SENSIBLE_TRIES; ++tries) {
        goOn();
        m_game.wait(1);
        if (noticeChange())
            return true;
    }
    const Size screen = ZVApp::screenSize();
    for (float y = SWEEP_PITCH / 2; y < screen.height; y += SWEEP_PITCH) {
        for (float x = SWEEP_PITCH / 2; x < screen.width; x += SWEEP_PITCH) {
            m_game.tap(Vec2(x, y));
            m_game.wait(0.2);
            if (noticeChange())
                return true;
        }
    }
    return false;
}

std::string Monkey::recentMoves() const {
    std::string lines;
    for (const std::string& move : m_moves)
        lines += "  " + move + '\n';
    return lines;
}

} // namespace drive
