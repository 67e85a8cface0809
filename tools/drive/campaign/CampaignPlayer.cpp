/*
 * Plays a campaign from the tutorial to a chosen zone by looking at the screen at intervals and
 * making one move per look. Popups are answered before anything else, then the top layer decides
 * what to do. No plan is kept between looks: each move follows from the player's data and what is
 * shown, so a tap without effect is simply tried again. Zone records are opened when a zone is
 * entered and closed once it is cleared, and a stall or too many tries ends the run with a
 * Failure.
 */
#include "drive/campaign/CampaignPlayer.h"

#include "battle/combatant/AggregateBattleStats.h"
#include "battle/combatant/BattleStats.h"
#include "data/PlayerData.h"
#include "data/content/ZoneData.h"
#include "drive/Finding.h"
#include "drive/Newcomer.h"
#include "drive/campaign/GearAdviser.h"
#include "map/hud/HUDLayer.h"
#include "map/panels/PreZoneGoals.h"
#include "map/session/StarData.h"
#include "map/world/WorldMap.h"
#include "map/world/WorldMapLayer.h"
#include "map/world/ZoneIcon.h"
#include "map/zone/ZoneMapLayer.h"
#include "map/zone/ZoneWorld.h"
#include "server/assets/ZVAssetManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/popups/NotificationLayer.h"
#include "shell/popups/PopupBase.h"
#include "shop/ShopManager.h"
#include "social/screens/SocialGateIcon.h"

using namespace engine;

namespace drive {
namespace {

// Both limits on waiting count looks, not frames, so changing this interval leaves the stall limit
// at the same span of game time.
constexpr int FRAMES_BETWEEN_LOOKS = 20;
/// Three minutes, which the longest story stays well within.
constexpr int LOOKS_IN_A_STALL = 180 * Session::FRAMES_PER_SECOND / FRAMES_BETWEEN_LOOKS;
constexpr int MOST_TRIES = 15;

/// Between these shares of the screen's height, nothing of the HUD lies over a map.
constexpr float CLEAR_BOTTOM = 0.2f;
constexpr float CLEAR_TOP = 0.85f;
/// No icon or spot comes this close to the right edge.
constexpr float EDGE_MARGIN = 4;
// One drag covers less than the clear band, which is 0.65 of the height, and from the middle of
// the screen it ends at 0.25 or 0.75, well inside it.
constexpr float SCROLL_SHARE = 0.25f;

// Null while no shown icon carries the id of the gate that is shut, in which case the caller waits
// for a later look.
const Node* findGateButton(WorldMapLayer& screen) {
    const std::string shut = ZVApp::playerData()->getCurrentGate();
    const auto* icon =
        findShown<SocialGateIcon>(&screen, [&shut](auto& gate) { return gate.getSocialGateId() == shut; });
    return icon ? icon->getButton() : nullptr;
}

} // namespace

CampaignPlayer::CampaignPlayer(Session& game, Listeners listeners) : m_game(game), m_listeners(std::move(listeners)) {}

void CampaignPlayer::playThrough(int lastZone) {
    m_lastZone = lastZone;
    playTutorial();
    for (m_finished = false; !m_finished; m_game.step(FRAMES_BETWEEN_LOOKS)) {
        if (++m_looksSinceProgress > LOOKS_IN_A_STALL)
            throw Failure("the campaign has stalled at zone " + std::to_string(m_zone));
        act();
    }
}

void CampaignPlayer::playTutorial() {
    // The records are updated before the end is tested, so the look that finds the tutorial over
    // still notes its last win or cleared zone.
    const auto isOver = [this] {
        watchTutorial();
        return !ZVApp::playerData()->inTutorial();
    };
    if (ZVApp::playerData()->inTutorial())
        Newcomer(m_game).playUntil(isOver, "its end");
}

/// Keeps the records of the zones that the tutorial leads through.
void CampaignPlayer::watchTutorial() {
    const PlayerData& player = *ZVApp::playerData();
    // Must come before beginTry, which moves m_zone on: the cleared zone's record would otherwise
    // stay open.
    if (m_zone > m_lastRecorded && m_zone == player.getHighestZoneCompleted())
        closeRecord(m_zone);
    if (player.getCurrentZone() < FIRST_CAMPAIGN_ZONE)
        return;
    if (player.getCurrentZone() != m_zone)
        beginTry(player.getCurrentZone());
    const auto& victories = player.getAggregateBattleStats()->getBattleSessionData();
    // Compares the victories with the wins already noted, so a win is counted once however often
    // this runs. A call adds at most one, taken from the latest victory.
    if (std::ssize(victories) > record().ordinary.wins) {
        const int turns = victories.back()->getRecordForKey(BattleStats::Keys::TotalUserTurns);
        record().ordinary += {.battles = 1, .wins = 1, .turns = turns};
    }
}

void CampaignPlayer::act() {
    const LayerManager& screens = *ZVApp::layerManager();
    // An open popup or alert is handled even while the layers cannot change; everything below
    // waits for that.
    if (screens.isShowingPopup() || screens.getNotificationLayer()->hasAlert())
        return answerPopup();
    if (!screens.canTransition())
        return;
    switch (screens.getTopLayerType()) {
    case ZVLayerType::WorldMap:
        return actOnWorldMap(*screens.activeLayer<WorldMapLayer*>());
    case ZVLayerType::ZoneMap:
        return actInZone(*screens.activeLayer<ZoneMapLayer*>());
    case ZVLayerType::Battle:
        return fight();
    case ZVLayerType::Shop:
        return actInShop(screens.peekTopLayer());
    case ZVLayerType::Story:
        return m_game.tap(ZVApp::screenCenter());
    default:
        return;
    }
}

// The order of the names is their priority: the first with a live button is tapped and the rest
// are ignored. False means that nothing was tapped.
bool CampaignPlayer::press(Node* root, std::initializer_list<const char*> members) {
    for (const char* member : members) {
        if (const Node* button = findLiveButton(root, member)) {
            m_game.tap(middleOf(button));
            return true;
        }
    }
    return false;
}

// True means that the node can be tapped now. After a drag that moved the map it returns false,
// and the caller comes back at a later look to measure again.
bool CampaignPlayer::scrollTo(const Node* node) {
    const Size screen = ZVApp::screenSize();
    const auto height = [&] { return node->convertToWorldSpaceAR({}).y / screen.height; };
    const float before = height();
    if (before > CLEAR_BOTTOM && before < CLEAR_TOP)
        return true;
    const Vec2 from(screen.width - EDGE_MARGIN, screen.height / 2);
    // A node at 0.1 of the height is dragged upwards by a quarter of the screen, one at 0.9
    // downwards.
    m_game.drag(from, from + Vec2(0, screen.height * (before < CLEAR_TOP ? SCROLL_SHARE : -SCROLL_SHARE)));
    // The map may have reached its end.
    return height() == before;
}

void CampaignPlayer::answerPopup() {
    const LayerManager& screens = *ZVApp::layerManager();
    Node* popups = screens.getNotificationLayer();
    // An alert takes precedence over the type of the popup, and is answered by the default case.
    switch (screens.getNotificationLayer()->hasAlert() ? Popup::Type::Alert : screens.currentPopupType()) {
    case Popup::Type::AssetDownload:
        if (!ZVApp::getAssetManager()->isSynchronizingAssets())
            press(popups, {"m_button"});
        return;
    case Popup::Type::SocialGate:
        return payForGate(popups);
    case Popup::Type::RefillChip:
        press(popups, {"m_refillChipButton"});
        return;
    default:
        // Going back is the last resort, for a popup that offers neither button.
        if (!press(popups, {"m_acceptButton", "cardBack"}))
            m_game.back();
    }
}

void CampaignPlayer::payForGate(Node* popup) {
    PlayerData& player = *ZVApp::playerData();
    if (player.getCurrentGate().empty())
        return;
    // The gate's id is also the id of the shop resource that holds its price. Soft currency is
    // preferred, and the other button is pressed only when it falls short.
    const int price = ZVApp::getShopManager()->getResourceById(player.getCurrentGate())->softCurrencyCost;
    press(popup, {player.canPurchaseWithSoftCurrency(price) ? "m_unlockScBtn" : "m_unlockHcBtn"});
}

void CampaignPlayer::actOnWorldMap(WorldMapLayer& screen) {
    m_inZone = false;
    if (screen.getIsInEntryFlow())
        return;
    const PlayerData& player = *ZVApp::playerData();
    const int cleared = player.getHighestZoneCompleted();
    // The order of these branches matters. Gate and gear come before the record is closed, so its
    // coins and gems are what remains after that spending. Closing comes before the finish, so the
    // last zone is recorded too. With zone 5 cleared and 4 last recorded, one look closes 5 and
    // the next finishes or goes on.
    if (auto* goals = findShown<PreZoneGoals>(&screen)) {
        press(goals, {"m_startButton"});
    } else if (!player.getCurrentGate().empty()) {
        if (const Node* gate = findGateButton(screen); gate && scrollTo(gate))
            m_game.tap(middleOf(gate));
    } else if (adviseOnGear()) {
        press(ZVApp::layerManager()->getHUD(), {"m_shopButton"});
    } else if (m_zone == cleared && m_lastRecorded < cleared) {
        closeRecord(cleared);
    } else if (cleared >= m_lastZone) {
        m_finished = true;
    } else if (const ZoneIcon* icon = screen.getWorldMap()->getZoneIconForZoneId(player.getMaxZone())) {
        if (scrollTo(icon))
            m_game.tap(middleOf(icon->getButton()));
    }
}

void CampaignPlayer::beginTry(int zone) {
    const PlayerData& player = *ZVApp::playerData();
    m_zone = zone;
    m_inZone = true;
    // Takes the count before it is raised: the first try starts with 0 defeats, the third with 2.
    m_defeats = record().tries++;
    record().name = player.getZoneData()->getZoneName();
    // The sixteenth try throws as it begins, after fifteen that did not clear the zone.
    if (record().tries > MOST_TRIES)
        throw Failure("zone " + std::to_string(zone) + " was lost " + std::to_string(MOST_TRIES) + " times");
    noteProgress();
}

void CampaignPlayer::closeRecord(int zone) {
    PlayerData& player = *ZVApp::playerData();
    record().coins = player.getActualSoftCurrency();
    record().gems = player.getActualHardCurrency();
    // Goals are appended, so closing a record twice would list them twice; both calls here check
    // m_lastRecorded first.
    for (const StarData& goal : player.getStars())
        (player.isStarIdComplete(goal.getId()) ? record().goalsMet : record().goalsMissed).push_back(goal.getName());
    // Set before the listener is called, so the zone already counts as recorded while it runs.
    m_lastRecorded = zone;
    if (m_listeners.zoneDone)
        m_listeners.zoneDone(zone);
}

} // namespace drive
