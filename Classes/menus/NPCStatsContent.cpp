/*
 * Fills the opponent's stats page: portrait, ability, damage table, shield, spells, bag capacity
 * and name. setData stores the character and then runs the helpers, which read it from
 * m_character. Two tests decide what is given away: isCamouflaged hides the ability and the name,
 * and countsAsChest empties the weapon, shield, spells and bag. onNodeLoaded has to run first,
 * because it measures the ability well that showAbility later resizes.
 */
#include "menus/NPCStatsContent.h"

#include "battle/spells/AbilityData.h"
#include "battle/spells/Spell.h"
#include "data/content/BagData.h"
#include "data/content/ShieldData.h"
#include "engine/render/SpriteFrameCache.h"
#include "map/hud/HUDLayer.h"
#include "menus/OpponentPortrait.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Color3B NO_ABILITY_COLOR{165, 161, 130};
constexpr float WELL_PADDING = 14;

// A disguise lasts until its ability has triggered once; after that the character is shown as
// itself.
bool holdsDisguise(const CharacterData& character, AbilityData::Type type) {
    const AbilityData* ability = character.getAbilityData();
    return ability && ability->getType() == type && !ability->getTriggeredOnce();
}

void showUnlessEmpty(Label* label, const std::string& text) {
    label->setVisible(!text.empty());
    label->setString(text);
}

} // namespace

void NPCStatsContent::onNodeLoaded(Node* node, NodeLoader* loader) {
    StatsPage::onNodeLoaded(node, loader);
    m_magicLabel->setString(ZVApp::stringForKey("status_magic"));
    m_abilityLabel->setString(ZVApp::stringForKey("status_monster_ability"));
    if (auto* none = m_magic->getChildByName("noMagic"); none) {
        if (auto* label = none->getChildByName<Label>("noMagicLabel"); label) {
            label->setLetterColor(NO_ABILITY_COLOR);
        }
    }
    m_abilityWell = m_ability->getChildByName("well");
    if (m_abilityWell) {
        // Measured once, from the scene as loaded. Each later fit starts from these values, so
        // shrinking the well for one character does not carry over to the next.
        m_abilityWellTop = m_abilityWell->getBoundingBox().getMaxY();
        m_abilityWellHeight = m_abilityWell->getContentSize().height;
        m_abilityY = m_ability->getPositionY();
    }
}

bool NPCStatsContent::isCamouflaged() const {
    return holdsDisguise(*m_character, AbilityData::Type::Camo);
}

// A camouflaged monster has to give the same answer as a real chest, or its stats would reveal it.
bool NPCStatsContent::countsAsChest() const {
    return isCamouflaged() || m_character->getIsChest();
}

void NPCStatsContent::setData(CharacterData* character, bool force) {
    if (!character || (character == m_character && !force)) {
        return;
    }
    // Stored before the helpers run, as they take no character of their own.
    m_character = character;
    showPortrait();
    showAbility();
    fillDamageTable(countsAsChest() ? nullptr : character->getWeaponData());
    // Forced, because a shield that is not temporary would otherwise leave the previous
    // character's numbers standing.
    updateShieldData(true);
    showMagic();
    m_bagCapacityLabel->setString(Utils::formatNumber(countsAsChest() ? 0 : character->getBagData()->getCapacity()));
    m_charNameLabel->setString(isCamouflaged() ? ZVApp::stringForKey("fake_chest_name") : character->getName());
}

void NPCStatsContent::showPortrait() {
    // Copycat changes the portrait alone; name, ability and stats remain the character's own.
    const bool disguised = isCamouflaged() || holdsDisguise(*m_character, AbilityData::Type::Copycat);
    showOpponentPortrait(*m_character, m_npcImageNode, disguised, CharacterData::UI::Medium, false);
}

void NPCStatsContent::showAbility() {
    // Scales are reset before measuring, since the bounding box includes them: a name still
    // squeezed to 0.8 from the last character would measure too narrow.
    m_abilityNameLabel->setScale(1);
    m_abilityInfoLabel->setScale(1);
    m_abilityNameLabel->setWidth(0);

    const AbilityData* ability = m_character->getAbilityData();
    if (!ability || isCamouflaged()) {
        showUnlessEmpty(m_abilityNameLabel, ZVApp::stringForKey("status_ability_none"));
        m_abilityNameLabel->setLetterColor(NO_ABILITY_COLOR);
        m_abilityInfoLabel->setVisible(false);
        fitAbilityWell();
        return;
    }

    const float boxWidth = m_abilityTextBoxNode->getContentSize().width;
    showUnlessEmpty(m_abilityNameLabel, ability->getName(AbilityData::DEFAULT_LANG_KEY));
    m_abilityNameLabel->setLetterColor(Color3B::BLACK);
    // A name 250 wide in a box of 200 gets an x scale of 0.8; its height is unchanged.
    if (const float width = m_abilityNameLabel->getBoundingBox().size.width; width > boxWidth) {
        m_abilityNameLabel->setScaleX(boxWidth / width);
    }
    showUnlessEmpty(m_abilityInfoLabel, ability->getDescription(AbilityData::DEFAULT_LANG_KEY));
    m_abilityInfoLabel->setWidth(boxWidth);
    fitAbilityWell();
}

void NPCStatsContent::fitAbilityWell() {
    if (!m_abilityWell) {
        return;
    }
    // Starting at the top edge means that with no visible text the well shrinks to its padding.
    float lowest = m_abilityWellTop;
    for (Label* label : {m_abilityLabel.get(), m_abilityNameLabel.get(), m_abilityInfoLabel.get()}) {
        if (label->isVisible() && !label->getString().empty()) {
            const Vec2 corner = label->getBoundingBox().origin;
            // The labels may have different parents, so each lower corner goes through world space
            // into m_ability's space before they are compared.
            lowest = std::min(lowest, m_ability->convertToNodeSpace(label->getParent()->convertToWorldSpace(corner)).y);
        }
    }
    // With the top at 200 and the lowest text at 90, the height is 200 - 90 + 14 = 124, unless the
    // scene's own height is smaller.
    const float height = std::min(m_abilityWellTop - lowest + WELL_PADDING, m_abilityWellHeight);
    m_abilityWell->setContentSize({m_abilityWell->getContentSize().width, height});
    // Keeps the top edge in place whatever the anchor: for height 124 and anchor y 0.5 the
    // position is 138, and 138 + 62 is 200 again.
    m_abilityWell->setPositionY(m_abilityWellTop - height * (1 - m_abilityWell->getAnchorPoint().y));
    // What the well gives up is shared above and below it, between the table and the buttons.
    m_ability->setPositionY(m_abilityY - (m_abilityWellHeight - height) / 2);
}

void NPCStatsContent::showMagic() {
    // Loaded before the loop, which looks the icons' frames up by name.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/spells.plist");
    bool anyMagic = false;
    for (SpellMode mode : SPELL_MODES) {
        // For a chest each mode yields null, which hides all icons and brings up the "noMagic"
        // node.
        const Spell* spell = countsAsChest() ? nullptr : m_character->getActiveSpellForMode(mode);
        Sprite* icon = m_magicIcons[slotOf(mode)];
        icon->setVisible(spell != nullptr);
        if (spell) {
            showFrameIfLoaded(icon, spell->getSpriteFrameName());
        }
        anyMagic = anyMagic || spell;
    }
    if (Node* none = m_magic->getChildByName("noMagic"); none) {
        none->setVisible(!anyMagic);
    }
}

void NPCStatsContent::updateShieldData(bool force) {
    if (!m_character) {
        return;
    }
    const ShieldData& shield = *m_character->getShieldData();
    if (!shield.isLoaded() || countsAsChest()) {
        m_shieldTotalLabel->setString("0");
        hideResistances();
    } else if (force || shield.isTemporary()) {
        m_shieldTotalLabel->setString(std::to_string(shield.getCapacity()));
        fillResistances(shield);
    }
}

void NPCStatsContent::setEnabled(bool enabled) {
    getButtons().setEnabled(enabled);
}

void NPCStatsContent::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (isTableButton(sender)) {
        ZVApp::layerManager()->getHUD()->showEffectsPopup();
    }
}

std::map<std::string, Node*> NPCStatsContent::getNodeDataMap() const {
    return {{"abilityText", m_abilityTextBoxNode},
            {"npcImage", m_npcImageNode},
            {"ability", m_ability},
            {"magic", m_magic}};
}

std::map<std::string, Sprite*> NPCStatsContent::getSpriteDataMap() const {
    return {{"weapon", m_weapon}, {"health", m_health}, {"shield", m_shield}};
}

std::map<std::string, ZVControlButton*> NPCStatsContent::getButtonDataMap() const {
    return {{"damageTableButton", m_damageTableButton}, {"shieldTableButton", m_shieldTableButton}};
}
