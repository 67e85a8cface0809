// The look of the tower screen: its layout, the floor list and the floor page.

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "map/session/ZoneSessionData.h"
#include "shell/ZVApp.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"
#include "tower/BossFrame.h"
#include "tower/EnemyFrame.h"
#include "tower/FloorButton.h"
#include "tower/FloorSummary.h"
#include "tower/LootTable.h"
#include "tower/TowerMain.h"

#include <algorithm>

using namespace engine;

namespace {

const std::array<Color3B, 4> TOWER_COLORS{{{129, 204, 82}, {88, 203, 255}, {255, 92, 61}, {183, 136, 255}}};
const Color4B BLOCKER_COLOR{0, 0, 0, 191};
constexpr float PAGE_GAP = 10;
constexpr float LIST_DECELERATION = 0.75f;
constexpr float SLIDE_SECONDS = 0.25f;
/// The page follows the list by this share of its way.
constexpr float PAGE_SLIDE_SHARE = 1.f / 3;
constexpr float CROSS_FADE_SECONDS = 0.5f;
/// Between enemy frames, as a share of their size.
constexpr float ENEMY_GAP_SHARE = 0.01f;
// Rows hold two or three frames, so four enemies stand 2 and 2, five 3 and 2, six 3 and 3.
// layOutEnemies makes no frames for other counts.
constexpr int FEWEST_ENEMIES = 4;
constexpr int MOST_ENEMIES = 6;

// Content size leaves out the node's own scale: 200 high at scale 0.5 is shown 100 high.
float shownHeight(const Node* node) {
    return node->getContentSize().height * node->getScaleY();
}

Vec2 centerOf(const Node* node) {
    return {node->getContentSize().width / 2, node->getContentSize().height / 2};
}

/// The x offsets of a row of two or three frames.
std::vector<float> rowOffsets(int count, float width) {
    // A pair stands two gaps apart, a row of three one gap: for width 100 the offsets are -51 and
    // 51, or -101, 0 and 101.
    const float gap = width * ENEMY_GAP_SHARE;
    if (count == 2) {
        return {-width / 2 - gap, width / 2 + gap};
    }
    return {-width - gap, 0, width + gap};
}

/// The box, in `space`'s coordinates, of the shown pictures under `node`'s children.
Rect pictureReach(const Node* node, const Node* space) {
    Rect reach;
    // A hidden child leaves out its whole subtree, but the starting node's own visibility is not
    // looked at.
    for (const Node* child : node->getChildren()) {
        if (!child->isVisible())
            continue;
        if (dynamic_cast<const Sprite*>(child) || dynamic_cast<const Scale9Sprite*>(child)) {
            const Rect box = space->getWorldToNodeTransform().apply(
                child->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, child->getContentSize())));
            // A width of zero means nothing found yet. The first box replaces it, since a union
            // would stretch the result to the origin.
            reach = reach.size.width > 0 ? reach.unionWithRect(box) : box;
        }
        const Rect below = pictureReach(child, space);
        if (below.size.width > 0)
            reach = reach.size.width > 0 ? reach.unionWithRect(below) : below;
    }
    return reach;
}

} // namespace

void TowerMain::fitToScreen() {
    const std::array<Node*, 4> page{m_descriptionNode, m_content, m_mainButtonNode, m_prizeNode};
    // Scales are set first because stackPageBelowHeader reads shown heights.
    for (Node* node : page) {
        node->setScale(ZVApp::designScalar());
    }
    const float top = ZVApp::screenSize().height / 2;
    // This node's origin is the middle of the screen, so the top edge is at half the height.
    // Overflow is how far the header stands above it, in whole units; below 1, header and page
    // stay put.
    const float overflow = std::trunc(m_header->getPositionY() - top);
    if (overflow >= 1) {
        m_header->setPositionY(m_header->getPositionY() - overflow);
        m_floorSidebar->setPositionY(m_floorSidebar->getPositionY() - overflow);
        stackPageBelowHeader();
        m_refillDisabledNode->setPositionY(-top);
    }

    // With an overflow of 30 the list's origin rises by 60 and its height shrinks by 60, so origin
    // plus height stays the same. A negative overflow lengthens the list instead.
    m_listView.origin = m_sidebarContent->getPosition() + Vec2(0, 2 * overflow);
    m_listView.size = m_sidebarContent->getContentSize() - Size(0, 2 * overflow);
    // Home positions are taken after the shifts above, as slideSidebar works out its targets from
    // them. Run this once: a second call would append the page nodes again.
    m_sidebarHome = m_floorSidebar->getPosition();
    for (Node* node : page) {
        m_pageNodes.push_back({node, node->getPosition()});
    }
}

void TowerMain::stackPageBelowHeader() {
    const auto place = [](Node* node, const Node* above, float drop) {
        // Takes off the drop, half the node's shown height and the gap. Header y 300 and height
        // 60, with a description shown 100 high, give 300 - 60 - 50 - 10 = 180. Each call below
        // reads the y set by the one before, so their order matters.
        node->setPositionY(above->getPositionY() - drop - shownHeight(node) / 2 - PAGE_GAP);
    };
    place(m_descriptionNode, m_header, m_header->getContentSize().height);
    place(m_content, m_descriptionNode, shownHeight(m_descriptionNode));
    place(m_mainButtonNode, m_content, shownHeight(m_content) / 2);
    place(m_prizeNode, m_mainButtonNode, shownHeight(m_mainButtonNode) / 2);
}

void TowerMain::createBlocker() {
    const Size screen = ZVApp::screenSize();
    m_blocker = LayerBlocker::create(BLOCKER_COLOR, screen.width, screen.height);
    m_blocker->setName("TowerMain");
    m_blocker->setPosition(-screen.width / 2, -screen.height / 2);
    setBlockerShown(false);
    addChild(m_blocker);
}

void TowerMain::setBlockerShown(bool shown) {
    m_blocker->setVisible(shown);
    m_blocker->setEnabled(shown);
}

void TowerMain::readTowerData() {
    m_tower = TowerData::read(ZVApp::playerData()->getCurrentTower());
    m_headerLabel->setString(m_tower.name);
    m_timerLabel->setVisible(false);
    Towers::tintBySkin(m_scoreFrame, m_tower.skin, TOWER_COLORS);
}

// Enables the buttons as well as refreshing coins and score, which the popup and purchase
// callbacks count on. A caller that needs them off must disable them afterwards.
void TowerMain::updateCoinCounter() {
    const PlayerData* player = ZVApp::playerData();
    setButtonsEnabled(true);
    m_coinLabel->setString(Utils::formatNumber(player->getDisplayedSoftCurrency()));
    m_scoreLabel->setString(Utils::formatNumber(player->getZoneSessionData()->getTotalScore()));
}

void TowerMain::loadSidebar() {
    // A negative status counts as 0, so floor 0 is never locked. Status 2 leaves floors 0 to 2
    // open and locks those from 3 up.
    const int highestOpen = std::max(ZVApp::playerData()->getTowerStatus(m_tower.towerId), 0);
    m_sidebarContent->removeAllChildren();
    float height = 0;
    for (int i = 0; m_tower.hasFloor(i); ++i) {
        FloorButton* button = FloorButton::createCCB();
        button->setupChest(m_tower.floors[i].chestType, m_tower.floors[i].name, i, highestOpen < i,
                           guarded(this, &TowerMain::floorButtonPressed));
        // Floors stack upwards from 0: with buttons 100 high their middles lie at 50, 150 and 250.
        button->setPosition(m_listView.size.width / 2, height + button->getBounds().height / 2);
        height += button->getBounds().height;
        m_floorButtons.push_back(button);
        m_sidebarContent->addChild(button);
    }
    m_sidebarContent->setContentSize(Size(m_listView.size.width, height));

    m_floorList = VirtualScrollView::create(m_listView.size, m_sidebarContent);
    m_floorList->setPosition(m_listView.origin);
    m_floorList->setDirection(ScrollArea::Direction::Vertical);
    m_floorList->updateInset();
    m_floorList->setBounceable(true);
    m_floorList->setDecelerationRate(LIST_DECELERATION);
    m_floorList->setDelegate(this);
    m_floorList->setSwallowsTouches(true);
    // A second loop, because the buttons need the list, and the list is made from the content they
    // fill.
    for (const FloorButton* button : m_floorButtons) {
        button->getChestButton()->setContentNodeAttributes(m_floorList, m_listView.size);
    }
    m_floorSidebar->addChild(m_floorList);
    m_floorList->setContentOffset(Vec2::ZERO);
    m_leader->setLocalZOrder(m_floorList->getLocalZOrder());
}

void TowerMain::floorButtonPressed(FloorButton* button, ControlEvent event) {
    switch (event) {
    case ControlEvent::TouchDown:
    case ControlEvent::DragInside:
    case ControlEvent::DragEnter:
        lockFloorList(button);
        break;
    case ControlEvent::DragExit:
        // Dragging off the chest lets the list move again, but the other chests keep ignoring
        // touches until the touch ends or scrolling stops.
        m_floorList->touchMoveLock = false;
        break;
    case ControlEvent::TouchUpInside:
    case ControlEvent::TouchUpOutside:
        Towers::playSound("se_decide");
        lockFloorList(nullptr);
        // Once a floor is paid for, the list that is sliding away must not choose another.
        if (ZVApp::playerData()->getCurrentFloor() < 0) {
            selectFloorButton(button);
        }
        break;
    case ControlEvent::TouchCancel:
        lockFloorList(nullptr);
        break;
    default:
        break;
    }
}

/// While a chest is held the list stands still and the other chests take no touch. Null frees them all.
void TowerMain::lockFloorList(const FloorButton* held) {
    m_floorList->touchMoveLock = held != nullptr;
    for (const FloorButton* button : m_floorButtons) {
        // A locked chest goes on ignoring touches even when nothing is held.
        button->getChestButton()->setIgnoringTouches(button->getLocked() || (held && button != held));
    }
}

void TowerMain::virtualScrollViewDidStopScroll(VirtualScrollView* /*view*/) {
    lockFloorList(nullptr);
}

void TowerMain::selectFloorButton(FloorButton* button) {
    if (m_selectedFloorButton) {
        m_selectedFloorButton->setSelected(false);
    }
    m_selectedFloorButton = button;
    button->setSelected(true);
    loadFloor(button->getID());
}

void TowerMain::slideSidebar(bool hide, bool instant) {
    m_leaderboardButton->setVisible(false);
    // Targets are counted from the home positions, so repeated slides do not add up. With a
    // background 300 wide, hiding moves the sidebar by -300 and the page by -100; showing returns
    // both home.
    const Vec2 shift(hide ? -m_sidebarBackground->getContentSize().width : 0, 0);
    if (instant) {
        m_floorSidebar->setPosition(m_sidebarHome + shift);
        for (const auto& [node, home] : m_pageNodes) {
            node->setPosition(home + shift * PAGE_SLIDE_SHARE);
        }
        return;
    }
    // Only the animated form changes the state, through initState once the sidebar has arrived.
    const TowerState next = hide ? TowerState::EnemySelect : TowerState::FloorSelect;
    m_floorSidebar->runAction(Sequence::create(MoveTo::create(SLIDE_SECONDS, m_sidebarHome + shift),
                                               CallFunc::create(this, &TowerMain::initState, next)));
    for (const auto& [node, home] : m_pageNodes) {
        node->runAction(MoveTo::create(SLIDE_SECONDS, home + shift * PAGE_SLIDE_SHARE));
    }
}

void TowerMain::loadFloor(int index) {
    if (index == m_floorIndex || !m_tower.hasFloor(index)) {
        return;
    }
    Towers::playSound("se_decide");
    m_floorIndex = index;
    m_enemiesNode->removeAllChildren();
    m_bossNode->removeAllChildren();
    // The pointers go together with the nodes, so none is left to a removed frame.
    m_enemyFrames.clear();
    m_bossFrame = nullptr;
    // A floor without a name gets no enemies and no boss. m_bossFrame then stays null, which keeps
    // the main button off.
    if (!floor().name.empty()) {
        m_suggestedHealthLabel->setString(std::to_string(floor().suggestedHP));
        layOutEnemies();
        makeBoss();
    }
    showBigPrizes();
    m_costLabel->setString(Utils::formatNumber(floor().cost));
    m_revivesValueLabel->setString(Utils::formatNumber(floor().revives));
    m_mainButton->setEnabled(m_bossFrame != nullptr);
    ZVApp::playerData()->setLastPlayedFloor(index);
}

void TowerMain::layOutEnemies() {
    const int count = static_cast<int>(floor().enemies.size());
    if (count < FEWEST_ENEMIES || count > MOST_ENEMIES) {
        return;
    }
    // This frame is made only to be measured and is not added to the page.
    const Size frame = EnemyFrame::createCCB()->getBounds();
    const float rowY = frame.height / 2 + frame.height * ENEMY_GAP_SHARE;
    int index = 0;
    // The upper row takes the odd one: five enemies give indices 0 to 2 above, 3 and 4 below.
    for (const float x : rowOffsets(count - count / 2, frame.width)) {
        makeNewEnemy(index++, Vec2(x, rowY));
    }
    for (const float x : rowOffsets(count / 2, frame.width)) {
        makeNewEnemy(index++, Vec2(x, -rowY));
    }
}

void TowerMain::makeNewEnemy(int index, const Vec2& offset) {
    const TowerOpponent& enemy = floor().enemies[index];
    EnemyFrame* frame = EnemyFrame::createCCB();
    frame->setMonsterData(index, false, guarded(this, &TowerMain::enemyButtonPressed), enemy.getName(),
                          std::make_unique<CharacterData>(enemy.getCharacterPath()));
    frame->setPosition(centerOf(m_enemiesNode) + offset);
    frame->setActive(false);
    m_enemiesNode->addChild(frame);
    // Appending keeps frame i at enemy i, which mainButtonPressed relies on, so this must be
    // called with rising indices from 0.
    m_enemyFrames.push_back(frame);
}

void TowerMain::makeBoss() {
    const TowerOpponent& boss = floor().boss;
    m_bossFrame = BossFrame::createCCB();
    m_bossFrame->setMonsterData(boss.getName(), std::make_unique<CharacterData>(boss.getCharacterPath()));
    m_bossFrame->setPosition(centerOf(m_bossNode));
    std::string title = ZVPrint::stringWithFormat(ZVApp::stringForKey("boss_label_fmt").c_str(), floor().name.c_str());
    ZVPrint::upperCase(title);
    m_bossFrame->setFrameTitle(title);
    m_bossNode->addChild(m_bossFrame);
}

/// The last entries of the loot table, less the unique ones that the player has had.
void TowerMain::showBigPrizes() {
    const std::vector<PrizeData>& table = floor().lootTable;
    // Buttons are filled from the last one, entries from the end. With five entries, number 3
    // claimed and three buttons, they show 4, 2 and 1 from last to first.
    int entry = static_cast<int>(table.size()) - 1;
    for (auto button = m_bigPrizes.rbegin(); button != m_bigPrizes.rend(); ++button) {
        (*button)->setVisible(!table.empty());
        if (table.empty()) {
            continue;
        }
        // Stops at entry 0, which is shown even if claimed and repeats when entries run out: two
        // entries on three buttons give 1, 0, 0.
        while (entry > 0 && table[entry].isClaimed()) {
            --entry;
        }
        (*button)->initPrizeButton(table[entry]);
        entry = std::max(entry - 1, 0);
    }
}

void TowerMain::fitLootTable() {
    m_lootTable->setScale(std::min(1.0f, ZVApp::designScalar()));
    // The last showing may have left the panel lowered, so it goes back to zero before the reach
    // is measured.
    m_lootTable->setPosition(Vec2::ZERO);
    const Rect reach = pictureReach(m_lootTable, this);
    const float headerFoot = m_header->getPositionY() - m_header->getContentSize().height - PAGE_GAP;
    const float screenFoot = -ZVApp::screenSize().height / 2;
    // Lowers the panel by as much as it covers the header, but not beyond the room left below.
    // Pictures from 350 down to -380, header foot 300 and screen foot -400 give min(50, 20) = 20.
    // Zero or less leaves it in place.
    const float drop = std::min(reach.getMaxY() - headerFoot, reach.getMinY() - screenFoot);
    if (drop > 0)
        m_lootTable->setPositionY(-drop);
}

void TowerMain::onEnter() {
    Node::onEnter();
    schedule(&TowerMain::keepWordsWhole);
}

void TowerMain::onExit() {
    unschedule(&TowerMain::keepWordsWhole);
    m_clearance.release();
    Node::onExit();
}

void TowerMain::keepWordsWhole(float /*seconds*/) {
    std::vector<Node*> panels;
    for (Node* panel : {static_cast<Node*>(m_lootTable.get()), static_cast<Node*>(m_summary)}) {
        if (panel && panel->getParent() == this)
            panels.push_back(panel);
    }
    m_clearance.update({this}, panels);
}

void TowerMain::toggleLayers() {
    // What the page shows now is its own choice; the words that a panel cuts are found again on the next frame.
    m_clearance.release();
    const bool choosingFloor = m_state == TowerState::FloorSelect;
    // Running fades are stopped first, or they would go on changing the opacities set below. A
    // finished fade-out has left the enemies at 0, so theirs is restored too.
    m_bossNode->stopAllActions();
    m_enemiesNode->stopAllActions();
    m_enemiesNode->setOpacity(OPAQUE);
    // Reading the flag clears it, so the cross-fade plays for one call and the next one sets both
    // nodes outright.
    if (std::exchange(m_bossTransition, false)) {
        m_bossNode->setVisible(true);
        m_bossNode->setOpacity(0);
        m_bossNode->runAction(FadeIn::create(CROSS_FADE_SECONDS));
        m_enemiesNode->setVisible(true);
        m_enemiesNode->runAction(FadeOut::create(CROSS_FADE_SECONDS));
    } else {
        m_bossNode->setOpacity(OPAQUE);
        m_bossNode->setVisible(m_state == TowerState::BossSelect);
        m_enemiesNode->setVisible(choosingFloor || m_state == TowerState::EnemySelect);
    }
    // Once the floor is cleared no enemy or boss is left to stand in the page's frame, which the summary and the
    // prize would leave showing empty beside them.
    m_content->setVisible(m_state != TowerState::FloorSummary && m_state != TowerState::PrizeMovie);
    m_floorSidebar->setVisible(choosingFloor);
    m_coinNode->setVisible(choosingFloor);
    // With no coin count beside it the tower's name stands in the middle of the bar, as a page's title does.
    m_headerLabel->setPositionX(choosingFloor ? m_headerBesideCoinsX
                                              : m_headerLabel->getParent()->getContentSize().width / 2);
    m_enterNode->setVisible(choosingFloor && !m_eventConcluded);
    m_scoreNode->setVisible(!choosingFloor);
    // Reads the visibility set just above, so that exactly one of m_enterNode and the large label
    // is switched on.
    m_largeButtonLabel->setVisible(!m_enterNode->isVisible());
    if (m_eventConcluded) {
        m_largeButtonLabel->setString(ZVApp::stringForKey("btn_evt_over"));
    }
}

void TowerMain::setButtonsEnabled(bool enabled) {
    ButtonGroup{m_closeButton, m_addCoinsButton, m_leaderboardButton}.setEnabled(enabled);
    // Prizes need a loaded floor, since showLootTable reads its loot table.
    m_allPrizesButton->setEnabled(enabled && m_tower.hasFloor(m_floorIndex));
    // Once the event is over the main button stays grey and takes no touches, whatever the caller
    // asks for.
    if (m_eventConcluded) {
        m_mainButton->setIgnoringTouches(true);
        m_mainButton->setGrayscale(true);
    } else {
        m_mainButton->setEnabled(enabled && canPressMainButton());
    }
}

bool TowerMain::canPressMainButton() const {
    // Enemy selection needs a chosen enemy, and the prize movie takes no press. Other states ask
    // for a boss frame, which loadFloor makes only for a floor with a name.
    switch (m_state) {
    case TowerState::EnemySelect:
        return m_selectedEnemy != NO_ENEMY;
    case TowerState::PrizeMovie:
        return false;
    default:
        return m_bossFrame != nullptr;
    }
}
