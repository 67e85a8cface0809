/*
 * Shows a newly learned spell taken from the reward queue and sends its icon flying when the
 * player accepts. onNodeLoaded fills the fixed texts; setupPopup takes the spell, builds its line
 * and stores the icon and the flight's target. buttonPressed then uses both, so setupPopup has to
 * come before it.
 */
#include "menus/MagicUnlockedPopup.h"

#include "data/PlayerData.h"
#include "data/content/MagicSpellCache.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/LootPopup.h"
#include "map/hud/MapUI.h"
#include "map/session/ZoneSessionData.h"
#include "menus/MagicLine.h"
#include "shell/LayerManager.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"

#include <limits>

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::MagicUnlocked, &MagicUnlockedPopup::createCCB);

constexpr int ACCEPTED = 0;
constexpr Vec2 TITLE_ANCHOR{0.5f, 0.4f};

/// Empty when the next reward is no spell, which then stays in the queue.
std::string takeQueuedSpellId() {
    ZoneSessionData* session = ZVApp::playerData()->getZoneSessionData();
    auto type = ZoneSession::RewardType::None;
    Value id;
    if (session->nextQueuedType(type) && type == ZoneSession::RewardType::Magic) {
        session->getNextQueuedReward(type, id);
    }
    return id.asString();
}

} // namespace

bool MagicUnlockedPopup::init() {
    m_type = Popup::Type::MagicUnlocked;
    return PopupBase::init();
}

void MagicUnlockedPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_acceptButton->enableExitOnBackButton();
    m_acceptButton->finalize();
    m_acceptButton->setTitleBMFontForState("textures/font_zerudar_35.fnt");
    m_acceptButton->setLabelAnchorPoint(TITLE_ANCHOR);
    m_acceptButton->setTitleForState(ZVApp::stringForKey("btn_accept"));
    m_header->setString(
        ZVApp::stringForKey(ZVApp::playerData()->inTutorial() ? "tutorial_magic_unlocked" : "magic_learned_header"));
    m_subHeader->setString(ZVApp::stringForKey("magic_learned_sub_header"));
    m_footer->setString(ZVApp::stringForKey("magic_learned_footer"));
    Utils::recursiveSetCascadeOpacity(this, true);
}

bool MagicUnlockedPopup::setupPopup() {
    // A popup that returns to the top after another has covered it already has its reward.
    if (m_lineAnchor->getChildrenCount() > 0) {
        return true;
    }
    const std::string id = takeQueuedSpellId();
    const MagicSpellCache::Data spell = MagicSpellCache::getInstance()->getMagicSpell(id);
    // Without an id, known spell data and a loaded line there is nothing to announce, and
    // setupPopup returns false.
    MagicLine* line = id.empty() || spell.empty() ? nullptr : MagicLine::createCCB();
    if (!line) {
        return false;
    }
    line->setPosition(m_lineAnchor->getContentSize() / 2);
    line->setData(spell.name, spell.description, spell.spriteFrameName, false);
    // The call in onNodeLoaded ran before this line existed, so the line needs its own to fade
    // along with the popup.
    Utils::recursiveSetCascadeOpacity(line, true);
    m_lineAnchor->addChild(line);
    m_icon = line->getSpellIcon();
    aimAtTreasure();
    return true;
}

void MagicUnlockedPopup::aimAtTreasure() {
    const HUDLayer* hud = ZVApp::layerManager()->getHUD();
    const Node* anchor = hud && hud->getMapUI() ? hud->getMapUI()->getNodeAnchor("treasure") : nullptr;
    // With no HUD, map UI or anchor, m_flightTarget keeps the value it had.
    if (!anchor) {
        return;
    }
    m_flightTarget = anchor->convertToWorldSpaceAR(Vec2::ZERO);
    // The panel is off the screen now, and back by the time the icon arrives.
    if (m_flightTarget.x < std::numeric_limits<float>::epsilon()) {
        m_flightTarget.x += MapUI::INFO_PANEL_END.x - MapUI::INFO_PANEL_START.x;
    }
}

void MagicUnlockedPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender != m_acceptButton) {
        return;
    }
    // Disabled before anything else, so that a second tap cannot start another flight or callback.
    setEnabled(false);
    if (m_icon) {
        // The flight gets a new sprite with the same frame, while the icon itself stays in its
        // line.
        LootPopup::createMovingLootSequence(Sprite::createWithSpriteFrame(m_icon->getSpriteFrame()),
                                            m_icon->convertToWorldSpaceAR(Vec2::ZERO), m_flightTarget);
    } else {
        LootPopup::createMovingLootSequence(nullptr, Vec2::ZERO, m_flightTarget);
    }
    doCallback(ACCEPTED);
}
