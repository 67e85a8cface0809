/*
 * Shows the player's health as a cropped bar with figures, pulses when it runs low and lets the
 * player refill it with a chip. The gauge listens to the player data for health changes, but
 * statChanged only floats the amount; the bar, figures, chip badge and warning are redrawn by
 * refreshData. A refill goes either straight through useFreeChip or through a popup, and both ways
 * end by enabling the button and refreshing. Opening, closing and blocking slide the two panels
 * with tagged motions that cancel their opposites.
 */
#include "map/hud/ZoneHealth.h"

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "map/hud/PanelMotion.h"
#include "map/session/ZoneSessionData.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"

#include <algorithm>
#include <iostream>

using namespace engine;
using namespace PanelMotion;

namespace {

constexpr const char* FONT = "textures/font_zerudar_30_stroke.fnt";
constexpr int REFILLED = 1;
// Both limits are inclusive and red is tested first: 50 health of 100 pulses red, 60 yellow, and
// 80 not at all.
constexpr float RED_WARNING_RATIO = 0.5f;
constexpr float YELLOW_WARNING_RATIO = 0.7f;
constexpr float CHIP_PULSE_SCALE = 1.2f;
/// The highest zones of the players who are shown the low-health popup.
constexpr int FIRST_WARNED_ZONE = 3;
// Both ends count, so a highest zone of 3 or 15 still qualifies.
constexpr int LAST_WARNED_ZONE = 15;

// The period is half a pulse, one way only: red takes 0.35 seconds up and 0.35 down, so it repeats
// every 0.7 seconds.
struct WarningLook {
    const char* barFrame;
    const char* chipFrame;
    float period;
    std::uint8_t opacity;
};

constexpr WarningLook RED_WARNING{"gauge_health_red.png", "btn_refillchip_red.png", 0.35f, 165};
constexpr WarningLook YELLOW_WARNING{"gauge_health_yellow.png", "btn_refillchip_yellow.png", 0.5f, 100};

// Stays within 0 and 1 even if health exceeds the maximum. A maximum of zero gives 0 instead of a
// division by zero, and so counts as a red warning.
float healthRatio() {
    const PlayerData* player = ZVApp::playerData();
    const float maximum = static_cast<float>(player->getMaxHealth());
    return maximum > 0 ? std::clamp(player->getHealth() / maximum, 0.0f, 1.0f) : 0;
}

// Running actions are stopped first, because refreshData may start the same warning again and
// again and the endless loops would otherwise pile up on the node.
void loop(Node* node, FiniteTimeAction* there, FiniteTimeAction* back) {
    node->stopAllActions();
    node->runAction(RepeatForever::create(Sequence::create(there, back)));
}

void pulse(Sprite* overlay, const char* frame, const WarningLook& look) {
    overlay->setSpriteFrame(frame);
    loop(overlay, FadeTo::create(look.period, look.opacity), FadeTo::create(look.period, 0));
}

} // namespace

ZoneHealth* ZoneHealth::createCCB(Node* /*unused*/) {
    ZoneHealth* gauge = loadScene<ZoneHealth>("ZoneHealth.ccbi");
    if (gauge) {
        gauge->retractPanels();
    }
    return gauge;
}

// Ends the registration made in init, which handed out a pointer to this gauge that must not be
// used after it is gone.
ZoneHealth::~ZoneHealth() {
    ZVApp::playerData()->unregisterChangeDelegate(Type::Health, this);
}

bool ZoneHealth::init() {
    // Made once and reused for each change; it joins the scene only when the first change is
    // shown.
    m_changeLabel = Label::createWithBMFont(FONT, "");
    ZVApp::playerData()->registerChangeDelegate(Type::Health, this);
    return Node::init() && m_changeLabel;
}

void ZoneHealth::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_refillChipButton->setSwallowsTouches(true);
    m_refillChipButton->setTouchEnabled(true);
    m_refillChipButton->finalize();
    m_refillChipButton->setTitleBMFontForState(FONT);
    // The overlays are seen only while a warning pulses them, so they start transparent.
    m_hpMeterOverlay->setOpacity(0);
    m_refillChipOverlay->setOpacity(0);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_battle.plist");

    // The full rectangle has to be kept before refreshData narrows the sprite for the first time.
    m_fillRect = m_healthFill->getTextureRect();
    // Moving the anchor to the bottom left makes the bar shrink towards its left end. The position
    // is shifted by the old anchor offset so that nothing jumps: a centred fill 200 wide at x 100
    // goes to x 0 and covers the same area.
    m_healthFill->setPosition(m_healthFill->getPosition() - m_healthFill->getAnchorPointInPoints());
    m_healthFill->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    Utils::attachChildToParent(m_refillChipIcon, m_refillChipButton);
    Utils::recursiveSetCascadeOpacity(this, true);
}

void ZoneHealth::retractPanels() {
    m_healthRootNode->setPosition(HEALTH_PANEL_START);
    m_refillChipRootNode->setPosition(REFILL_CHIP_PANEL_START);
}

void ZoneHealth::refreshData() {
    const PlayerData* player = ZVApp::playerData();
    const float ratio = healthRatio();
    // Cropping starts from the saved full rectangle, not from the last crop, so errors can't add
    // up. With 30 health of 120, a fill 200 wide is cut to 50.
    Rect shown = m_fillRect;
    shown.size.width *= ratio;
    m_healthFill->setTextureRect(shown);

    m_healthTotalLabel->setString("/ " + Utils::formatNumber(static_cast<int>(player->getMaxHealth())));
    m_healthTotalLabel->setVisible(true);
    m_healthCurrentLabel->setString(Utils::formatNumber(static_cast<int>(player->getHealth())) + " ");
    m_healthCurrentLabel->setVisible(true);
    // The current figure is placed by the width of the total, so the total's text must be set
    // before this.
    m_healthCurrentLabel->setPositionX(m_healthTotalLabel->getPositionX() - m_healthTotalLabel->getContentSize().width);

    refreshChipCount();

    if (ratio <= RED_WARNING_RATIO) {
        startWarning(WarningLevel::Red);
    } else if (ratio <= YELLOW_WARNING_RATIO) {
        startWarning(WarningLevel::Yellow);
    } else {
        stopWarning();
    }
}

void ZoneHealth::refreshChipCount() {
    const int chips = ZVApp::playerData()->getZoneSessionData()->refillCoinCount;
    m_refillPlusIcon->setVisible(chips < 1);
    m_refillChipLabel->setVisible(chips >= 1);
    m_refillChipLabel->setString(std::to_string(chips));
}

// Bar, chip overlay and chip icon share one period and start together, which keeps them pulsing in
// step.
void ZoneHealth::startWarning(WarningLevel level) {
    const WarningLook& look = level == WarningLevel::Red ? RED_WARNING : YELLOW_WARNING;
    pulse(m_hpMeterOverlay, look.barFrame, look);
    pulse(m_refillChipOverlay, look.chipFrame, look);
    loop(m_refillChipIcon, ScaleTo::create(look.period, CHIP_PULSE_SCALE), ScaleTo::create(look.period, 1));
}

void ZoneHealth::stopWarning() {
    for (Sprite* overlay : {m_hpMeterOverlay.get(), m_refillChipOverlay.get()}) {
        overlay->stopAllActions();
        // Stopping a fade leaves the opacity it had reached, so it is cleared by hand.
        overlay->setOpacity(0);
    }
    m_refillChipIcon->stopAllActions();
}

void ZoneHealth::statChanged(Type /*type*/, int change) {
    // The label is a child of the gauge, not of the sliding panel, so the panel's centre is
    // converted through world space into the gauge's own coordinates.
    const Vec2 position =
        convertToNodeSpace(m_healthRootNode->convertToWorldSpace(m_healthRootNode->getContentSize() / 2));
    m_changeLabel->stopAllActions();
    // Only a gain needs a sign added, since a negative number brings its own: 25 reads "+25" and
    // -25 reads "-25".
    m_changeLabel->setString((change > 0 ? "+" : "") + std::to_string(change));
    m_changeLabel->setPosition(position);
    m_changeLabel->setColor(change < 0 ? Color3B::RED : Color3B::GREEN);
    m_changeLabel->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
    if (!m_changeLabel->getParent()) {
        addChild(m_changeLabel, 1);
    }
    m_changeLabel->setVisible(true);
    m_changeLabel->setOpacity(0);
    m_changeLabel->runAction(createTextAction(position + Vec2(0, m_changeLabel->getContentSize().height)));
}

void ZoneHealth::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender != m_refillChipButton) {
        return;
    }
    // Disabled before anything else, so that a second press can't start another refill while a
    // popup is open. Each branch below has to see to it that the button is enabled again.
    setBtnEnabled(false);
    RUReredManager::getInstance()->play("se_decide");
    const PlayerData* player = ZVApp::playerData();
    if (player->getHealth() >= player->getMaxHealth()) {
        std::cerr << "WHY WOULD YOU WASTE A PERFECTLY GOOD REFILL CHIP WHEN YOUR HEALTH IS FULL?\n";
        setBtnEnabled(true);
        popNumbers();
    } else if (player->getZoneSessionData()->refillCoinSpent <= 0) {
        // Taken while the session has no spent chip on record; after that the popup decides.
        useFreeChip();
    } else {
        ZVApp::layerManager()->showPopupNotification(
            this, Popup::Type::RefillChip, guarded(this, [this](int result) { purchaseClosedCallback(result > 0); }));
    }
}

void ZoneHealth::useFreeChip() {
    PlayerData* player = ZVApp::playerData();
    RUReredManager::getInstance()->play("se_recharge_coin_application");
    player->setHealth(player->getMaxHealth());
    player->getZoneSessionData()->decreaseRefillCoin(1);
    // Saved after both changes, so that the stored data holds the new health together with the
    // lower chip count.
    player->saveDataLocal();
    setBtnEnabled(true);
    popNumbers();
    refreshData();
}

void ZoneHealth::popNumbers() {
    // A swell cut short does no harm, as the next one ends at scale 1 whatever scale it starts
    // from.
    m_healthLabelNode->stopAllActions();
    m_healthLabelNode->runAction(pop());
}

// Ends both the refill popup and the low-health popup. Only a result of exactly REFILLED swells
// the figures and saves; any other just enables the button and redraws.
void ZoneHealth::popupClosedCallback(const int& result) {
    if (result == REFILLED) {
        popNumbers();
        ZVApp::playerData()->saveDataLocalAndRemoteAsync();
    }
    setBtnEnabled(true);
    refreshData();
}

void ZoneHealth::purchaseClosedCallback(const bool& result) {
    // The popup's number has already been reduced to a yes or no: a result of 3 arrives as true
    // and goes on as REFILLED.
    popupClosedCallback(result ? REFILLED : 0);
}

void ZoneHealth::showHealthWarning() {
    const PlayerData* player = ZVApp::playerData();
    LayerManager* screens = ZVApp::layerManager();
    const bool beginner = player->getMaxZone() >= FIRST_WARNED_ZONE && player->getMaxZone() <= LAST_WARNED_ZONE;
    if (m_warningShown || !beginner || player->getZoneSessionData()->refillCoinSpent > 0 ||
        screens->isTopLayer(ZVLayerType::Tower) || healthRatio() > RED_WARNING_RATIO) {
        return;
    }
    // Set only once all conditions hold, so a call that came too early doesn't use up the single
    // warning.
    m_warningShown = true;
    screens->showPopupNotification(this, Popup::Type::LowHealth, guarded(this, &ZoneHealth::popupClosedCallback));
}

void ZoneHealth::setBtnEnabled(bool enabled) {
    if (m_refillChipButton) {
        m_refillChipButton->setEnabled(enabled);
    }
}

void ZoneHealth::hideRefillChip() {
    m_refillChipRootNode->setVisible(false);
}

void ZoneHealth::doOpen() {
    m_refillChipButton->setIgnoringTouches(true);
    refreshData();
    setColor(Color3B::WHITE);
    // Place puts the panel at its start even if a closing slide was cut off halfway, so an opening
    // always runs the full way.
    replace(m_healthRootNode, CLOSING, OPENING,
            Sequence::create(Place::create(HEALTH_PANEL_START), slideIn(HEALTH_PANEL_END)));
    // Both slides last equally long, and only this one carries the callback, so openCompleted is
    // called once, when both have arrived.
    replace(m_refillChipRootNode, CLOSING, OPENING,
            Sequence::create(Place::create(REFILL_CHIP_PANEL_START), slideIn(REFILL_CHIP_PANEL_END),
                             CallFunc::create(this, &ZoneHealth::openCompleted)));
}

void ZoneHealth::doOpenCompleted() {
    setBtnEnabled(true);
    setColor(Color3B::WHITE);
    refreshData();
}

void ZoneHealth::doClose() {
    m_refillChipButton->setIgnoringTouches(true);
    // Unlike the opening there is no Place, so a panel leaves from wherever it stands.
    replace(m_healthRootNode, OPENING, CLOSING, slideOut(HEALTH_PANEL_START));
    replace(m_refillChipRootNode, OPENING, CLOSING,
            Sequence::create(slideOut(REFILL_CHIP_PANEL_START), CallFunc::create(this, &ZoneHealth::closeCompleted)));
}

void ZoneHealth::setBlocked(bool blocked, bool movePanels) {
    if (!blocked) {
        setBtnEnabled(true);
        replace(this, BLOCKING, UNBLOCKING, tint(Color3B::WHITE));
        // Runs even after a block that left the panels in place; a slide to the spot where a panel
        // already stands moves nothing.
        replace(m_healthRootNode, BLOCKING, UNBLOCKING, slideIn(HEALTH_PANEL_END));
        replace(m_refillChipRootNode, BLOCKING, UNBLOCKING, slideIn(REFILL_CHIP_PANEL_END));
        return;
    }
    m_refillChipButton->setIgnoringTouches(true);
    replace(this, UNBLOCKING, BLOCKING, tint(Color3B::GRAY));
    if (movePanels) {
        replace(m_healthRootNode, UNBLOCKING, BLOCKING, slideOut(HEALTH_PANEL_START));
        replace(m_refillChipRootNode, UNBLOCKING, BLOCKING, slideOut(REFILL_CHIP_PANEL_START));
    }
}
