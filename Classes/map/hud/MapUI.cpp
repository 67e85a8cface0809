/*
 * Builds the map's top bar from its scene and slides its panels on and off the screen. doOpen
 * starts the slides, and doOpenCompleted then enables the buttons and starts the repeating energy
 * and badge updates; doClose and doCloseCompleted take the bar away again. Blocking is a second
 * kind of retraction, recorded in m_blocked, and doOpen leaves the panels where they are while it
 * is set. The motions carry tags, so one can be stopped or looked up without disturbing the others
 * on the same node.
 */
#include "map/hud/MapUI.h"

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "map/hud/PanelMotion.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"

using namespace engine;
using namespace PanelMotion;

namespace {

constexpr int ENERGY_TIMER_TAG = 26;
constexpr float ENERGY_TIMER_PERIOD = 1;
constexpr int REFRESH_TAG = 29;
constexpr float REFRESH_PERIOD = 45;

// The call comes before the delay, so it fires as soon as the action runs and then once per
// period: with 45 seconds, at 0, 45 and 90.
Action* every(float period, CallFunc* call, int tag) {
    return tagged(RepeatForever::create(Sequence::create(call, DelayTime::create(period))), tag);
}

// Clears whatever motion or tint is left on the panel and jumps to the start, so each opening
// begins alike. With a null `arrived` the sequence ends after the slide.
void openPanel(Node* panel, const Vec2& start, const Vec2& end, CallFunc* arrived = nullptr) {
    panel->stopAllActions();
    panel->setPosition(start);
    panel->setColor(Color3B::WHITE);
    panel->runAction(tagged(Sequence::create(slideIn(end), arrived), OPENING));
}

// Cuts a running opening slide, which would pull the panel the other way. On the info panel this
// also drops the openCompleted call waiting at the end of that slide.
void blockPanel(Node* panel, const Vec2& start) {
    panel->stopActionByTag(OPENING);
    ensure(panel, UNBLOCKING, BLOCKING, slideOut(start));
}

} // namespace

MapUI* MapUI::createCCB(Node* /*unused*/) {
    MapUI* bar = loadScene<MapUI, NotificationBubble>("MapUI.ccbi");
    if (bar) {
        bar->m_energyNode->setPosition(ENERGY_PANEL_START);
        bar->m_infiniteEnergyNode->setPosition(ENERGY_PANEL_START);
        bar->m_infoPanelNode->setPosition(INFO_PANEL_START);
        bar->m_shopPanelNode->setPosition(SHOP_PANEL_START);
    }
    return bar;
}

bool MapUI::init() {
    // Starting from the maximum keeps updateEnergyTime from taking energy the player already had
    // for a rise and showing the glow.
    m_lastEnergyCount = PlayerData::MAX_ENERGY;
    // Both loops are kept as patterns; doOpenCompleted runs clones of them.
    m_energyTimerAction =
        every(ENERGY_TIMER_PERIOD, CallFunc::create(this, &MapUI::updateEnergyTime), ENERGY_TIMER_TAG);
    m_refreshAction = every(REFRESH_PERIOD, CallFunc::create(this, &MapUI::updateRefreshTime), REFRESH_TAG);
    return Node::init();
}

void MapUI::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    const PlayerData* player = ZVApp::playerData();
    m_treasureBubble->setDisplayMode(NotificationBubble::DisplayMode::White);
    m_shopBubble->setEmptyBehavior(NotificationBubble::EmptyBehavior::Hide);
    const bool inZone = ZVApp::layerManager()->isTopLayer(ZVLayerType::ZoneMap);
    m_treasureButton->setVisible(inZone);
    m_treasureBubble->setVisible(inZone);
    for (NotificationBubble* badge :
         {m_treasureBubble.get(), m_messageBubble.get(), m_bonusCardBubble.get(), m_settingsBubble.get()}) {
        badge->setEmptyBehavior(NotificationBubble::EmptyBehavior::Hide);
        badge->setAmount(0);
    }
    for (ZVControlButton* button : getButtons()) {
        button->setSwallowsTouches(true);
        button->setTouchEnabled(true);
        button->finalize();
    }

    // The title leaves its place in the loaded scene before the button takes it over as its label.
    m_shopTitleNode->removeFromParent();
    m_shopButton->setTitleLabelForState(m_shopTitleNode);
    m_shopLabel->setString(ZVApp::stringForKey("btn_shop"));
    setShopBtnToTutorialMode(!player->hasShopEnabled() && !player->inShopTutorial());

    m_infiniteEnergy = player->getInfiniteEnergyAvailable();
    m_energyNode->setVisible(!m_infiniteEnergy);
    m_infiniteEnergyNode->setVisible(m_infiniteEnergy);

    setBtnEnabled(false);
    Utils::recursiveSetCascadeOpacity(this, true);
    Utils::recursiveSetCascadeColor(m_infoPanelNode, true);
}

void MapUI::setShopBtnToTutorialMode(bool locked) {
    m_shopButton->setBackgroundSpriteFrameForState(
        SpriteFrameCache::getInstance()->getSpriteFrameByName(locked ? "icon_shop_locked.png" : "btn_shop.png"));
    // The old lock goes first, so repeated calls do not stack sprites.
    m_lockedIconAnchor->removeAllChildren();
    if (Sprite* lock = locked ? Sprite::createWithSpriteFrameName("locked.png") : nullptr) {
        lock->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        // Shifting by minus half the size centres the lock on its anchor node: a 40 by 60 sprite
        // has its bottom left corner at (-20, -30).
        lock->setPosition(-Vec2(lock->getContentSize() / 2));
        m_lockedIconAnchor->addChild(lock);
    }
}

Node* MapUI::getNodeAnchor(const std::string& key) const {
    const std::map<std::string, Node*> nodes = {
        {"energy", m_energyNode},
        {"infiniteEnergy", m_infiniteEnergyNode},
        {"info", m_infoPanelNode},
        {"shop", m_shopPanelNode},
        {"treasure", m_treasureNode},
        {"messages", m_messageNode},
        {"bonusCard", m_bonusCardNode},
        {"timer", m_energyLabelNode},
        {"shopTitle", m_shopTitleNode},
        {"lockedIconAnchor", m_lockedIconAnchor},
        {"energyIconAnchor", m_energyIconNode},
        {"infoGroup", m_infoGroupNode},
    };
    const auto found = nodes.find(key);
    return found == nodes.end() ? nullptr : found->second;
}

Vec2 MapUI::getShopBtnPos() const {
    return m_shopButton->convertToWorldSpace(Vec2::ZERO);
}

Size MapUI::getShopBtnSize() const {
    return m_shopButton->getBoundingBox().size;
}

void MapUI::doOpen() {
    requestUpdate();
    updateSidebarButtons(true);
    // Resets the baseline of updateEnergyTime, so energy gained before this opening is not
    // announced as new.
    m_lastEnergyCount = ZVApp::playerData()->getEnergyCount();
    if (m_blocked) {
        clearPendingAction();
        return;
    }
    // The bar's own actions are stopped by tag because the energy timer and the refresh loop run
    // on this same node and must go on.
    stopActionByTag(BLOCKING);
    stopActionByTag(UNBLOCKING);
    setColor(Color3B::WHITE);
    openPanel(m_shopPanelNode, SHOP_PANEL_START, SHOP_PANEL_END);
    openPanel(m_energyNode, ENERGY_PANEL_START, ENERGY_PANEL_END);
    openPanel(m_infiniteEnergyNode, ENERGY_PANEL_START, ENERGY_PANEL_END);
    // Only this slide reports its end, so the four panels together cause one openCompleted.
    openPanel(m_infoPanelNode, INFO_PANEL_START, INFO_PANEL_END, CallFunc::create(this, &MapUI::openCompleted));
}

void MapUI::doOpenCompleted() {
    const PlayerData* player = ZVApp::playerData();
    m_blocked = false;
    setBtnEnabled(true);
    // The world map needs no energy timer. Elsewhere the tag lookup prevents a second one, since
    // closing the bar does not stop the loops.
    if (m_layerType == ZVLayerType::WorldMap) {
        stopActionByTag(ENERGY_TIMER_TAG);
    } else if (!getActionByTag(ENERGY_TIMER_TAG) && !player->getInfiniteEnergyAvailable()) {
        runAction(m_energyTimerAction->clone());
    }
    if (player->hasSocialFeaturesEnabled() && !getActionByTag(REFRESH_TAG)) {
        runAction(m_refreshAction->clone());
    }
}

void MapUI::doClose() {
    setBtnEnabled(false);
    replace(m_shopPanelNode, OPENING, CLOSING,
            Sequence::create(slideOut(SHOP_PANEL_START), CallFunc::create(this, &MapUI::closeCompleted)));
    replace(m_energyNode, OPENING, CLOSING, slideOut(ENERGY_PANEL_START));
    replace(m_infiniteEnergyNode, OPENING, CLOSING, slideOut(ENERGY_PANEL_START));
    replace(m_infoPanelNode, OPENING, CLOSING, slideOut(INFO_PANEL_START));
}

void MapUI::doCloseCompleted() {
    // Without this, the next doOpen would take its blocked path and leave the panels off the
    // screen.
    m_blocked = false;
}

void MapUI::closeIfBlocked() {
    if (std::exchange(m_blocked, false)) {
        close();
    }
}

void MapUI::setBlocked(bool blocked, bool moveEnergy) {
    // A repeated request must not restart the slides or switch the buttons again.
    if (blocked == m_blocked) {
        return;
    }
    m_blocked = blocked;
    setBtnEnabled(!blocked);
    if (blocked) {
        blockPanel(m_shopPanelNode, SHOP_PANEL_START);
        blockPanel(m_infoPanelNode, INFO_PANEL_START);
        // This choice matters only when blocking; unblocking sends the energy panel to its shown
        // position either way.
        if (moveEnergy) {
            blockPanel(m_energyNode, ENERGY_PANEL_START);
        }
        ensure(this, UNBLOCKING, BLOCKING, tint(Color3B::GRAY));
    } else {
        ensure(m_shopPanelNode, BLOCKING, UNBLOCKING, slideIn(SHOP_PANEL_END));
        ensure(m_infoPanelNode, BLOCKING, UNBLOCKING, slideIn(INFO_PANEL_END));
        ensure(m_energyNode, BLOCKING, UNBLOCKING, slideIn(ENERGY_PANEL_END));
        ensure(this, BLOCKING, UNBLOCKING, tint(Color3B::WHITE));
    }
}
