/*
 * Fills the captions, hand rows and resistance icons that the two statistics pages have in common.
 * The constructor binds one row to each scoring hand by name, onNodeLoaded sets the captions once
 * the scene has supplied the labels, and the fill methods can then run again for each weapon or
 * shield. Both fill methods add the effects sheet first, because the icons' frames are looked up
 * in the sprite frame cache.
 */
#include "menus/StatsPage.h"

#include "battle/spells/StatusEffect.h"
#include "data/PlayerData.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "data/content/ZVLookup.h"
#include "engine/render/SpriteFrameCache.h"
#include "shell/ZVApp.h"

using namespace engine;

namespace {

constexpr const char* EFFECTS_SHEET = "textures/weapon_effects.plist";

// Goes from the key to its manifest entry, from there to the effect's file, and from the parsed
// effect to its frame name. An entry without a file, or a file that gives no effect, ends in an
// empty name.
std::string frameOfEffect(const std::string& key) {
    const std::string file = ZVApp::getManifest(ZVLookup::Type::Effects).getMap(key).getString(ZVLookup::SUB_FILE_KEY);
    const auto effect = file.empty() ? nullptr : StatusEffect::parse(ZVLookup::EFFECTS_PATH + file);
    return effect ? effect->getSpriteFrameName() : std::string();
}

} // namespace

void StatsPage::showFrameIfLoaded(Sprite* sprite, const std::string& frameName) {
    sprite->setSpriteFrame(SpriteFrameCache::getInstance()->findSpriteFrame(frameName));
}

StatsPage::StatsPage() {
    for (PokerHand hand : SCORING_HANDS) {
        // The scene's member names must follow this pattern: a hand whose key is "flush" would be
        // bound to "m_flushStat". The order matters too, as fillDamageTable uses one index for the
        // rows and for SCORING_HANDS.
        m_rows.emplace_back(this, "m_" + pokerHandKey(hand) + "Stat");
    }
}

void StatsPage::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    // Made transparent and not hidden, because these buttons serve as touch areas over the tables.
    m_damageTableButton->setOpacity(0);
    m_shieldTableButton->setOpacity(0);
    m_handLabel->setString(ZVApp::stringForKey("hand"));
    m_attackLabel->setString(ZVApp::stringForKey("attack"));
    m_resistanceLabel->setString(ZVApp::stringForKey("resistance"));
    m_healthLabel->setString(ZVApp::stringForKey("status_health"));
    m_defenseLabel->setString(ZVApp::stringForKey("status_defense"));
}

void StatsPage::fillDamageTable(const WeaponData* weapon) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(EFFECTS_SHEET);
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        const PokerHand hand = SCORING_HANDS[row];
        // Each row is written even without a weapon, so that no figure or effect of the last one
        // stays behind.
        m_rows[row]->setProperties(ZVApp::stringForKey(pokerHandKey(hand)), weapon ? weapon->getDamageForHand(hand) : 0,
                                   weapon ? weapon->getStatusEffectForHand(hand) : nullptr);
    }
}

void StatsPage::fillResistances(const ShieldData& shield) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(EFFECTS_SHEET);
    const std::vector<std::string> keys = shield.getProtectionKeys();
    for (std::size_t index = 0; index < m_resistIcons.size(); ++index) {
        // With three keys the first three icons show and the other four are hidden. Keys beyond
        // the last icon are not shown.
        m_resistIcons[index]->setVisible(index < keys.size());
        if (index < keys.size()) {
            showFrameIfLoaded(m_resistIcons[index], frameOfEffect(keys[index]));
        }
    }
    m_resistanceLabel->setVisible(!keys.empty());
    m_shieldTableButton->setVisible(!keys.empty());
}

void StatsPage::hideResistances() {
    m_resistanceLabel->setVisible(false);
    for (Sprite* icon : m_resistIcons) {
        icon->setVisible(false);
    }
}

void StatsPage::updateTableButtons() {
    ButtonGroup{m_damageTableButton, m_shieldTableButton}.setIgnoringTouches(
        !ZVApp::playerData()->hasStatusBookEnabled());
}

bool StatsPage::isTableButton(const Ref* sender) const {
    return sender == m_damageTableButton || sender == m_shieldTableButton;
}
