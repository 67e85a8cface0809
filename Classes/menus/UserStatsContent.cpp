#include "menus/UserStatsContent.h"

#include "data/PlayerData.h"
#include "data/content/BagData.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "map/hud/HUDLayer.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "shop/ShopManager.h"

using namespace engine;

namespace {

constexpr float WEAPON_HEIGHT_MARGIN = 20;

/// The holder's parent is the frame that the picture must fit.
void showPicture(Node* holder, const ItemData& item, float heightMargin = 0) {
    holder->removeAllChildren();
    Sprite* picture = item.getTexturePath().empty() ? nullptr : Utils::loadSpriteSafely(item.getTexturePath());
    if (picture) {
        const Size frame = holder->getParent()->getContentSize();
        const Size size = picture->getContentSize();
        picture->setScale(std::min(frame.width / size.width, (frame.height - heightMargin) / size.height));
        holder->addChild(picture);
    }
}

bool canUpgradeBagHere() {
    const PlayerData* player = ZVApp::playerData();
    return ZVApp::layerManager()->isTopLayer(ZVLayerType::WorldMap) && player->hasSwapEnabled() &&
           player->hasShopEnabled();
}

} // namespace

void UserStatsContent::onNodeLoaded(Node* node, NodeLoader* loader) {
    StatsPage::onNodeLoaded(node, loader);
    m_weaponSwapButton->setTitleForState(ZVApp::stringForKey("btn_swap"));
    m_shieldSwapButton->setTitleForState(ZVApp::stringForKey("btn_swap"));
    m_bagUpgradeButton->setTitleForState(ZVApp::stringForKey("btn_bagupgrade"));
    for (ZVControlButton* button : ButtonGroup{m_weaponSwapButton, m_shieldSwapButton, m_bagUpgradeButton}) {
        const Vec2 padding = button->getPreferredSize() / 2;
        button->setHitboxPadding(padding, padding);
    }
    getButtons().finalize();
}

void UserStatsContent::setData(CharacterData* character, bool force) {
    if (!character) {
        return;
    }
    if (character != m_character || force) {
        m_character = character;
        fill();
    }
    setEnabled(true);
}

void UserStatsContent::fill() {
    const WeaponData& weapon = *m_character->getWeaponData();
    const BagData& bag = *m_character->getBagData();
    showPicture(m_weaponImageNode, weapon, WEAPON_HEIGHT_MARGIN);
    showPicture(m_shieldImageNode, *m_character->getShieldData());
    showPicture(m_bagImageNode, bag);
    fillDamageTable(&weapon);
    updateShieldData(true);

    m_charNameLabel->setString(m_character->getName());
    m_weaponNameLabel->setString(weapon.getName());
    m_bagNameLabel->setString(bag.getName());
    m_bagLevelLabel->setVisible(bag.getLevel() > 0);
    m_bagLevelLabel->setString(Utils::stringWithFormat("LVL. %d", bag.getLevel()));
    m_bagCapacityLabel->setString(std::to_string(bag.getCapacity()));
}

void UserStatsContent::updateShieldData(bool force) {
    if (!m_character) {
        return;
    }
    const ShieldData& shield = *m_character->getShieldData();
    m_noShieldNode->setVisible(!shield.isLoaded());
    if (!shield.isLoaded()) {
        m_shieldNode->setVisible(false);
    } else if (force || shield.isTemporary()) {
        m_shieldNode->setVisible(true);
        m_shieldNameLabel->setString(shield.getName());
        m_shieldPointLabel->setString(std::to_string(shield.getCapacity()));
        fillResistances(shield);
    }
}

void UserStatsContent::setContentMode(ContentMode mode, bool swapLock) {
    m_swapLock = swapLock;
    setContentMode(mode);
}

void UserStatsContent::setContentMode(ContentMode mode) {
    updateButtonsForTutorial();
    m_contentMode = mode;
    const bool offered = m_contentMode == ContentMode::Normal && !m_swapLock && ZVApp::playerData()->hasSwapEnabled();
    setSwapButtonsVisible(offered && !ZVApp::layerManager()->isTopLayer(ZVLayerType::Battle));
    m_bagUpgradeButton->setVisible(offered && canUpgradeBagHere());
}

void UserStatsContent::setSwapButtonsVisible(bool visible) {
    m_weaponSwapButton->setVisible(visible);
    m_shieldSwapButton->setVisible(visible);
}

void UserStatsContent::updateButtonsForTutorial() {
    m_bagUpgradeButton->setVisible(canUpgradeBagHere());
    updateTableButtons();
}

void UserStatsContent::setEnabled(bool enabled) {
    if (!enabled ||
        ZVApp::layerManager()->isTopLayerAnyOf({ZVLayerType::ZoneMap, ZVLayerType::WorldMap, ZVLayerType::Tower})) {
        getButtons().setEnabled(enabled);
    } else {
        ButtonGroup{m_damageTableButton, m_shieldTableButton}.setEnabled(true);
    }
}

void UserStatsContent::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    RUReredManager::getInstance()->play("se_decide");
    if (sender == m_weaponSwapButton || sender == m_shieldSwapButton) {
        swapItem(sender == m_weaponSwapButton);
    } else if (sender == m_bagUpgradeButton) {
        upgradeBag();
    } else if (isTableButton(sender)) {
        setEnabled(false);
        ZVApp::layerManager()->getHUD()->showEffectsPopup();
    }
}

void UserStatsContent::swapItem(bool weapon) {
    setEnabled(false);
    ZVApp::layerManager()->getHUD()->hideLaunchButton();
    ShopManager* shop = ZVApp::getShopManager();
    shop->setShopMode(ShopManager::ShopMode::Swap);
    shop->setDisplayMode(weapon ? ShopManager::DisplayMode::Weapon : ShopManager::DisplayMode::Shield);
    shop->setPopRemoval(true);
    ZVApp::layerManager()->stackLayer(ZVLayerType::Shop);
}

void UserStatsContent::upgradeBag() {
    setEnabled(false);
    ZVApp::layerManager()->getHUD()->hideLaunchButton();
    ShopManager* shop = ZVApp::getShopManager();
    shop->setShopMode(ShopManager::ShopMode::Normal);
    shop->setDisplayMode(ShopManager::DisplayMode::Bag);
    ZVApp::layerManager()->replaceWithLayer(ZVLayerType::Shop);
}

std::map<std::string, Node*> UserStatsContent::getNodeDataMap() const {
    return {{"weaponImage", m_weaponImageNode}, {"shieldImage", m_shieldImageNode}, {"bagImage", m_bagImageNode},
            {"weapon", m_weaponNode},           {"shield", m_shieldNode},           {"bag", m_bagNode},
            {"menuButtons", m_menuButtonsNode}};
}

std::map<std::string, ZVControlButton*> UserStatsContent::getButtonDataMap() const {
    return {{"weaponSwap", m_weaponSwapButton},
            {"shieldSwap", m_shieldSwapButton},
            {"bagUpgrade", m_bagUpgradeButton},
            {"damageTableButton", m_damageTableButton},
            {"shieldTableButton", m_shieldTableButton}};
}

ZVControlButton* UserStatsContent::getButton(const std::string& key) const {
    const auto buttons = getButtonDataMap();
    const auto found = buttons.find(key);
    return found == buttons.end() ? nullptr : found->second;
}
