// The top bar's energy counter and badges.

#include "map/hud/MapUI.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "engine/Engine.h"
#include "liveops/BonusCardData.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/util/Utils.h"
#include "shop/ShopManager.h"
#include "social/Request.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

// The timer text has no hours, so longer waits are capped at 59:59.
constexpr int LONGEST_MINUTES = 59;
constexpr float GLOW_TIME = 1;
constexpr float GLOW_LINGER_TIME = 3;

// Full energy is tested first, so the countdown is not read then. Otherwise 4 minutes 7 seconds
// gives "04:07", and 1 hour 0 minutes gives "59:59".
std::string energyTimeText(const PlayerData& player) {
    if (player.getEnergyCount() == PlayerData::MAX_ENERGY) {
        return ZVApp::stringForKey("full");
    }
    const PlayerData::Countdown& left = player.getEnergyCountdown();
    if (left.hours > 0 || left.minutes > LONGEST_MINUTES) {
        return "59:59";
    }
    return Utils::stringWithFormat("%02d:%02d", left.minutes, left.seconds);
}

// Looks at the bag listed right after the equipped one, and tells whether the player has gone
// beyond the zone that unlocks it for either currency.
bool nextBagWithinReach(const PlayerData& player) {
    const std::vector<ItemInfo> bags = ZVApp::getShopManager()->getBagList();
    auto bag = std::ranges::find(bags, player.getItemInventory()->getEquippedBag(), &ItemInfo::itemID);
    // The test for a missing bag must come first, since stepping past the end is undefined. The
    // second test covers an equipped bag that is last in the list.
    if (bag == bags.end() || ++bag == bags.end()) {
        return false;
    }
    // A negative zone never counts. With a highest zone of 5, an unlock zone of 4 passes and 5
    // does not.
    const auto passed = [&](int zone) { return zone >= 0 && zone < player.getMaxZone(); };
    return passed(bag->softCurrencyZoneUnlock) || passed(bag->hardCurrencyZoneUnlock);
}

} // namespace

void MapUI::updateDisplay(ZVLayerType type, bool refreshBadges) {
    // Stored first because updateShopBadge and updateEnergyIcon read it below.
    m_layerType = type;
    const bool inZone = type == ZVLayerType::ZoneMap;
    const bool onWorldMap = type == ZVLayerType::WorldMap;
    m_treasureButton->setVisible(inZone);

    const int energy = ZVApp::playerData()->getEnergyCount();
    m_energyCountLabel->setString(std::to_string(energy));
    if (energy == PlayerData::MAX_ENERGY) {
        m_energyTimeLabel->setString(ZVApp::stringForKey("full"));
        m_addEnergyButton->setEnabled(false);
    }

    if (refreshBadges) {
        updateBadges();
    }
    m_treasureBubble->setVisible(inZone);
    if (inZone) {
        updateTreasureTotal();
    }
    updateShopBadge();

    m_shopPanelNode->setVisible(onWorldMap);
    m_shopButton->setVisible(onWorldMap);
    m_backButton->setVisible(false);
    // Also refreshes m_infiniteEnergy, which the last condition of this method relies on.
    updateEnergyIcon();

    const bool shortSidebar = onWorldMap || type == ZVLayerType::Tower;
    m_shortSidebar->setVisible(shortSidebar);
    m_longSidebar->setVisible(!shortSidebar);
    if (inZone && !m_infiniteEnergy) {
        updateEnergyTime();
    }
}

void MapUI::updateShopBadge() {
    const PlayerData* player = ZVApp::playerData();
    int count = 0;
    if (m_layerType == ZVLayerType::WorldMap && player->hasShopEnabled()) {
        const PlayerItemInventory* items = player->getItemInventory();
        // Two new weapons, one new shield and a bag within reach give 4; the bag adds one at most.
        count = static_cast<int>(items->getNewWeapons().size() + items->getNewShields().size());
        count += nextBagWithinReach(*player) ? 1 : 0;
    }
    m_shopBubble->setAmount(count);
    m_shopBubble->setVisible(count > 0);
}

// In a zone exactly one of the two energy panels shows; on other layers neither does.
void MapUI::updateEnergyIcon() {
    m_infiniteEnergy = ZVApp::playerData()->getInfiniteEnergyAvailable();
    const bool inZone = m_layerType == ZVLayerType::ZoneMap;
    m_infiniteEnergyNode->setVisible(inZone && m_infiniteEnergy);
    m_energyNode->setVisible(inZone && !m_infiniteEnergy);
    m_addEnergyButton->setVisible(inZone && !m_infiniteEnergy);
}

// Lasts only until the next updateEnergyIcon, which updateDisplay calls.
void MapUI::hideEnergyNode() {
    m_energyNode->setVisible(false);
}

void MapUI::updateEnergyTime() {
    PlayerData* player = ZVApp::playerData();
    // Runs before the reads below, so the text and the count show the state it leaves.
    player->checkEnergy();
    m_energyTimeLabel->setString(energyTimeText(*player));
    // Must be compared before the baseline is overwritten. Going from 3 to 4 glows; going from 4
    // to 3 only lowers the baseline, so the next gain glows again.
    if (m_lastEnergyCount < player->getEnergyCount()) {
        showEnergyGlow();
    }
    m_lastEnergyCount = player->getEnergyCount();
    m_energyCountLabel->setString(std::to_string(m_lastEnergyCount));
}

void MapUI::showEnergyGlow() {
    ZVParticleNode* glow = ZVParticleNode::createWithEffect("ZV_Energy_Icon_Pulse", "energy_update_glow");
    if (!glow) {
        return;
    }
    glow->setPosition(m_energyIconNode->getContentSize() / 2);
    m_energyIconNode->addChild(glow);
    // Emits for one second, then waits three more for the remaining particles to fade before the
    // node removes itself.
    glow->runAction(Sequence::create(DelayTime::create(GLOW_TIME), ZVParticleActive::create(false),
                                     DelayTime::create(GLOW_LINGER_TIME), RemoveSelf::create()));
}

// Changes no badge itself; the counts reach the bar through updateBadges.
void MapUI::requestUpdate() {
    ZVApp::playerData()->updateItemRefresh();
    Request request;
    request.updateReceivedItemsCacheAsync();
    request.updateActiveRequestsAsync();
}

void MapUI::updateRefreshTime() {
    if (ZVApp::playerData()->checkItemRefresh()) {
        requestUpdate();
    }
    updateBadges();
}

void MapUI::updateBadges() {
    // Without social features the badges, m_updatesReceived and a waiting callback are left
    // untouched.
    if (!ZVApp::playerData()->hasSocialFeaturesEnabled()) {
        return;
    }
    m_messageBubble->showUpdatingBehavior();
    m_bonusCardBubble->showUpdatingBehavior();
    updateBadgesFromResponse(Request().getMessageCount());
}

void MapUI::updateBadgesFromResponse(int messageCount) {
    m_messageBubble->stopUpdatingBehavior();
    m_messageBubble->setAmount(messageCount);
    updateBonusCardBadge();
    // Set before the callback runs, so a callback that asks checkForUpdates again gets its answer
    // at once. The exchange empties the slot first, which makes each callback run once and lets it
    // register a new one.
    m_updatesReceived = true;
    if (const auto callback = std::exchange(m_pendingUpdateCallback, nullptr)) {
        callback();
    }
}

void MapUI::updateBonusCardBadge() {
    m_bonusCardBubble->stopUpdatingBehavior();
    m_bonusCardBubble->setAmount(Request::getBonusCardReceivedCount());
    checkStoredBonusCardData();
}

void MapUI::checkStoredBonusCardData() {
    BonusCardData* saved = ZVApp::playerData()->getBonusCardData();
    // The saved cards go into the request cache once per bar, before the received items are read.
    if (!std::exchange(m_bonusCardDataMerged, true)) {
        Request::insertBonusCardDataToCache(saved->getBonusCardData());
    }
    Request::Records cards = Request::getReceivedItems();
    // Works on a local copy, from which everything but sent bonus cards is dropped before sorting
    // and saving.
    std::erase_if(cards, [](const RequestData& item) { return item.type != RequestType::SentBonusCard; });
    std::ranges::sort(cards, RequestSorter(RequestSorter::Order::Descending, {}));
    saved->addBonusCardData(std::move(cards));
}

void MapUI::updateTreasureTotal() {
    m_treasureBubble->setAmount(ZVApp::playerData()->getViewableTreasureCount());
}

void MapUI::updateMessageCounterWithLocalChange(int delta) {
    // A provisional correction, such as 5 to 4 for a delta of -1; the next
    // updateBadgesFromResponse replaces it with the reported count.
    m_messageBubble->setAmount(m_messageBubble->getAmount() + delta);
}

bool MapUI::checkForUpdates(std::function<void()> callback) {
    if (!m_updatesReceived) {
        // There is a single slot, so a later caller replaces one still waiting.
        m_pendingUpdateCallback = std::move(callback);
        return false;
    }
    m_pendingUpdateCallback = nullptr;
    if (callback) {
        callback();
    }
    return true;
}

// Makes checkForUpdates wait for the next refresh again; a callback still pending is discarded
// without running.
void MapUI::clearFlags() {
    m_updatesReceived = false;
    m_pendingUpdateCallback = nullptr;
}
