// What the tower screen's buttons do. A press disables them all, and whatever it leads to enables them again.

#include "data/PlayerData.h"
#include "data/content/ZoneData.h"
#include "map/hud/HUDLayer.h"
#include "map/session/ZoneSessionData.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"
#include "tower/BossFrame.h"
#include "tower/EnemyFrame.h"
#include "tower/LootTable.h"
#include "tower/TowerLayer.h"
#include "tower/TowerMain.h"

using namespace engine;

// setButtonsEnabled does not touch the help button, so its branch reads the close button's state
// instead: while the others are off, a press on help does nothing.
void TowerMain::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_mainButton) {
        mainButtonPressed();
    } else if (sender == m_closeButton) {
        closePressed();
    } else if (sender == m_allPrizesButton) {
        Towers::playSound("se_decide");
        showLootTable();
    } else if (sender == m_addCoinsButton) {
        showPopup(Popup::Type::BuyCoins);
    } else if (sender == m_leaderboardButton) {
        Towers::playSound("se_decide");
        Towers::track("LeaderBoard_Button_Click", m_floorIndex);
        showPopup(Popup::Type::TowerLeaderboard, m_floorIndex);
    } else if (sender == m_helpButton && m_closeButton->isEnabled()) {
        Towers::playSound("se_decide");
        showPopup(Popup::Type::TowerTutorial);
    }
}

// The closing callback runs updateCoinCounter, which turns the buttons on again and shows a
// changed coin count. When the layer manager answers false, the buttons come back at once.
void TowerMain::showPopup(Popup::Type type, const Value& attribute) {
    setButtonsEnabled(false);
    const auto closed = guarded(this, [this](const int&) { updateCoinCounter(); });
    if (!ZVApp::layerManager()->showPopupNotification(this, type, closed, attribute)) {
        setButtonsEnabled(true);
    }
}

void TowerMain::mainButtonPressed() {
    switch (m_state) {
    case TowerState::FloorSelect:
        payForFloor();
        break;
    case TowerState::EnemySelect:
        Towers::playSound("se_decide");
        // NO_ENEMY is ruled out first because the selection indexes m_enemyFrames. Frame i belongs
        // to enemy i, since layOutEnemies makes them in order. With no choice, or a dead one, only
        // the sound plays.
        if (m_selectedEnemy != NO_ENEMY && !m_enemyFrames[m_selectedEnemy]->getDead()) {
            ZVApp::playerData()->getZoneSessionData()->currentEnemyIdx = m_selectedEnemy;
            m_currentOpponent = floor().enemies[m_selectedEnemy];
            startBattle(m_enemyFrames[m_selectedEnemy]->getCharacterData());
        }
        break;
    case TowerState::BossSelect:
        Towers::playSound("se_decide");
        m_currentOpponent = floor().boss;
        startBattle(m_bossFrame->getCharacterData());
        break;
    default:
        break;
    }
}

// Frames are matched by the address of their character data, so the one that supplied the target
// is told true and the others false. A boss frame must exist, so call this only with such a floor
// loaded.
void TowerMain::handOverToBattle(const CharacterData* target) {
    for (EnemyFrame* frame : m_enemyFrames) {
        frame->preserveData(frame->getCharacterData() == target);
    }
    m_bossFrame->preserveData(m_bossFrame->getCharacterData() == target);
}

void TowerMain::startBattle(CharacterData* target) {
    setButtonsEnabled(false);
    if (m_preBattleCallback) {
        m_preBattleCallback(target);
    }
}

void TowerMain::closePressed() {
    LayerManager* screens = ZVApp::layerManager();
    Towers::playSound("se_cancel");
    setButtonsEnabled(false);
    // Past floor selection, closing only hides the tower HUD and lets the layer begin the forfeit;
    // nothing is cleared or saved here.
    if (m_state != TowerState::FloorSelect) {
        screens->getHUD()->displayTowerHUD(false);
        if (auto* layer = screens->activeLayer<TowerLayer*>()) {
            layer->towerForfeitBegan();
        }
        return;
    }
    PlayerData* player = ZVApp::playerData();
    // Floor and tower are cleared before the save, so that the stored data no longer names them
    // when the world map takes over.
    player->setLastPlayedFloor(Towers::NO_FLOOR);
    player->setCurrentTower("");
    player->saveDataLocal();
    if (StatusBook* book = screens->getStatusBook()) {
        book->invalidateOpponentData();
    }
    screens->replaceWithLayer(ZVLayerType::WorldMap);
}

void TowerMain::payForFloor() {
    setButtonsEnabled(false);
    Towers::track("Pay2Battle_Button_Attempt", m_floorIndex);
    // Too few coins does not stop the purchase: it is tracked and given a source, and the flow
    // starts all the same. purchaseFlowDone resets the source.
    if (!ZVApp::playerData()->canPurchaseWithSoftCurrency(floor().cost)) {
        Towers::track("Pay2Battle_Not_Enough_Coin", m_floorIndex);
        ZVApp::getKontagentManager()->setPurchaseSource(PurchaseSourcePayToBattle);
    }
    ZVApp::getShopManager()->startDynamicPriceItemPurchaseFlow(
        m_tower.shortName + "_" + std::to_string(m_floorIndex), ItemType::floorEntry, PaymentType::softCurrency,
        guarded(this, &TowerMain::purchaseFlowDone), floor().cost, 1);
}

void TowerMain::purchaseFlowDone(const bool& ok) {
    const ShopManager* shop = ZVApp::getShopManager();
    if (shop->getIsInsufficientHcCase() && shop->getIsInsufficientScCase()) {
        Towers::track("Insufficent_Coins_And_Gems", m_floorIndex);
    }
    if (ok && shop->getIsInsufficientScCase()) {
        Towers::track("Insufficent_Coins_Successful", m_floorIndex, shop->getIscItemPaymentPrice());
    }
    // An ok alone does not open the floor. When it answers a top-up, the else branch refreshes the
    // counter and enables the buttons, and the player has to press again.
    if (ok && !shop->isTopUpAnswer()) {
        Towers::track("Pay2Battle_Button_Successful", m_floorIndex, shop->getItemPaymentPrice());
        // enterFloor calls updateCoinCounter, which enables the buttons, so they must be turned
        // off after it, not before.
        enterFloor();
        // A second press during the slide would pay again.
        setButtonsEnabled(false);
        slideSidebar(true, false);
    } else {
        updateCoinCounter();
    }
    ZVApp::getKontagentManager()->setPurchaseSource(PurchaseSourceNone);
}

void TowerMain::enterFloor() {
    PlayerData* player = ZVApp::playerData();
    Towers::playSound("se_purchase");
    // From here floorButtonPressed chooses no other floor, as the current one is no longer
    // negative. The save comes last so that it takes in floor, multipliers and revives.
    player->setCurrentFloor(m_floorIndex);
    player->getZoneData()->importMultipliers(floor().multipliers);
    player->getZoneSessionData()->revivesRemaining = floor().revives;
    updateCoinCounter();
    player->saveDataLocalAndRemoteAsync();
}

void TowerMain::showLootTable() {
    setButtonsEnabled(false);
    // The panel is built once and gets its close callback only then; later showings just load the
    // current floor's prizes.
    if (m_lootTable) {
        m_lootTable->loadPrizes(m_tower.name, floor().lootTable);
    } else {
        m_lootTable = LootTable::createCCB();
        m_lootTable->loadLootTable(m_tower.name, m_tower.skin, floor().lootTable,
                                   guarded(this, &TowerMain::lootTableClosed));
    }
    addChild(m_lootTable);
    // Hidden until revealLootTable, yet already a child, because fitLootTable measures it in this
    // node's coordinates. pictureReach does not test the node it starts from, so a hidden panel
    // still measures.
    m_lootTable->setVisible(false);
    fitLootTable();

    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    hud->hideZoneHealth();
    if (m_state == TowerState::FloorSelect) {
        revealLootTable();
    } else {
        hud->displayTowerHUD(false, guarded(this, &TowerMain::revealLootTable));
    }
    Towers::funnelEvent("Prize_Button_Click")
        .with("Zone_ID", ZVApp::playerData()->getMaxZone())
        .with("Tower_ID", m_tower.towerId)
        .with("Floor_ID", m_floorIndex)
        .send();
}

void TowerMain::revealLootTable() {
    // A change of state may have taken the panel away while the HUD was leaving.
    if (m_lootTable->getParent()) {
        setBlockerShown(true);
        m_lootTable->setVisible(true);
        m_lootTable->start();
    }
}

void TowerMain::lootTableClosed() {
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    m_lootTable->removeFromParent();
    // Mirrors showLootTable, which sends the tower HUD away only outside floor selection.
    if (m_state != TowerState::FloorSelect) {
        hud->displayTowerHUD(true);
    }
    setBlockerShown(false);
    hud->openZoneHealth();
    setButtonsEnabled(true);
}
