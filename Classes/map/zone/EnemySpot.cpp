/*
 * Builds all the looks of a monster or chest at once in init: standing, defeated, shadows and an
 * optional embedded chest. Afterwards toggleCleared mostly switches their visibility, and only the
 * glow is created and removed as the state changes. The sprites are children of the spot, layered
 * by depth. The looks are built from the character data held at the time of init.
 */
#include "map/zone/EnemySpot.h"

#include "battle/combatant/CharacterData.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/util/Utils.h"

#include <tuple>

using namespace engine;

namespace {

enum Depth { SHADOW_Z = 0, CHEST_GLOW_Z = 1, PICTURE_Z = 2, GLOW_Z = 3 };

constexpr float DEFAULT_SCALE = 0.3f;
constexpr std::uint8_t SHADOW_OPACITY = 80;
constexpr float SHADOW_SCALE_Y = 0.22f;
constexpr float SHADOW_SKEW = 22;
constexpr float DEFEATED_SHADOW_SCALE_Y = 0.75f;
constexpr float OPEN_CHEST_SHADOW_SCALE_Y = 0.2f;
constexpr float OPEN_CHEST_SHADOW_SKEW = 10;

/// In parts of the picture's size.
constexpr float SHADOW_Y = -0.45f;
constexpr float INDICATOR_Y = 0.8f;
constexpr Vec2 EMBEDDED_CHEST_PLACE{0.5f, -0.25f};

/// An empty sprite stands for a picture that is not installed.
Sprite* orEmpty(Sprite* sprite) {
    // Callers use the result without a check, so a null sprite must not get past this point.
    return sprite ? sprite : Sprite::create();
}

Sprite* loadPicture(const std::string& path) {
    return orEmpty(Utils::loadSpriteSafely(path));
}

} // namespace

EnemySpot* EnemySpot::create(std::unique_ptr<CharacterData> character, const std::string& battleId) {
    return createObject<EnemySpot>(std::move(character), battleId);
}

// Members are initialised in the order of their declaration, so m_ownedCharacter has to stay
// declared before m_character, which reads it.
EnemySpot::EnemySpot(std::unique_ptr<CharacterData> character, std::string battleId)
    : m_ownedCharacter(std::move(character)), m_character(m_ownedCharacter.get()), m_battleId(std::move(battleId)) {}

// Defined here because the header only forward-declares CharacterData, and unique_ptr needs the
// whole type to delete it.
EnemySpot::~EnemySpot() = default;

bool EnemySpot::init() {
    setCascadeOpacityEnabled(true);
    const bool disguised = hasAbility(AbilityData::Type::Camo) || hasAbility(AbilityData::Type::Copycat);
    const std::string path = disguised ? m_character->getCamoTexturePath() : m_character->getTexturePath();
    m_image = addPicture(path, *m_character);
    // Taken after addPicture has scaled the picture; the embedded chest and the indicator are
    // placed by this size.
    setContentSize(m_image->getBoundingBox().size);
    m_shadow = loadPicture(path);
    addShadow(m_shadow, m_image, SHADOW_SCALE_Y, SHADOW_SKEW);

    if (m_character->hasEmbeddedChest()) {
        createEmbeddedChest();
    }
    createIndicator({0, INDICATOR_Y * getContentSize().height}, IndicatorLoop::Restart);
    createDefeatedLook();
    return true;
}

Sprite* EnemySpot::addPicture(const std::string& path, const CharacterData& placement) {
    Sprite* picture = loadPicture(path);
    // A zero rectangle counts as no placement: the picture gets the default scale and is not
    // aligned.
    if (placement.getRectForUI(CharacterData::UI::Small) == Rect::ZERO) {
        picture->setScale(DEFAULT_SCALE);
    } else {
        placement.alignForUI(CharacterData::UI::Small, picture, this);
    }
    addChild(picture, PICTURE_Z);
    return picture;
}

void EnemySpot::addShadow(Sprite* shadow, const Sprite* of, float scaleY, float skew) {
    shadow->setOpacity(SHADOW_OPACITY);
    shadow->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    shadow->setPosition(0, SHADOW_Y * of->getBoundingBox().size.height);
    // The vertical scale replaces the picture's own and does not multiply it. For a picture at
    // scale 0.3, a shadow at 0.22 is about 73% as tall before the skew.
    shadow->setScale(of->getScale(), scaleY);
    shadow->setSkewX(skew);
    shadow->setColor(Color3B::BLACK);
    addChild(shadow, SHADOW_Z);
}

void EnemySpot::createEmbeddedChest() {
    const CharacterData chest(m_character->getEmbeddedChestPlistPath());
    const Size size = getContentSize();
    // For a spot of 200 by 160 this is (100, -40). It is applied after addPicture, so it overrides
    // a position set while aligning.
    const Vec2 place(EMBEDDED_CHEST_PLACE.x * size.width, EMBEDDED_CHEST_PLACE.y * size.height);
    m_chest = addPicture(m_character->getEmbeddedChestTexturePath(), chest);
    m_chest->setPosition(place);
    m_openChest = addPicture(m_character->getEmbeddedChestOpenTexturePath(), chest);
    m_openChest->setPosition(place);
    m_openChest->setVisible(false);
}

void EnemySpot::createDefeatedLook() {
    // Without a defeated texture, a shared icon stands in. It skips addPicture and so keeps its
    // own scale.
    if (m_character->hasTextureForType(CharacterData::TextureType::Defeated)) {
        const std::string path = m_character->getTexturePath(CharacterData::TextureType::Defeated);
        m_defeatedImage = addPicture(path, *m_character);
        m_defeatedShadow = loadPicture(path);
    } else {
        m_defeatedImage = orEmpty(Sprite::createWithSpriteFrameName("death_icon.png"));
        m_defeatedShadow = orEmpty(Sprite::createWithSpriteFrameName("death_icon.png"));
        addChild(m_defeatedImage, PICTURE_Z);
    }
    if (m_character->getIsChest()) {
        addShadow(m_defeatedShadow, m_defeatedImage, OPEN_CHEST_SHADOW_SCALE_Y, OPEN_CHEST_SHADOW_SKEW);
    } else {
        addShadow(m_defeatedShadow, m_defeatedImage, DEFEATED_SHADOW_SCALE_Y, SHADOW_SKEW);
    }
    m_defeatedImage->setVisible(false);
    m_defeatedShadow->setVisible(false);
}

// Destroys the old data if the spot still owns it. The pictures made in init are not rebuilt.
void EnemySpot::setCharacterData(std::unique_ptr<CharacterData> character) {
    m_ownedCharacter = std::move(character);
    m_character = m_ownedCharacter.get();
}

void EnemySpot::releaseCharacterData() {
    // Only ownership is given up. m_character still points to the data, so getCharacterData and
    // hasAbility work for as long as the new owner keeps it alive.
    std::ignore = m_ownedCharacter.release();
}

bool EnemySpot::hasAbility(AbilityData::Type type) const {
    const AbilityData* ability = m_character->getAbilityData();
    return ability && ability->getType() == type;
}

// Goes by its argument and leaves m_cleared alone. toggleAccessibleDisplay reads m_cleared, so a
// caller has to set that too for the two to agree.
void EnemySpot::toggleCleared(bool cleared) {
    m_defeatedImage->setVisible(cleared);
    m_defeatedShadow->setVisible(cleared);
    m_image->setVisible(!cleared);
    m_shadow->setVisible(!cleared);

    if (cleared && m_glow) {
        m_glow->removeFromParent();
        // An empty handle is what lets a later call with false create the glow again.
        m_glow.reset();
    } else if (!cleared && !m_glow) {
        createGlow();
    }
    if (m_chest) {
        // A chest that was already opened stays open even while its monster stands.
        const bool open = cleared || m_embeddedChestOpened;
        m_openChest->setVisible(open);
        m_chest->setVisible(!open);
    }
    if (cleared) {
        toggleAccessibleDisplay(false);
    }
}

void EnemySpot::createGlow() {
    // An embedded chest counts only while closed. Once it is open, a plain monster goes on to the
    // Escape test and may get no glow.
    if (m_character->getIsChest() || hasAbility(AbilityData::Type::Camo) || (m_chest && !m_embeddedChestOpened)) {
        m_glow = ZVParticleNode::createWithEffect("ZV_Chest_01", "glow_chest");
        if (m_glow && m_chest) {
            m_glow->setPosition(m_chest->getPosition());
        }
        // Depth 1 puts the glow behind the pictures when a chest is embedded; otherwise depth 3
        // puts it in front.
        addChild(m_glow, m_chest ? CHEST_GLOW_Z : GLOW_Z);
    } else if (hasAbility(AbilityData::Type::Escape)) {
        m_glow = ZVParticleNode::createWithEffect("ZV_GoldenCreature_01", "glow_golden");
        addChild(m_glow, GLOW_Z);
    }
}

void EnemySpot::toggleAccessibleDisplay(bool on) {
    m_indicator->setVisible(on && !m_cleared);
    toggleAccessibleDisplayActive(on);
}

void EnemySpot::toggleAccessibleDisplayActive(bool active) {
    // This also holds for switching off, so that has to happen before m_nextSpot is cleared.
    if (m_nextSpot) {
        ZoneSpot::toggleAccessibleDisplayActive(active);
    }
}

void EnemySpot::updateColor(const Color3B& color) {
    ZoneSpot::updateColor(color);
    m_defeatedImage->setColor(color);
}
