/*
 * Plays the tutorial, and the campaign after it, by looking at the screen and touching what it
 * finds there. playUntil() repeats act(), which reads the overlay's guidance afresh, waits while
 * any of it is still moving, and obeys it. Where nothing is pointed at, goOn() chooses by popup,
 * button and screen. Only the count of obeyed guidance, the state of the back key and the random
 * numbers last from one look to the next, so a caller may also make a new Newcomer for a single
 * act(). The "tutorial" command plays to the end, with pictures if it is given a directory.
 */
#include "drive/Newcomer.h"

#include "battle/BattleManager.h"
#include "battle/ai/PokerLine.h"
#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "battleui/BattleLayer.h"
#include "data/PlayerData.h"
#include "desktop/Host.h"
#include "drive/BattleBot.h"
#include "drive/Command.h"
#include "drive/Failure.h"
#include "map/world/WorldMap.h"
#include "map/world/WorldMapLayer.h"
#include "map/world/ZoneIcon.h"
#include "map/zone/CheckpointSpot.h"
#include "map/zone/EnemySpot.h"
#include "map/zone/ZoneMap.h"
#include "map/zone/ZoneMapLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialBook.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialText.h"

#include <filesystem>
#include <utility>

using namespace engine;

namespace drive {
namespace {

// Together with the limit below, a sequence may last about 600 * 0.6 = 360 seconds of play before
// it counts as stalled.
constexpr double SECONDS_BETWEEN_LOOKS = 0.6;
/// No sequence takes this many.
constexpr int LOOKS_IN_A_STALL = 600;
/// Nor has any this many pieces of guidance.
constexpr int FUTILE_OBEDIENCE = 25;
// An upper limit: a point that falls too near the target is dropped, not drawn again.
constexpr int STRAY_TOUCHES = 3;
/// How far beyond an arrow's tip its target is taken to be.
constexpr float ARROW_REACH = 45;
/// A bubble's picture has a clear rim.
constexpr float EDGE_TOLERANCE = 6;
/// The middle of the screen, free of the top bar and the health gauge, begins this far from the edges.
constexpr float MAP_MARGIN = 200;
/// Where the first guided card goes: an end of the board's middle row.
constexpr int FIRST_GUIDED_CELL = 10;

/// The buttons that lead on where nothing is pointed at, in the order in which they are tried.
const char* const ONWARD_BUTTONS[] = {"Play as Guest", "Use Chip",      "okButton",      "m_acceptButton", "cardBack",
                                      "m_button",      "m_startButton", "m_closeButton", "closeBtn",       "backBtn"};

/// The first card goes to the middle row; the second closes the line that the first began, wherever that was put.
int guidedCell(const CardManager& table) {
    if (table.getCardsPlaced() == 0)
        return FIRST_GUIDED_CELL;
    // Every turn fills both ends of a line, so only the line begun in this one has an end free.
    const CardManager::Cards board = table.getBoardContents();
    // Looks for a line with just one end taken and returns the other end. Lines with both ends
    // taken or both free are passed over.
    for (const PokerLine line : POKER_LINES) {
        const auto [first, second] = cellsOf(line).ends;
        if (board[first] && !board[second])
            return second;
        if (board[second] && !board[first])
            return first;
    }
    throw Failure("the tutorial asks for a second card, but no line is begun");
}

int currentSequence() {
    return static_cast<int>(ZVApp::playerData()->getCurrentTutorialSequence());
}

// Anything short of full opacity counts as still coming or going, and act() then waits for a later
// look.
bool isFading(const Node* node) {
    return node->getDisplayedOpacity() < OPAQUE;
}

// Each edge gives way by the tolerance: a rectangle that starts at x = -5 passes, one at -7 fails.
void requireOnScreen(const Rect& rect, const std::string& what) {
    const Size screen = ZVApp::screenSize();
    if (rect.getMinX() < -EDGE_TOLERANCE || rect.getMaxX() > screen.width + EDGE_TOLERANCE ||
        rect.getMinY() < -EDGE_TOLERANCE || rect.getMaxY() > screen.height + EDGE_TOLERANCE)
        throw Failure(what + " leaves the screen");
}

// Goes by the rectangles alone, so a button that something else covers counts too.
bool isOnButton(Vec2 point) {
    const Sight sight;
    return std::ranges::any_of(sight.nodes(), [point](const SeenNode& seen) {
        const auto* button = dynamic_cast<const ControlButton*>(seen.node.get());
        return button && button->isEnabled() && button->isTouchEnabled() && seen.rectangle.containsPoint(point);
    });
}

/// A button that is not in the dark, a little way beyond the arrow's tip; failing that, what is right before the tip.
Vec2 targetOf(const Rect& arrow, Vec2 direction, const std::optional<Rect>& spotlight) {
    // Half the longer side leads from the center to the tip. An upward arrow of 40 by 80 at (400,
    // 300) has its tip at (400, 340); the points tried are at y = 385, 430 and 475, and without a
    // button it is 385 again.
    const Vec2 tip = arrow.getCenter() + direction * (std::max(arrow.size.width, arrow.size.height) / 2);
    for (const float distance : {ARROW_REACH, 2 * ARROW_REACH, 3 * ARROW_REACH}) {
        const Vec2 point = tip + direction * distance;
        if ((!spotlight || spotlight->containsPoint(point)) && isOnButton(point))
            return point;
    }
    return tip + direction * ARROW_REACH;
}

void playTutorial(Session& game, const Arguments& arguments) {
    Newcomer::Habits habits;
    if (!arguments.empty()) {
        std::filesystem::create_directories(arguments.text());
        // The number lives in the closure and is raised before use, so the first picture in
        // sequence 7 is "101-7.png". Starting from 100 keeps the names in order up to 999. The
        // references hold because the Newcomer does not outlive this call.
        habits.watcher = [&, number = 100]() mutable {
            game.shot(arguments.text() + "/" + std::to_string(++number) + "-" + std::to_string(currentSequence()) +
                      ".png");
        };
    }
    Newcomer(game, habits).playUntil();
}

const Registered<Command> tutorial({"tutorial", "[DIR]", playTutorial});

} // namespace

// Seeded from the session's options, so that the same seed draws the same stray touches.
Newcomer::Newcomer(Session& game, Habits habits)
    : m_game(game), m_habits(std::move(habits)), m_random(game.options().seed) {}

void Newcomer::playUntil(ZVTutorial::Sequence sequence) {
    // A player already at or past the sequence satisfies this at once, and nothing is touched.
    playUntil([sequence] { return ZVApp::playerData()->getCurrentTutorialSequence() >= sequence; },
              "sequence " + std::to_string(static_cast<int>(sequence)));
}

void Newcomer::playUntil(const std::function<bool()>& condition, const std::string& what) {
    int furthest = currentSequence();
    for (int looks = 0; !condition(); ++looks) {
        // Only a sequence beyond the furthest so far clears the counts. Going back and forth
        // between two sequences is therefore still found to be a stall.
        if (currentSequence() > furthest) {
            furthest = currentSequence();
            looks = 0;
            m_timesObeyed = 0;
        }
        if (looks > LOOKS_IN_A_STALL)
            throw Failure("the tutorial never came to " + what + ": it is at " + std::to_string(currentSequence()));
        act();
        // Lets the game run between looks, but checks the condition at every frame, so that it
        // stops on the very frame that meets it.
        for (int frame = 0; frame < SECONDS_BETWEEN_LOOKS * Session::FRAMES_PER_SECOND && !condition(); ++frame)
            m_game.step();
    }
}

Newcomer::Guidance Newcomer::readGuidance() {
    Guidance guidance;
    TutorialLayer* overlay = ZVApp::layerManager()->getTutorialLayer();
    // With a popup open the guidance stays empty, so that act() goes on to goOn(), which deals
    // with the popup.
    if (!overlay || ZVApp::layerManager()->currentPopupType() != Popup::Type::None)
        return guidance;

    // Copied, because a list that belongs to the temporary Sight would be gone before the loop
    // began.
    for (const SeenNode& seen : std::vector(Sight().nodes())) {
        auto* bubble = dynamic_cast<TutorialText*>(seen.node.get());
        if (!bubble)
            continue;
        guidance.bubbles.push_back(bubble);
        guidance.fading |= isFading(bubble);
        if (bubble->getButton())
            guidance.button = LessonOverlay::worldPositionOf(bubble->getButton());
    }
    const TutorialLayerBlocker* blocker = overlay->getBlocker();
    guidance.blocking = blocker->getEnabled() && blocker->getValidationFlags() != TutorialLayerBlocker::VALIDATE_NONE;
    if (const ZVSpriteHole* hole = blocker->getSpriteHole(); hole->isVisible()) {
        guidance.spotlight = hole->getHole();
        // A spotlight with an action running may still be on its way to its place, so its center
        // is not yet the point to touch.
        guidance.fading |= hole->getNumberOfRunningActions() > 0;
    }
    // Each arrow with the way it points; y grows upwards.
    const std::pair<Sprite*, Vec2> arrows[] = {{overlay->getUpArrow(false), {0, 1}},
                                               {overlay->getDownArrow(false), {0, -1}},
                                               {overlay->getLeftArrow(false), {-1, 0}},
                                               {overlay->getRightArrow(false), {1, 0}}};
    for (const auto& [arrow, direction] : arrows) {
        if (!arrow->isVisible())
            continue;
        const Rect rect = LessonOverlay::worldRectOf(arrow);
        guidance.arrows.push_back(rect);
        guidance.fading |= isFading(arrow);
        // Every visible arrow is kept for checkPlacement(), but the last one in the list decides
        // the target.
        guidance.target = targetOf(rect, direction, guidance.spotlight);
    }
    return guidance;
}

void Newcomer::checkPlacement(const Guidance& guidance) {
    for (const TutorialText* bubble : guidance.bubbles) {
        const std::string what = "the bubble \"" + bubble->getLabel()->getString() + '"';
        if (!bubble->getLabel()->getString().empty())
            requireOnScreen(LessonOverlay::worldRectOf(bubble->getLabel()), what);
        if (bubble->getButton())
            requireOnScreen(LessonOverlay::worldRectOf(bubble->getButton()), "the button of " + what);
    }
    // An empty rectangle at the center: an arrow may stick out over the edge as long as its middle
    // is on the screen.
    for (const Rect& arrow : guidance.arrows)
        requireOnScreen({arrow.getCenter(), Size()}, "an arrow");
}

void Newcomer::act() {
    // Touches wait until the layer manager is ready for a transition.
    if (!ZVApp::layerManager()->canTransition())
        return;
    const Guidance guidance = readGuidance();
    // While something fades it neither obeys nor goes on: a target read now could have moved by
    // the time of the touch.
    if (!guidance.fading && !obey(guidance))
        goOn();
}

// Returns false only when nothing is pointed at, which sends act() to goOn(). Pressing the back
// key or answering the dialog also counts as having acted for this look.
bool Newcomer::obey(const Guidance& guidance) {
    // A spotlight without a bubble is not taken as a request to touch it.
    const bool spotlightAlone = guidance.spotlight && !guidance.bubbles.empty();
    if (!guidance.button && !guidance.target && !spotlightAlone)
        return false;
    // Flips at each look while the habit is on: the first look presses the back key, the second
    // obeys. Without the habit it stays false.
    m_triedBackKey = m_habits.backKey && !m_triedBackKey;
    if (m_triedBackKey) {
        // Noted before the key is pressed, so that only a dialog the key itself brought up is
        // answered below.
        m_dialogBeforeBackKey = m_game.host().isShowingDialog();
        m_game.back();
        return true;
    }
    // Back key presses have returned above and do not count. playUntil() sets this to 0 when the
    // tutorial gets further.
    if (++m_timesObeyed > FUTILE_OBEDIENCE)
        throw Failure("doing as the tutorial says leads nowhere");
    // The back key may have brought up the host's dialog that asks whether to leave, over the lesson: what the lesson
    // points at lies under it, and a touch there could land on one of its buttons. The dialog is answered no first,
    // and the lesson is obeyed next.
    if (m_habits.backKey && !std::exchange(m_dialogBeforeBackKey, true) && m_game.host().isShowingDialog()) {
        m_game.back();
        // The next look flips this to false and so obeys, instead of pressing the back key once
        // more.
        m_triedBackKey = true;
        return true;
    }
    // Comes before the placement check, so that a watcher taking pictures has one of the guidance
    // that then fails.
    if (m_habits.watcher)
        m_habits.watcher();
    checkPlacement(guidance);
    if (guidance.button) {
        m_game.tap(*guidance.button);
        return true;
    }
    // Strays are made only while the overlay blocks touches; otherwise they could set off
    // something in the game.
    if (m_habits.strays && guidance.blocking)
        stray(guidance);
    // The spotlight has a value here: without a button or a target, only a spotlight with a bubble
    // gets past the first check.
    touch(guidance.target ? *guidance.target : guidance.spotlight->getCenter());
    return true;
}

void Newcomer::stray(const Guidance& guidance) {
    const Size screen = ZVApp::screenSize();
    for (int count = 0; count < STRAY_TOUCHES; ++count) {
        const Vec2 point(std::uniform_real_distribution(0.f, screen.width)(m_random),
                         std::uniform_real_distribution(0.f, screen.height)(m_random));
        // Keeps 200 units away from the target, so that a stray does not do by accident what the
        // lesson asks for.
        const bool nearTarget = guidance.target && (point - *guidance.target).length() < MAP_MARGIN;
        if (!nearTarget && !(guidance.spotlight && guidance.spotlight->containsPoint(point)))
            m_game.tap(point);
    }
}

/// A hand card is carried to the board; anything else is tapped.
void Newcomer::touch(Vec2 target) {
    if (const auto* screen = ZVApp::layerManager()->activeLayer<BattleLayer*>()) {
        const CardManager& table = *screen->getCardManager();
        // Finds the hand card under the target. Empty slots give null and are skipped, and if no
        // card is hit the target is tapped.
        for (int slot = 0; slot < CardManager::HAND_SIZE; ++slot) {
            const Card* card = table.getCardAt(Source::Player1, slot);
            if (card && card->getBoundingBox().containsPoint(target)) {
                return BattleBot(m_game).drag(Source::Player1, slot, guidedCell(table));
            }
        }
    }
    m_game.tap(target);
}

// One action a look at most, from the most particular to the most general. A popup over a battle
// is handled before the battle goes on.
void Newcomer::goOn() {
    const LayerManager* screens = ZVApp::layerManager();
    const bool popup = screens->currentPopupType() != Popup::Type::None;
    if (!popup && screens->isTopLayer(ZVLayerType::Battle))
        return playBattle();
    if (m_game.find<TutorialBook>() && m_game.tryButton("m_opponentStatsButton"))
        return;
    // Stops at the first button that could be pressed, so the order of the list is the order of
    // preference.
    if (std::ranges::any_of(ONWARD_BUTTONS, [this](const char* name) { return m_game.tryButton(name); }))
        return;
    // A popup with none of those buttons is left by the back key.
    if (popup)
        m_game.back();
    else if (screens->isTopLayer(ZVLayerType::Story))
        m_game.tap(ZVApp::screenCenter());
    else if (screens->isTopLayer(ZVLayerType::ZoneMap))
        crossZone();
    else if (screens->isTopLayer(ZVLayerType::WorldMap))
        enterNextZone();
}

void Newcomer::playBattle() {
    if (!ZVApp::layerManager()->activeLayer<BattleLayer*>()->getBattleManager())
        return;
    BattleBot bot(m_game);
    if (bot.battle().isBattleOver())
        bot.fight();
    else if (bot.isMyTurn() && !readGuidance().blocking)
        bot.move();
}

void Newcomer::crossZone() {
    const auto* screen = ZVApp::layerManager()->activeLayer<ZoneMapLayer*>();
    const ZoneMap* map = screen->getZoneMap();
    // During the entry, or while the map takes no touches, a tap in the middle is all it tries.
    if (screen->getIsInEntryFlow() || !map->getTouchEnabled())
        return m_game.tap(ZVApp::screenCenter());
    if (!ZVApp::playerData()->hasCompletedTutorialVillage1())
        return;

    const Node* spot = map->getExitSpot();
    // Counts down so that the lowest uncleared id is assigned last and wins. With ids 0 to 4, of
    // which 0 and 1 are cleared, spot becomes 4, 3 and then 2. With all cleared it stays the exit.
    for (int id = map->getMaxEnemyCount() - 1; id >= 0; --id) {
        const EnemySpot* enemy = map->getEnemySpotById(id);
        if (enemy && !enemy->getCleared())
            spot = enemy;
    }
    const Vec2 place = spot->convertToWorldSpace({0, 20});
    const Vec2 center = ZVApp::screenCenter();
    // How far the spot lies outside the middle band. With a center at y = 480 the band reaches 480
    // - 200 = 280 each way; a spot at 900 is 420 away, so beyond is 140 and the map is dragged
    // down by 200.
    const float beyond = std::abs(place.y - center.y) - (center.y - MAP_MARGIN);
    if (beyond > 0)
        m_game.drag(center, center + Vec2(0, std::copysign(MAP_MARGIN, center.y - place.y)));
    // Taps only if the spot has not moved: no drag was needed, or the map could go no further.
    // Otherwise the next look measures again.
    if (const Vec2 now = spot->convertToWorldSpace({0, 20}); now == place)
        m_game.tap(place);
}

void Newcomer::enterNextZone() {
    const auto* screen = ZVApp::layerManager()->activeLayer<WorldMapLayer*>();
    const ZoneIcon* icon = screen->getWorldMap()->getZoneIconForZoneId(ZVApp::playerData()->getMaxZone());
    // With no icon, or during the entry, it does nothing and leaves it to a later look.
    if (icon && !screen->getIsInEntryFlow())
        m_game.tap(LessonOverlay::worldPositionOf(icon));
}

} // namespace drive
