/*
 * Runs the chain of popups and checks that opens a zone visit, and the loot popups that a chest
 * shares with it. checkNextFlow moves m_entryStep forward by one; a step that opens something
 * returns and leaves it to a callback to call checkNextFlow again, while a step with nothing to
 * show runs straight on. runLootSequence is entered from the loot step and from openChest, and
 * m_lootSequenceMode tells the two apart. Both end in endLootSequence, which calls checkNextFlow;
 * once the flow has reached End it stays there and repeats endEntryFlow.
 */
#include "battleui/loadout/PreBattleNode.h"
#include "data/PlayerData.h"
#include "data/RewardRecordData.h"
#include "data/content/ContentFile.h"
#include "data/content/ZoneData.h"
#include "liveops/TriggeredPopupManager.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "map/hud/ZoneHealth.h"
#include "map/session/ZoneSessionData.h"
#include "map/zone/ZoneMap.h"
#include "map/zone/ZoneMapLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "social/SocialServices.h"
#include "social/ZVSocial.h"

using namespace engine;
using TutorialSequence = ZVTutorial::Sequence;

namespace {

constexpr int SECOND_ZONE = 4;

// Keeps the order of the queue and skips entries that are not new: an old magic reward, a new
// magic one and a new reward of another type give MagicUnlocked, then Loot.
std::vector<Popup::Type> popupsForNewRewards(const ZoneSessionData& session) {
    std::vector<Popup::Type> popups;
    for (const ZoneSessionData::RewardQueueData& reward : session.rewardsQueue) {
        if (reward.isNew) {
            const bool magic = reward.type == ZoneSession::RewardType::Magic;
            popups.push_back(magic ? Popup::Type::MagicUnlocked : Popup::Type::Loot);
        }
    }
    return popups;
}

} // namespace

// m_entryStep is left as it stands, so from None the whole chain runs and from End just
// endEntryFlow does. The flag goes up before the first step because endLootSequence reads it.
void ZoneMapLayer::startZoneMapEntryFlow() {
    m_inEntryFlow = true;
    checkNextFlow();
}

void ZoneMapLayer::checkNextFlow(bool /*unused*/) {
    // The step advances before it is run, so a popup's callback enters the step after the one that
    // opened it. Stopping at End keeps the cast inside the enum.
    if (m_entryStep != EntryStep::End) {
        m_entryStep = static_cast<EntryStep>(static_cast<int>(m_entryStep) + 1);
    }
    ZVApp::layerManager()->getHUD()->setTopMostBlockerEnabled(m_entryStep != EntryStep::End);

    switch (m_entryStep) {
    case EntryStep::None:
        break;
    case EntryStep::LoginReward:
        if (showLoginReward()) {
            return;
        }
        break;
    case EntryStep::SpecialMonster:
        if (announceSpecialMonster()) {
            return;
        }
        break;
    case EntryStep::Loot:
        // This step returns even when there is no loot, because endLootSequence calls
        // checkNextFlow itself. Falling through would advance the flow twice.
        m_lootSequenceMode = LOOT_SEQUENCE_INIT;
        runLootSequence();
        return;
    case EntryStep::Promotions:
        showPromotions();
        return;
    case EntryStep::DeepLink:
        if (!ZVApp::playerData()->inTutorial()) {
            ZVApp::processAppDeepLink();
        }
        break;
    case EntryStep::GameServices:
        SocialServices::getInstance()->signInOnFirstVisit();
        break;
    case EntryStep::End:
        endEntryFlow();
        return;
    }
    // Reached when a step had nothing to wait for. The recursion is bounded, since the step grows
    // with each call and End returns.
    checkNextFlow();
}

bool ZoneMapLayer::showLoginReward() {
    const PlayerData* player = ZVApp::playerData();
    if (player->getFBLoginRewarded() == PlayerData::LoginRewardNone || !ZVSocial::getInstance()->isLoggedIn() ||
        !player->inTutorialSequence(TutorialSequence::CompleteFirstZone)) {
        return false;
    }
    ZVApp::layerManager()->showPopupNotification(this, Popup::Type::FBLoginIncentive,
                                                 guarded(this, &ZoneMapLayer::checkNextFlow));
    return true;
}

bool ZoneMapLayer::announceSpecialMonster() {
    const PlayerData* player = ZVApp::playerData();
    const std::string& path = player->getZoneData()->getSpecialMonsterPlistPath();
    if (path.empty()) {
        return false;
    }
    // The id from the content file is what makes this a one-time message. It is recorded before
    // the popup opens, so a later entry finds it and goes on without one.
    const std::string id = readContentFile(path).getString("id");
    RewardRecordData* record = player->getRewardRecordData();
    if (record->hasMessageId(id)) {
        return false;
    }
    record->addMessage(id);
    ZVApp::layerManager()->showPopupNotification(this, Popup::Type::SpecialMonster,
                                                 guarded(this, &ZoneMapLayer::checkNextFlow));
    return true;
}

void ZoneMapLayer::showPromotions() {
    using Placement = TriggeredPopupManager::Placement;
    // The title screen is never shown, so a launch also counts when nothing of play came before this screen.
    const ZVLayerType previous = ZVApp::layerManager()->getPrevLayerType();
    const bool justLaunched = previous == ZVLayerType::Title || previous == ZVLayerType::None ||
                              previous == ZVLayerType::Loading || previous == ZVLayerType::Account;
    ZVApp::getTriggeredPopupManager()->startTriggeredPopupSequence(
        justLaunched ? Placement::OnZoneMapLogin : Placement::OnZoneEnter, guarded(this, &ZoneMapLayer::checkNextFlow));
}

// Also runs after a chest, when the top bar and gauge are usually open already, so each is opened
// only if it exists and is closed.
void ZoneMapLayer::endEntryFlow() {
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    if (hud->getMapUI() && !hud->getMapUI()->isOpen()) {
        hud->openMapUI();
    }
    if (hud->getZoneHealth() && !hud->getZoneHealth()->isOpen()) {
        hud->openZoneHealth();
    }
    // Every resume ends here, also one with the pre-battle screen open.
    const bool facingOpponent = m_preBattle && m_preBattle->isVisible();
    // The mode is cast by value to the other enum below, so the two ContentMode enums must keep
    // the same numbers for these entries.
    const auto mode = facingOpponent ? StatusBook::ContentMode::Opponent : StatusBook::ContentMode::Stars;
    hud->showLaunchButtonWithContentMode(mode, static_cast<UserStatsContent::ContentMode>(mode));
    m_inEntryFlow = false;
}

void ZoneMapLayer::dailyRequestPopupClosed(int /*result*/) {
    ZVApp::processAppDeepLink();
}

// Called to start the sequence and again when its last popup closes. The count is taken on the
// first call alone, because the popups empty the queue: with three new rewards it stays 3 to the
// end, and endLootSequence then knows that there is something to save.
void ZoneMapLayer::runLootSequence(int /*popupResult*/) {
    const ZoneSessionData* session = ZVApp::playerData()->getZoneSessionData();
    if (m_newRewardCount == NO_LOOT_SEQUENCE) {
        m_newRewardCount = session->getNewRewardQueueCount();
    }
    if (session->hasRewardsInQueue()) {
        showLootPopups();
    } else {
        endLootSequence();
    }
}

/// Each popup takes its own reward from the queue, so the last one returns here with nothing new.
void ZoneMapLayer::showLootPopups() {
    const PlayerData* player = ZVApp::playerData();
    setMapHeld(true);
    if (player->inTutorialSequence(TutorialSequence::CompleteSecondZone)) {
        trackTutorialStep("60");
    }
    const std::vector<Popup::Type> popups = popupsForNewRewards(*player->getZoneSessionData());
    LayerManager* layers = ZVApp::layerManager();
    // The first popup is shown and the rest wait in the queue. Only the last one carries the
    // callback, so the sequence resumes once; with a single popup, index 0 is both first and last.
    for (std::size_t index = 0; index < popups.size(); ++index) {
        Popup::Callback closed;
        if (index + 1 == popups.size()) {
            closed = guarded(this, &ZoneMapLayer::runLootSequence);
        }
        if (index == 0) {
            layers->showPopupNotification(this, popups[index], closed);
        } else {
            layers->addToNotificationQueue(popups[index], closed);
        }
    }
}

// Also reached when there was no loot at all. The exchanges put the mode and the count back to
// their idle values, ready for the next sequence.
void ZoneMapLayer::endLootSequence() {
    PlayerData* player = ZVApp::playerData();
    setMapHeld(false);
    // The exchange stands last so that the flag is spent only when both tests before it hold; the
    // step is then sent once, as the flag is static.
    if (player->inTutorialSequence(TutorialSequence::CompleteSecondZone) && player->getMaxZone() == SECOND_ZONE &&
        std::exchange(m_tutStep61TrackingEnabled, false)) {
        trackTutorialStep("61");
    }
    if (std::exchange(m_lootSequenceMode, 0) == LOOT_SEQUENCE_REFRESH) {
        m_zoneMap->updateEnemySpots();
    }
    if (std::exchange(m_newRewardCount, NO_LOOT_SEQUENCE) > 0) {
        player->getZoneSessionData()->removeOldQueuedEntries();
        player->saveDataLocal();
    }
    if (MapUI* topBar = ZVApp::layerManager()->getHUD()->getMapUI()) {
        topBar->updateTreasureTotal();
    }
    m_zoneMap->markAdjacentNodes();
    // During the entry flow the HUD is left as it is, since more steps follow. After a chest this
    // lifts the block that createPreBattle set.
    if (!m_inEntryFlow) {
        setHudBlocked(false);
    }
    checkNextFlow();
}
