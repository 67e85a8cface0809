// A cleared floor's prize: the draw, the movie and the award.

#include "data/PlayerData.h"
#include "data/RewardRecordData.h"
#include "liveops/GiftManager.h"
#include "map/session/ZoneSessionData.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "tower/FloorButton.h"
#include "tower/TowerLoot.h"
#include "tower/TowerMain.h"

namespace {

const char* movieName(const std::string& chestType, bool unique) {
    // Being unique matters only for chest0 and chest1; another chest plays GachaNormal even for a
    // unique prize.
    if (chestType == "chest1") {
        return unique ? "GachaPremiumRare" : "GachaPremium";
    }
    return unique && chestType == "chest0" ? "GachaNormalRare" : "GachaNormal";
}

// Movie and award both read the id here, so the prize shown is the one given as long as nothing
// stores another in between.
const std::string& drawnPrizeId() {
    return ZVApp::playerData()->getZoneSessionData()->towerFloorPrize;
}

} // namespace

// Only returns the drawn id; the caller has to store it in the session data for drawnPrizeId to
// find it.
std::string TowerMain::rollForLoot() const {
    const auto roll = static_cast<float>(Utils::randomReal<double>(0, TowerLoot::TOTAL_WEIGHT));
    return TowerLoot::draw(TowerLoot::applyActiveEvents(floor().lootTable, m_floorIndex), roll);
}

std::vector<Story::Item> TowerMain::getLootFromID(const std::string& id, bool& unique) const {
    const PrizeData* prize = floor().findPrize(id);
    unique = prize && prize->unique;
    // An unknown id gives no items and sets unique to false.
    return prize ? TowerLoot::movieItems(*prize) : std::vector<Story::Item>();
}

void TowerMain::launchGachaMovie() {
    bool unique = false;
    const std::vector<Story::Item> items = getLootFromID(drawnPrizeId(), unique);
    ZVApp::layerManager()->loadGacha(movieName(floor().chestType, unique), items, true);
    setButtonsEnabled(false);
    m_movieStarted = true;
}

void TowerMain::movieFinished() {
    m_movieStarted = false;
    if (m_state != TowerState::PrizeMovie) {
        return;
    }
    PlayerData* player = ZVApp::playerData();
    // Read before the award and exitFloor, so that neither can change the score sent to the
    // leaderboard.
    const int score = player->getZoneSessionData()->getTotalScore();
    awardPrize();
    // Clearing floor 2 stores 3, and the loop below then unlocks buttons 0 to 3.
    player->setTowerStatus(m_tower.towerId, m_floorIndex + 1);
    // Recorded before showBigPrizes runs, as that passes over claimed entries.
    player->addEventReward(drawnPrizeId());
    showBigPrizes();
    for (FloorButton* button : m_floorButtons) {
        if (button->getID() <= player->getTowerStatus(m_tower.towerId)) {
            button->setLockState(false);
        }
    }
    player->getRewardRecordData()->clearTemp();
    m_leaderboards.saveScoreAsync(m_tower.towerId, Utils::formatNumber(m_floorIndex), score, true, {});
    exitFloor();
}

void TowerMain::awardPrize() {
    const PrizeData* prize = floor().findPrize(drawnPrizeId());
    // Without such a prize nothing is given or tracked, but movieFinished still marks the floor
    // cleared and leaves it.
    if (!prize) {
        return;
    }
    ZVApp::getGiftManager()->addDailyBonusItems(prize->items, false, true);
    AnalyticsEvent("Prize_Won_" + prize->id)
        .levelMaxZone()
        .value(1)
        .subtypes("Environmental_Tower", "Environment_" + m_tower.towerId, "Floor_" + std::to_string(m_floorIndex))
        .with("Tower_ID", m_tower.towerId)
        .with("Floor_ID", m_floorIndex)
        .send();
}
