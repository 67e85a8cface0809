/*
 * Leads the player through a finished zone's results as a chain of steps: gems, goals, totals,
 * prize and unlocks. start records a first completion and runs the first step; a step either moves
 * on at once or waits for a panel's event to call next. m_step names the step to run next, so
 * while a step waits, it already holds the one after. The session data carries the shop's unlock
 * lists from start to the unlocks step. The end removes the panels, which only init adds, so an
 * object shows its results once.
 */
#include "map/panels/ZoneComplete.h"

#include "data/PlayerData.h"
#include "data/RewardRecordData.h"
#include "data/content/ZoneData.h"
#include "map/hud/HUDLayer.h"
#include "map/panels/PostZonePrize.h"
#include "map/panels/ZoneGems.h"
#include "map/panels/ZoneGoals.h"
#include "map/panels/ZoneItem.h"
#include "map/panels/ZoneTotals.h"
#include "map/panels/ZoneUnlocks.h"
#include "map/session/ZoneSessionData.h"
#include "shell/LayerManager.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/util/ZVPrint.h"
#include "shop/ShopManager.h"
#include "social/screens/FriendBar.h"
#include "tutorial/TutorialTracking.h"

#include <iostream>

using namespace engine;

namespace {

constexpr int STARS_PER_ZONE = 3;
constexpr int FIRST_ZONE = 3;
constexpr int SECOND_ZONE = 4;

ZoneSessionData& session() {
    return *ZVApp::playerData()->getZoneSessionData();
}

/// Null while the player has no social features.
FriendBar* friendBar() {
    return ZVApp::playerData()->hasSocialFeaturesEnabled() ? ZVApp::layerManager()->getHUD()->getFriendBar() : nullptr;
}

// A star's id is the zone number followed by the star's index, so zone 12 has z120, z121 and z122.
int countStars() {
    const PlayerData* player = ZVApp::playerData();
    int stars = 0;
    for (int index = 0; index < STARS_PER_ZONE; ++index) {
        stars += player->isStarIdComplete(ZVPrint::stringWithFormat("z%d%d", ZoneSessionData::zoneId(), index));
    }
    return stars;
}

// Ids that the reward record already holds are left out. The others go both to the session's list,
// which openUnlocks tests, and to the shop manager as newly unlocked.
void listNewItems(const std::vector<std::string>& ids, std::vector<std::string>& unlocks) {
    for (const std::string& id : ids) {
        if (!ZVApp::playerData()->getRewardRecordData()->hasId(id)) {
            unlocks.push_back(id);
            ZVApp::getShopManager()->addNewlyUnlockedItem(id);
        }
    }
}

} // namespace

ZoneComplete* ZoneComplete::create() {
    return createObject<ZoneComplete>();
}

bool ZoneComplete::init() {
    m_gems = loadAnimatedScene<ZoneGems>("ZoneGems.ccbi", this);
    m_goals = loadScene<ZoneGoals>("ZoneGoals.ccbi");
    m_totals = loadScene<ZoneTotals>("ZoneTotals.ccbi");
    m_prize = PostZonePrize::createCCB();
    m_unlocks = loadScene<ZoneUnlocks, ZoneItem>("ZoneUnlocks.ccbi");
    if (!m_gems || !m_goals || !m_totals || !m_prize || !m_unlocks) {
        return false;
    }
    // Only reported, since the other results can do without the gem animation; showGems then
    // passes over its step.
    if (!m_gems->getAnimationManager()) {
        std::cerr << "ZoneGems.ccbi has no animation manager\n";
    }
    addPanel(m_gems, 1);
    addPanel(m_goals, 1);
    addPanel(m_totals, ZVApp::designScalar());
    addPanel(m_prize, ZVApp::designScalar());
    addPanel(m_unlocks, ZVApp::designScalar());

    const Size screen = ZVApp::screenSize();
    // Not a child yet: tally adds it when there is something to skip.
    m_skipBlocker = LayerBlocker::create({0, 0, 0, 0}, screen.width, screen.height);
    m_skipBlocker->setName("ZoneTotalsBlocker");
    m_skipBlocker->setEnabled(true);
    m_skipBlocker->setVisible(false);
    return true;
}

void ZoneComplete::addPanel(Node* panel, float scale) {
    panel->setVisible(false);
    panel->setPosition(ZVApp::screenCenter());
    panel->setScale(scale);
    addChild(panel);
}

void ZoneComplete::start() {
    recordFirstCompletion();
    skipTo(ShowGems);
}

void ZoneComplete::recordFirstCompletion() {
    const PlayerData* player = ZVApp::playerData();
    RewardRecordData* record = player->getRewardRecordData();
    // A zone that was completed before adds nothing to the shop lists here, so they are filled on
    // the first completion only.
    if (record->hasZoneId(player->getCurrentZoneId(), RewardRecordData::ZoneType::Completion)) {
        return;
    }
    record->addZone(player->getCurrentZoneId(), RewardRecordData::ZoneType::Completion);
    const ShopManager* shop = ZVApp::getShopManager();
    const int zone = ZoneSessionData::zoneId();
    listNewItems(shop->getSoftCurrencyUnlocksForZone(zone, true, true, false), session().coinShopUnlocks);
    listNewItems(shop->getHardCurrencyUnlocksForZone(zone, true, true, false), session().gemShopUnlocks);
}

std::function<void()> ZoneComplete::continuation() {
    return guarded(this, &ZoneComplete::completedTransitionSequence);
}

void ZoneComplete::skipTo(Step step) {
    m_step = step;
    next();
}

void ZoneComplete::next() {
    // The step is advanced before it runs, because a step may itself call next or skipTo, as
    // showGems does. Running End (13) leaves 14, which matches no case, so a late event shows
    // nothing.
    switch (m_step++) {
    case ShowGems:
        showGems();
        break;
    case OpenGoals:
        openGoals();
        break;
    case AwaitGoals:
        m_goals->setEnabledWithCallback(continuation());
        break;
    case CloseGoals:
        m_goals->close(continuation());
        break;
    case OpenTotals:
        openTotals();
        break;
    case Tally:
        tally();
        break;
    case CloseTotals:
        closeTotals();
        break;
    case DealPrizes:
        dealPrizes();
        break;
    // The callback is handed over only now, after the prize animation has ended, so it cannot cut
    // that animation short.
    case AwaitPrize:
        m_prize->okCallback = continuation();
        break;
    case FinishPrize:
        m_skipBlocker->setVisible(false);
        m_prize->finish(continuation());
        break;
    case OpenUnlocks:
        openUnlocks();
        break;
    case AwaitUnlocks:
        awaitUnlocks();
        break;
    case CloseUnlocks:
        m_unlocks->close(continuation());
        break;
    case End:
        end();
        break;
    }
}

void ZoneComplete::showGems() {
    const bool fullyCompleted = session().fullCompletionBonus > 0;
    ZVApp::playerData()->setZoneCompletedFromLastGame(fullyCompleted);
    // Without an animation no event would come to continue the chain, so the step moves on by
    // itself.
    if (!fullyCompleted || !m_gems->getAnimationManager()) {
        next();
        return;
    }
    m_gems->setVisible(true);
    m_gems->start();
    m_gems->getAnimationManager()->runAnimationsForSequenceNamed(ZoneGems::TRANSITION);
}

void ZoneComplete::openGoals() {
    m_gems->setVisible(false);
    if (!ZVApp::playerData()->hasCompletedTutorialVillage1()) {
        skipTo(CloseGoals);
        return;
    }
    m_goals->setVisible(true);
    m_goals->start();
    m_goals->open(continuation());
}

void ZoneComplete::openTotals() {
    m_goals->setVisible(false);
    m_totals->setVisible(true);
    m_totals->start();
    m_totals->open(continuation());
    if (FriendBar* bar = friendBar()) {
        // The bar gets the zone, the score and the star count before it opens.
        bar->setZoneId(ZVApp::playerData()->getCurrentZone(), false);
        bar->setForcedRankScore(session().scoreSubtotal, countStars());
        ZVApp::layerManager()->getHUD()->openFriendBar();
    }
}

void ZoneComplete::tally() {
    // Added on the first tally only, since a node that has a parent must not be added again.
    if (m_skipBlocker->getParent() != this) {
        m_skipBlocker->setTouchCallback(guarded(this, &ZoneComplete::blockerTouchCallback));
        m_skipBlocker->setVisible(true);
        addChild(m_skipBlocker, -1);
    }
    m_totals->acceptCallback = continuation();
    m_totals->doTallyDisplay();
}

void ZoneComplete::blockerTouchCallback() {
    m_skipBlocker->setVisible(false);
    // While the tally is counting, m_step is already CloseTotals, because next moved it on before
    // calling tally.
    if (m_step == Tally || m_step == CloseTotals) {
        m_totals->tallyComplete(true);
    }
}

void ZoneComplete::closeTotals() {
    // dealPrizes shows the blocker again. Without a callback, a touch on it then no longer reaches
    // the tally.
    m_skipBlocker->setTouchCallback({});
    if (FriendBar* bar = friendBar()) {
        bar->close();
    }
    m_totals->close(continuation());
}

void ZoneComplete::dealPrizes() {
    m_skipBlocker->setVisible(true);
    m_totals->setVisible(false);
    if (!ZVApp::playerData()->hasValidPrize()) {
        // Passes over AwaitPrize and FinishPrize, which would wait for a prize that was never
        // dealt.
        skipTo(OpenUnlocks);
        return;
    }
    m_prize->setVisible(true);
    m_prize->startAnimation(continuation());
}

void ZoneComplete::openUnlocks() {
    if (session().itemUnlocks.empty() && session().coinShopUnlocks.empty() && session().gemShopUnlocks.empty()) {
        // awaitUnlocks, which otherwise resets this, is not reached on this path.
        m_shopChosen = false;
        skipTo(End);
        return;
    }
    m_prize->setVisible(false);
    m_unlocks->setVisible(true);
    m_unlocks->open(continuation());
}

void ZoneComplete::awaitUnlocks() {
    m_shopChosen = false;
    m_unlocks->shopCallback = guarded(this, &ZoneComplete::shopTouchCallback);
    m_unlocks->closeCallback = continuation();
    m_unlocks->start();

    const PlayerData* player = ZVApp::playerData();
    // During the tutorial, a highest zone of 3 reports step 37 and one of 4 reports step 62.
    if (player->inTutorial() && player->getMaxZone() == FIRST_ZONE) {
        trackTutorialStep("37");
    } else if (player->inTutorial() && player->getMaxZone() == SECOND_ZONE) {
        trackTutorialStep("62");
    }
}

void ZoneComplete::shopTouchCallback() {
    // The first touch takes m_step on to End, so a second one fails this test and cannot push the
    // chain a step too far.
    if (m_step == AwaitUnlocks || m_step == CloseUnlocks) {
        m_shopChosen = true;
        next();
    }
}

void ZoneComplete::end() {
    m_unlocks->setVisible(false);
    removeAllChildren();
    // The panels are gone before the receiver hears of the end, and no member is used once its
    // callback returns.
    done();
}

void ZoneComplete::done() {
    if (completionCallback) {
        completionCallback(m_shopChosen);
    }
}
