/*
 * Fills a tower's popup from the tower's data file and turns a press into a result. The id from
 * the attribute is kept, because the enter button later makes that same id the player's current
 * tower. The prize area shows either the weapon with its particles or the treasure picture,
 * depending on what showWeapon() returns.
 */
#include "tower/popups/TowerPopup.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "data/content/WeaponData.h"
#include "engine/render/SpriteFrameCache.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"
#include "shop/ShopManager.h"
#include "tower/Towers.h"

#include <limits>

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::Tower, &TowerPopup::createCCB);

void addParticles(const WeaponData& weapon, Node* picture) {
    if (weapon.getParticleName().empty()) {
        return;
    }
    if (auto* particles =
            ZVParticleNode::createWithEffect(weapon.getParticleName(), "shop_main_node_weapon_particle")) {
        particles->setPosition(weapon.getParticleOffset());
        particles->setEffectsActive(true);
        // As a child of the picture the effect follows its position and scale, and the offset
        // counts in the picture's own coordinates.
        picture->addChild(particles);
    }
}

} // namespace

void TowerPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    getButtons().finalize();
    m_closeButton->enableExitOnBackButton();
    m_descriptionLabel->setAlignment(TextHAlignment::Center);
    m_treasureSprite->setVisible(false);
}

void TowerPopup::initializeAttributes(const Value& attribute) {
    // Any other kind of value leaves the id and the labels as they are.
    if (attribute.isString()) {
        initTowerPopup(attribute.asString());
    }
}

void TowerPopup::initTowerPopup(const std::string& towerId) {
    m_towerId = towerId;
    const ValueMap tower = Towers::readFile(towerId);
    if (SpriteFrame* gradient = SpriteFrameCache::getInstance()->findSpriteFrame(Towers::GRADIENT_FRAME)) {
        Utils::attachToContentSizeBounds(m_gradientContainer, Sprite::createWithSpriteFrame(gradient));
    }
    m_titleLabel->setString(tower.getString("Name"));
    m_runeSprite->setVisible(false);
    m_lockedContent->setVisible(false);
    m_unlockedContent->setVisible(true);
    // One of the two is shown: true means a weapon's picture is in place and hides the treasure,
    // false brings the treasure up.
    m_treasureSprite->setVisible(!showWeapon(tower.getString("BigPrize")));
    Towers::track("Pre-Event_Consideration");
    m_timerLabel->setVisible(false);
    m_timeRemainingLabel->setVisible(false);
    m_button->setEnabled(true);
}

bool TowerPopup::showWeapon(const std::string& id) {
    if (ZVApp::playerData()->getItemInventory()->getIsItemOwned(id)) {
        return false;
    }
    // Held here and freed on return, so the texture path and the particle data must be read before
    // the method ends.
    const std::unique_ptr<WeaponData> weapon = ZVApp::getShopManager()->getWeaponDataFromID(id);
    Sprite* picture = Utils::loadSpriteSafely(weapon->getTexturePath());
    if (!picture) {
        return false;
    }
    Utils::attachToContentSizeBounds(m_weaponImageNode, picture, true, std::numeric_limits<float>::max());
    addParticles(*weapon, picture);
    return true;
}

void TowerPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    // Comes first so that a second press cannot enter or close again.
    getButtons().setEnabled(false);
    if (sender == m_button) {
        Towers::playSound("se_decide");
        // The tower is set before the save, so that the saved data holds it, and both are done
        // before the callback reports ENTERED.
        ZVApp::playerData()->setCurrentTower(m_towerId);
        ZVApp::playerData()->saveDataLocal();
        Towers::track("Pre-Event_Enter");
        doCallback(ENTERED);
    } else if (sender == m_closeButton) {
        Towers::playSound("se_cancel");
        doCallback(CLOSED);
    }
}
