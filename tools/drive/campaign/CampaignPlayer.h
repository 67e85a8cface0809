#pragma once

#include "battle/spells/SpellMode.h"
#include "drive/Session.h"
#include "drive/campaign/CampaignLog.h"

#include <functional>
#include <initializer_list>
#include <set>

class PreBattleNode;
class WorldMapLayer;
class ZoneMap;
class ZoneMapLayer;
struct ItemInfo;

namespace drive {

/// Plays the campaign as a sensible player would, through touches alone, from wherever the game stands. It looks at the
/// screen a few times a second and does the one thing that the screen calls for.
///
/// It buys the best gear that it can afford, waits for energy by jumping the clock, and never uses the store. On its
/// first try at a zone it goes for every fight and chest and takes the magic that a goal asks for; each defeat makes it
/// more careful and less thrifty. It throws Failure when the game stalls or a zone proves too hard.
class CampaignPlayer {
public:
    struct Listeners {
        /// The zone's map is on screen with nothing over it, for the first time.
        std::function<void(int zone)> zoneSeen;
        /// The zone is cleared, and the shopping that follows is done.
        std::function<void(int zone)> zoneDone;
    };

    explicit CampaignPlayer(Session& game, Listeners listeners = {});

    /// Returns on the world map, once that zone is cleared.
    void playThrough(int lastZone);
    const CampaignLog& log() const { return m_log; }

private:
    void playTutorial();
    void watchTutorial();
    void act();
    void noteProgress() { m_looksSinceProgress = 0; }
    /// Taps the first of these buttons that is live. False when none is.
    bool press(engine::Node* root, std::initializer_list<const char*> members);
    /// Drags along the screen's edge until the node is clear of the HUD, and then answers true.
    bool scrollTo(const engine::Node* node);
    void answerPopup();
    void payForGate(engine::Node* popup);

    // The world map
    void actOnWorldMap(WorldMapLayer& screen);
    void closeRecord(int zone);
    void beginTry(int zone);

    // The shop
    void actInShop(engine::Node* screen);
    /// Takes one step towards it, and answers true once it is selected.
    bool selectItem(engine::Node* screen, const std::string& id);
    void buyOrEquip(engine::Node* screen, const ItemInfo& item);

    // A zone
    void actInZone(ZoneMapLayer& screen);
    const engine::Node* nextSpot(const ZoneMap& map) const;
    void prepareForBattle(PreBattleNode& panel);
    bool wantsRefill(bool beforeBoss) const;
    /// Empty for none.
    std::string spellFor(SpellMode slot) const;
    void pickSpell(PreBattleNode& panel, SpellMode slot, const std::string& wanted);
    void fight();

    ZoneRecord& record() { return m_log[m_zone]; }

    Session& m_game;
    Listeners m_listeners;
    CampaignLog m_log;
    /// The zone being tried, or last tried.
    int m_zone = 0;
    bool m_inZone = false;
    /// How often it has been lost.
    int m_defeats = 0;
    int m_lastZone = 0;
    int m_lastSeen = 0;
    int m_lastRecorded = 0;
    bool m_finished = false;
    int m_looksSinceProgress = 0;
    /// A zone's screen keeps its spell picker, which does not offer a spell learnt from a chest until the next screen.
    const ZoneMapLayer* m_pickerScreen = nullptr;
    std::set<std::string> m_unoffered;
};

} // namespace drive
