/*
 * Runs the visible tray: names, health, defense, turn counters, card glows and buttons. The
 * constructor registers the members by name, the scene loader fills them, and onNodeLoaded brings
 * them into their starting state. initWithCharacterTray then shows the character's values, and the
 * setters keep them up to date. forgetCharacterTray cuts the tie to the controller again. Nodes
 * are checked for null in many places, as a scene need not hold them all.
 */
#include "battleui/tray/TrayUI.h"

#include "battle/combatant/CharacterData.h"
#include "battleui/tray/CharacterTray.h"
#include "data/content/WeaponData.h"
#include "engine/Engine.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/popups/NotificationBubble.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"
#include "social/SocialServices.h"

#include <algorithm>

using namespace engine;

namespace {

// Pairs the key that code uses in m_rootNodes with the member name used in the scene. An optional
// member may be absent, so a lookup has to be ready for null.
struct RootNodeName {
    const char* key;
    const char* member;
    GenericCCBMember::Presence presence = GenericCCBMember::Presence::Required;
};

constexpr RootNodeName ROOT_NODES[] = {
    {"frameNode", "m_frameNode"},
    {"background", "m_backgroundRootNode"},
    {"character", "m_characterRootNode"},
    {"bonus", "m_bonusCardCounterNode", GenericCCB::OPTIONAL_MEMBER},
    {"cards", "m_cardNode"},
    {"bonusCard", "m_bonusCardBubbleNode", GenericCCB::OPTIONAL_MEMBER},
    {"floatingFG", "m_foregroundFloatingNode"},
    {"floatingBG", "m_backgroundFloatingNode"},
    {"triggerWindow", "m_triggerWindow"},
    {"frameParticleWindow", "m_frameParticleWindow"},
};

// These are stored under the member name itself, without a shorter key.
constexpr const char* ROOT_NODES_BY_MEMBER[] = {
    "m_healthRootNode",
    "m_defenseRootNode",
    "m_foregroundHealthFXNode",
    "m_backgroundHealthFXNode",
    "m_foregroundShieldFXNode",
    "m_backgroundShieldFXNode",
    "m_foregroundHealthChipFXNode",
    "m_backgroundHealthChipFXNode",
};

constexpr std::uint8_t BONUS_BUTTON_OPACITY = 153;
constexpr float HEALTH_BAR_TIME = 0.2f;

// prepareLabels hides the labels, so each one appears with its first text.
void showText(Label* label, const std::string& text) {
    if (label) {
        label->setVisible(true);
        label->setString(text);
    }
}

void showInfo(const char* key) {
    ZVApp::layerManager()->showBattleInfo(ZVApp::stringForKey(key));
}

} // namespace

TrayUI* TrayUI::createCCBForPlayer() {
    return loadScene<TrayUI>("PlayerTrayUI.ccbi");
}

TrayUI* TrayUI::createCCBForNPC() {
    return loadScene<TrayUI>("NPCTrayUI.ccbi");
}

TrayUI* TrayUI::createCCBForMultiplayer() {
    return loadScene<TrayUI>("MultiplayerTrayUI.ccbi");
}

TrayUI::TrayUI() {
    for (const RootNodeName& name : ROOT_NODES) {
        m_rootNodes.try_emplace(name.key, this, name.member, name.presence);
    }
    for (const char* member : ROOT_NODES_BY_MEMBER) {
        m_rootNodes.try_emplace(member, this, member);
    }
    for (const SpriteData& background : numberedMembers<Sprite>("m_cardBackground", 0, SLOT_COUNT - 1)) {
        m_cardBackgrounds.emplace(background.getMemberName(), background);
    }
    // The glows' numbers run one higher than those of the backgrounds.
    for (const SpriteData& glow : numberedMembers<Sprite>("m_cardGlow", 0, SLOT_COUNT)) {
        m_cardGlows.emplace(glow.getMemberName(), glow);
    }
}

TrayUI::~TrayUI() {
    destroyParticleSystems();
}

bool TrayUI::init() {
    createDamageLabels();
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/weapon_effects.plist");
    setCascadeOpacityEnabled(true);
    return true;
}

bool TrayUI::onAssignCCBCustomProperty(Ref* target, const std::string& name, const Value& value) {
    // Takes only the display mode set on the tray itself; false reports any other property as not
    // handled.
    if (target != this || name != "displayMode") {
        return false;
    }
    m_displayMode = value.asInt();
    return true;
}

void TrayUI::onNodeLoaded(Node*, NodeLoader*) {
    cancelAnimations();
    if (Node* holder = getRootNode("bonusCard")) {
        m_notificationBubble = NotificationBubble::createCCB();
        m_notificationBubble->setEmptyBehavior(NotificationBubble::EmptyBehavior::Gray);
        holder->addChild(m_notificationBubble);
    }
    prepareButtons();
    prepareHealthBar();
    cacheContentSizes();
    prepareLabels();
    Utils::recursiveSetCascadeOpacity(this, true);
    // The button's title gets an opacity of its own in setBonusCardCounter, so the dimmed button
    // must not pass its opacity down. This has to follow the recursive call, which would switch
    // the cascade on again.
    if (m_bonusCardButton) {
        m_bonusCardButton->setCascadeOpacityEnabled(false);
    }
}

void TrayUI::prepareButtons() {
    if (m_bonusCardButton) {
        m_bonusCardButton->finalize();
        m_bonusCardButton->setEnabled(false);
        m_bonusCardButton->setTitleLabelForState(Sprite::createWithSpriteFrameName("icon_plus.png"));
        m_bonusCardButton->setOpacity(BONUS_BUTTON_OPACITY);
    }
    // These buttons are not drawn, but buttonPressed still answers them with an info text or, for
    // the bonus card, only while none has been received this turn.
    for (ZVControlButton* button : ButtonGroup{m_noBonusButton, m_shieldButton, m_healthButton}) {
        button->setOpacity(0);
        button->finalize();
    }
}

void TrayUI::prepareHealthBar() {
    if (!m_healthFill) {
        return;
    }
    m_healthFillFullRect = m_healthFill->getTextureRect();
    m_healthFillRect = m_healthFillFullRect;
    // Moves the anchor to the lower left without moving the bar, so that a narrower texture rect
    // shortens it from the right. An unscaled 200 x 20 bar anchored in its middle at (150, 40)
    // goes to (50, 30). The position has to be worked out first, while the old anchor is still
    // set.
    m_healthFill->setPosition(m_healthFill->getPosition() - m_healthFill->getAnchorPointInPoints());
    m_healthFill->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
}

void TrayUI::prepareLabels() {
    if (m_nameLabel) {
        m_nameLabel->setHorizontalAlignment(TextHAlignment::Center);
    }
    for (Label* label :
         std::initializer_list<Label*>{m_round, m_turn, m_nameLabel, m_healthCurrent, m_healthTotal, m_defense}) {
        if (!label) {
            continue;
        }
        label->setVisible(false);
        if (label->getKind() != Label::Kind::BMFont) {
            const int outline = label == m_nameLabel ? 2 : 1;
            label->setTextColor(Color4B::WHITE);
            label->enableOutline(Color4B::BLACK, outline);
            // Draws the letters closer by the outline on both their sides: -4 for the name with
            // its outline of 2, -2 for the others.
            label->setAdditionalKerning(static_cast<float>(-2 * outline));
        }
        label->setColor(Color3B::WHITE);
    }
}

void TrayUI::initWithCharacterTray(CharacterTray* tray) {
    // The first tray stays: later calls do nothing until forgetCharacterTray has cleared it.
    if (!tray || m_characterTray) {
        return;
    }
    m_characterTray = tray;
    const CharacterData* character = tray->getCharacterData();
    setHealth(static_cast<int>(character->getHealth()), character->getMaxHealth());
    setDefense(static_cast<int>(character->getDefense()));
    setName(character->getName());
    showWeapon(character->getWeaponData());
}

void TrayUI::showWeapon(const WeaponData* weapon) {
    // Only the player's tray keeps a frame by the hand for the weapon that its hands strike with.
    constexpr const char* HOLDER = "weapon";
    const auto cards = m_rootNodes.find("cards");
    Node* holder = cards == m_rootNodes.end() || !cards->second ? nullptr : cards->second->getChildByName(HOLDER);
    if (!holder || !weapon || weapon->getTexturePath().empty()) {
        return;
    }
    // Emptied before loading, so a picture that fails to load leaves an empty frame and not the
    // previous weapon.
    holder->removeAllChildren();
    if (Sprite* picture = Utils::loadSpriteSafely(weapon->getTexturePath())) {
        const Size room = holder->getContentSize();
        const Size size = picture->getContentSize();
        // The smaller ratio keeps the whole picture inside: 160 x 100 in a frame of 80 x 80 gets
        // min(0.5, 0.8) = 0.5.
        picture->setScale(std::min(room.width / size.width, room.height / size.height));
        picture->setPosition(room / 2);
        holder->addChild(picture);
    }
}

void TrayUI::forgetCharacterTray() {
    m_characterTray = nullptr;
    bonusCardCallback = nullptr;
    // The running actions may call into the controller.
    cleanup();
}

// Looked up by tag on each call and not stored, so callers get the sprite that is there now, or
// null if there is none.
Node* TrayUI::getPortrait() const {
    const Node* container = getCharacterContainerNode();
    return container ? container->getChildByTag(CHARACTER_SPRITE_TAG) : nullptr;
}

void TrayUI::setHealth(int current, int total) {
    // A total of 0 would be divided by below, so such a call changes nothing. A negative current
    // value counts as 0.
    if (total == 0) {
        return;
    }
    current = std::max(current, 0);
    m_previousHealthFraction = m_healthFraction;
    m_healthFraction = static_cast<float>(current) / static_cast<float>(total);
    redrawHealthBar();
    if (m_healthTotal && m_healthCurrent) {
        showText(m_healthTotal, " / " + Utils::formatNumber(total));
        showText(m_healthCurrent, Utils::formatNumber(current));
        // Puts the current value where the total begins if the total is anchored at its right: 300
        // - 60 = 240. The total's text must be set first, as its width depends on it.
        m_healthCurrent->setPositionX(m_healthTotal->getPositionX() - m_healthTotal->getContentSize().width);
    }
}

void TrayUI::redrawHealthBar() {
    Rect target = m_healthFillFullRect;
    // Always scales the full rect, never the last one, so changes do not add up: a full width of
    // 200 at a fraction of 0.25 gives 50. An equal target starts no action.
    target.size.width *= m_healthFraction;
    if (m_healthFill && target != m_healthFillRect) {
        m_healthFill->runAction(ZVSpriteTextureRectResizer::create(HEALTH_BAR_TIME, m_healthFillRect, target));
        m_healthFillRect = target;
    }
}

void TrayUI::setDefense(int value) {
    showText(m_defense, Utils::formatNumber(std::max(value, 0)));
}

void TrayUI::setName(const std::string& name) {
    showText(m_nameLabel, name);
}

void TrayUI::setRound(int round) {
    showText(m_round, ZVPrint::stringWithFormat(ZVApp::stringForKey("battle_round_format").c_str(), round));
}

// The localized text serves as the format, so it has to take two integers, the turn first.
void TrayUI::setTurn(int turn, int turns) {
    showText(m_turn, ZVPrint::stringWithFormat(ZVApp::stringForKey("battle_turn_format").c_str(), turn, turns));
}

void TrayUI::setBonusCardCounter(int count) {
    if (m_notificationBubble) {
        m_notificationBubble->setAmount(count);
    }
    if (Node* title = m_bonusCardButton ? m_bonusCardButton->getTitleLabel() : nullptr) {
        // With at least one card the title stands out fully opaque on the dimmed button; at 0 it
        // is as dim as the button.
        title->setOpacity(count >= 1 ? OPAQUE : m_bonusCardButton->getOpacity());
    }
}

void TrayUI::buttonPressed(Ref* sender, ControlEvent) {
    if (sender == m_bonusCardButton) {
        SocialServices::getInstance()->incrementBonusCards();
        // Calls a copy, because the callback may lead to forgetCharacterTray, which clears the
        // member while it would still be running.
        if (const auto callback = bonusCardCallback) {
            callback();
        }
    } else if (sender == m_noBonusButton && !m_bonusCardReceivedForTurn) {
        showInfo("battleinfo_bonus_card");
    } else if (sender == m_shieldButton) {
        showInfo("battleinfo_shield");
    } else if (sender == m_healthButton) {
        showInfo("battleinfo_health");
    }
}

void TrayUI::playHint(int slotA, int slotB) {
    constexpr float PATIENCE = 5;
    for (int slot : {slotA, slotB}) {
        const auto found = m_cardGlows.find("m_cardGlow" + std::to_string(slot));
        if (Node* glow = found == m_cardGlows.end() ? nullptr : found->second.get()) {
            // A new hint starts the 5 s wait over and ends a flashing loop already running on this
            // glow. If both slots are the same, the second pass just replaces the first.
            glow->stopAllActions();
            glow->runAction(
                Sequence::create(DelayTime::create(PATIENCE), CallFunc::create(this, &TrayUI::flashLoop, glow)));
        }
    }
}

void TrayUI::flashLoop(Node* glow) {
    constexpr float FADE = 0.5f;
    constexpr float GAP = 0.25f;
    constexpr float REST = 5;
    glow->stopAllActions();
    // An endless action cannot be a step of a Sequence, so playHint starts it through a call. One
    // round is two pulses and a rest: 4 * 0.5 + 0.25 + 5 = 7.25 s.
    glow->runAction(
        RepeatForever::create(Sequence::create(FadeIn::create(FADE), FadeOut::create(FADE), DelayTime::create(GAP),
                                               FadeIn::create(FADE), FadeOut::create(FADE), DelayTime::create(REST))));
}

void TrayUI::cancelAnimations() {
    for (const auto& [name, glow] : m_cardGlows) {
        if (glow) {
            glow->stopAllActions();
            // A fade may have been stopped halfway, so the glow is put out by hand.
            glow->setOpacity(0);
        }
    }
}

// Pausing a node does not reach its children, so the registered root nodes are paused one by one.
// resume has to walk the same map, or some would stay still.
void TrayUI::pause() {
    Node::pause();
    for (const auto& [key, node] : m_rootNodes) {
        if (node) {
            node->pause();
        }
    }
}

void TrayUI::resume() {
    Node::resume();
    for (const auto& [key, node] : m_rootNodes) {
        if (node) {
            node->resume();
        }
    }
}
