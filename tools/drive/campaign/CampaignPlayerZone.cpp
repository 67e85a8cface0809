// How the player crosses a zone.

#include "battle/BattlePlayer.h"
#include "battleui/loadout/PreBattleNode.h"
#include "battleui/loadout/SpellHorizontalScroller.h"
#include "data/PlayerData.h"
#include "data/PlayerSpellInventory.h"
#include "drive/BattleBot.h"
#include "drive/Finding.h"
#include "drive/campaign/CampaignPlayer.h"
#include "map/hud/HUDLayer.h"
#include "map/panels/ZoneComplete.h"
#include "map/session/StarData.h"
#include "map/session/ZoneSessionData.h"
#include "map/zone/CheckpointSpot.h"
#include "map/zone/EnemySpot.h"
#include "map/zone/ZoneMap.h"
#include "map/zone/ZoneMapLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"

#include <algorithm>

using namespace engine;

namespace drive {
namespace {

/// After this many defeats in a zone, the player takes up each of these habits.
constexpr int DEFEATS_TO_KEEP_TO_THE_ROAD = 2;
// From here on the coin and gem slots are filled too; before that they are kept empty.
constexpr int DEFEATS_TO_USE_OWN_SPELLS = 2;
// This limits only further refills. One is taken without regard to defeats while the session has
// spent nothing on them.
constexpr int DEFEATS_TO_BUY_REFILLS = 3;
constexpr int DEFEATS_TO_BUY_A_REVIVE = 4;

/// The shares of health below which a refill is taken.
constexpr float LOW_HEALTH = 0.5f;
constexpr float LOW_HEALTH_FOR_A_BOSS = 0.8f;

/// Beside the panels, where a tap hurries the tally.
constexpr Vec2 BLANK_PLACE{10, 500};
// The furthest that one drag pulls the spell strip.
constexpr float LONGEST_SWIPE = 220;
// Bounds the swiping, so that a strip that never brings the card to the bracket cannot hold the
// player in the loop.
constexpr int MOST_SWIPES = 40;
// Lets the picker come to rest after a tap or swipe, since positions read while it still moves
// would be out of date.
constexpr double SNAP_SECONDS = 0.6;

/// Best first.
const std::vector<std::string> FREE_SPELLS = {"Heal", "Berserk"};
// Berserk is also a free spell; spellFor passes over it here when the free slot already holds it.
const std::vector<std::string> COIN_SPELLS = {"Berserk", "Guard", "Wild Up"};
const std::vector<std::string> GEM_SPELLS = {"Miracle", "Quick", "Royal Court", "Fortune", "Rest"};

} // namespace

// Does at most one thing for each look. A map that takes touches comes first, then the panel
// before a battle, then the panels of a cleared zone; if none of these is there, the look passes
// without a touch.
void CampaignPlayer::actInZone(ZoneMapLayer& screen) {
    // Stands before the check of the entry flow, so the try begins even while the zone is still
    // coming in.
    if (!m_inZone)
        beginTry(ZVApp::playerData()->getCurrentZone());
    if (screen.getIsInEntryFlow())
        return;
    // The old pointer is only compared, never followed. A new screen brings a new picker, so
    // spells that the last one lacked may be asked for again.
    if (std::exchange(m_pickerScreen, &screen) != &screen)
        m_unoffered.clear();
    const ZoneMap& map = *screen.getZoneMap();
    if (map.getTouchEnabled()) {
        // The exchange notes the zone whether or not anyone listens. A second try at the same zone
        // finds its number already there and does not report it again.
        if (std::exchange(m_lastSeen, m_zone) != m_zone && m_listeners.zoneSeen)
            m_listeners.zoneSeen(m_zone);
        // While scrollTo still has to drag it answers false, and the tap is left to a later look.
        if (const Node* spot = nextSpot(map); scrollTo(spot))
            m_game.tap(spot->convertToWorldSpace({}));
    } else if (auto* panel = findShown<PreBattleNode>(&screen)) {
        prepareForBattle(*panel);
    } else if (auto* panels = findShown<ZoneComplete>(&screen)) {
        // With no live button among these the tally is still running, and the tap hurries it on.
        if (!press(panels, {"m_button", "okButton", "cardBack", "m_closeButton"}))
            m_game.tap(BLANK_PLACE);
    }
}

/// A walk to the exit ends at the first monster in the way.
const Node* CampaignPlayer::nextSpot(const ZoneMap& map) const {
    const PlayerData& player = *ZVApp::playerData();
    // A monster that still stands where the player is comes before any choice of road.
    if (const EnemySpot* here = map.getEnemySpotById(player.getCurrentNode()); here && !here->getCleared())
        return here;
    const EnemySpot* choice = nullptr;
    for (const int id : player.getNextNodes()) {
        const EnemySpot* spot = map.getEnemySpotById(id);
        if (!spot || spot->getCleared())
            continue;
        // A chest is taken at once, however many defeats there have been and whatever was chosen
        // before it.
        if (spot->getCharacterData()->getIsChest())
            return spot;
        // The first ordinary monster is kept, and a boss only until an ordinary one turns up. With
        // a boss, a monster and another monster next, the boss is chosen, the first monster
        // replaces it, and the second changes nothing. From two defeats on nothing is chosen here,
        // which leaves chests and the exit.
        if (m_defeats < DEFEATS_TO_KEEP_TO_THE_ROAD && (!choice || choice->getCharacterData()->getIsBoss()))
            choice = spot;
    }
    return choice ? static_cast<const Node*>(choice) : map.getExitSpot();
}

// The order is refill, spells, energy, start. Each step before the start returns, so that the next
// look reads health, slots and energy anew and starts only when nothing is left to put right.
void CampaignPlayer::prepareForBattle(PreBattleNode& panel) {
    if (!findLiveButton(&panel, "m_startButton"))
        return;
    PlayerData& player = *ZVApp::playerData();
    const CharacterData& target = *panel.getTargetData();
    // A chest is not fought, so health and spells do not matter for it; its energy cost still
    // does.
    if (!target.getIsChest()) {
        if (wantsRefill(target.getIsBoss())) {
            press(ZVApp::layerManager()->getHUD(), {"m_refillChipButton"});
            return;
        }
        for (const SpellMode slot : SPELL_MODES) {
            // An empty answer is compared as well, so a slot that should be empty but holds a
            // spell is also sent to pickSpell, which clears it.
            if (const std::string spell = spellFor(slot); spell != player.getSelectedMagicId(slot))
                return pickSpell(panel, slot, spell);
        }
    }
    // Jumps the time that a refill from nothing to the maximum takes, however little is missing,
    // so the wait need not be worked out from the present count.
    if (player.getEnergyCount() < target.getCost())
        return m_game.skip(PlayerData::MAX_ENERGY * PlayerData::ENERGY_REFILL_SECONDS);
    press(&panel, {"m_startButton"});
}

// At 90 of 150 health the share is 0.6: enough for an ordinary monster, but too little before a
// boss.
bool CampaignPlayer::wantsRefill(bool beforeBoss) const {
    PlayerData& player = *ZVApp::playerData();
    const float health = player.getHealth() / static_cast<float>(player.getMaxHealth());
    if (health >= (beforeBoss ? LOW_HEALTH_FOR_A_BOSS : LOW_HEALTH))
        return false;
    const int price = ZVApp::getShopManager()->getRefillChipList().at(0).hardCurrencyCost;
    // The first refill is taken without a look at the gems. Any later one needs three defeats and
    // gems for at least the price of the first chip in the list.
    return player.getZoneSessionData()->refillCoinSpent == 0 ||
           (m_defeats >= DEFEATS_TO_BUY_REFILLS && player.getActualHardCurrency() >= price);
}

std::string CampaignPlayer::spellFor(SpellMode slot) const {
    const PlayerData& player = *ZVApp::playerData();
    const PlayerSpellInventory& spells = *player.getSpellInventory();
    if (slot == SpellMode::Free) {
        const auto goal = std::ranges::find(player.getStars(), StarData::Criteria::Magic, &StarData::getCriteria);
        // The goal counts only on the first try and only while it is not yet met. The test against
        // the end must come before the goal is read, as the player may have no such star.
        const bool forGoal = m_defeats == 0 && goal != player.getStars().end() && !StarData(*goal).validate();
        // When the goal decides, its own spells are the only candidates: if none is unlocked and
        // offered, the slot stays empty rather than falling back on the usual ones.
        for (const std::string& id : forGoal ? goal->getRange() : FREE_SPELLS) {
            if (spells.getUnlockedStatusForSpell(id) && !m_unoffered.contains(id))
                return id;
        }
        return {};
    }
    if (m_defeats < DEFEATS_TO_USE_OWN_SPELLS)
        return {};
    for (const std::string& id : slot == SpellMode::SoftCurrency ? COIN_SPELLS : GEM_SPELLS) {
        // Keeps one spell out of two slots. With Berserk in the free slot, the coin slot goes on
        // to Guard, provided that it is unlocked, in stock and offered.
        const bool taken = id == player.getSelectedMagicId(SpellMode::Free);
        if (!taken && spells.getUnlockedStatusForSpell(id) && spells.getCountForSpell(id) > 0 &&
            !m_unoffered.contains(id))
            return id;
    }
    return {};
}

/// The picker's button removes the spell that the slot already holds.
void CampaignPlayer::pickSpell(PreBattleNode& panel, SpellMode slot, const std::string& wanted) {
    // With nothing wanted, the card to find is that of the spell now in the slot, because pressing
    // the button on it takes it out.
    const std::string spell = wanted.empty() ? ZVApp::playerData()->getSelectedMagicId(slot) : wanted;
    m_game.tap("m_spellSlotButton" + std::to_string(slotOf(slot)));
    m_game.until([&] { return findLiveButton(&panel, "m_actionButton") != nullptr; }, "the spell picker");
    m_game.wait(SNAP_SECONDS);
    auto* strip = findShown<SpellHorizontalScroller>(&panel);
    const Node* card = findShown<SpellPickerNode>(strip, [&spell](auto& each) { return each.getData().id == spell; });
    // Remembering the spell makes spellFor pass over it at the next look. Without that, the player
    // would open the picker for it again and again.
    if (!card && !wanted.empty()) {
        m_unoffered.insert(wanted);
        m_game.tap("m_cancelButton");
        m_game.wait(SNAP_SECONDS);
        return;
    }
    if (!card)
        throw Failure("the picker does not offer " + spell);

    const Vec2 bracket = middleOf(strip->getFocusedBracket());
    for (int swipes = 0; swipes < MOST_SWIPES; ++swipes) {
        // Positive when the card lies left of the bracket, so the strip is pulled right. A card
        // 500 to the right gives -500, cut to -220; if the strip follows the finger, the next
        // swipes start from -280 and -60. The loop ends once the card's middle is within half a
        // card of the bracket.
        const float distance = bracket.x - middleOf(card).x;
        if (std::abs(distance) < strip->getNodeContentSize().width / 2)
            break;
        m_game.drag(bracket, bracket + Vec2(std::clamp(distance, -LONGEST_SWIPE, LONGEST_SWIPE), 0));
        m_game.wait(SNAP_SECONDS);
    }
    m_game.tap("m_actionButton");
    m_game.wait(SNAP_SECONDS);
}

void CampaignPlayer::fight() {
    PlayerData& player = *ZVApp::playerData();
    // Noted before the battle, so that a revive paid for with gems shows up afterwards as a
    // smaller sum.
    const int gems = player.getActualHardCurrency();
    Tactics tactics;
    if (m_defeats >= DEFEATS_TO_BUY_A_REVIVE && gems >= ZVApp::getShopManager()->getReviveGemCost())
        tactics.revives = 1;
    BattleBot bot(m_game, tactics);
    // The opponent is asked about only after the first turn has come.
    bot.awaitTurn();
    const bool boss = bot.opponent().getCharacterData()->getIsBoss();
    const bool golden = bot.opponent().hasAbility(AbilityData::Type::Escape);
    const bool freeReviveUsed = player.getTutorialReviveUsed();

    const bool won = bot.fight() == BattleBot::Outcome::Won;
    // A revive shows either as gems spent or as a change in the flag of the free one. Such a
    // battle is logged with wins at 0 even if it was won, so the record counts only wins without
    // help.
    const bool revived = player.getActualHardCurrency() < gems || player.getTutorialReviveUsed() != freeReviveUsed;
    // Opponents that can escape are left out of both tallies.
    if (!golden)
        (boss ? record().bosses : record().ordinary) += {.battles = 1, .wins = won && !revived, .turns = bot.turns()};
    noteProgress();
}

} // namespace drive
