/*
 * Chooses a combatant's pictures and places its portrait. A stored rectangle first has its zero
 * sides replaced by the picture's own size, then each side is turned into a scale for the node.
 * The order matters, because a single zero side that reaches the scaling step gives a scale of 0.
 */
#include "battle/combatant/CharacterData.h"

#include "engine/scene/Node.h"
#include "shell/ZVApp.h"

#include <limits>

using namespace engine;

namespace {

// A negative side counts as missing too.
float sideOr(float side, float natural) {
    return side < std::numeric_limits<float>::epsilon() ? natural : side;
}

// A side of 0.5 is used as the scale itself, while 150 on a picture 300 wide gives 0.5. Exactly 1
// is a length. When the natural side is 0 the side is returned as it is, which avoids dividing by
// zero.
float scaleFor(float side, float natural) {
    return side < 1.0f || natural <= 0.0f ? side : side / natural;
}

} // namespace

CharacterData::TextureType CharacterData::resolveCharacterTextureType(const std::string& name) {
    constexpr NameTable<3> NAMES = {"basic", "background", "defeated"};
    return valueForName(NAMES, name, TextureType::None);
}

std::string CharacterData::getTexturePath(TextureType type) const {
    const auto found = m_textures.find(hasTextureForType(type) ? type : TextureType::Basic);
    return found == m_textures.end() ? std::string() : found->second;
}

std::string CharacterData::getKeyForUIType(UI kind) {
    // Indexed by the value of UI, so the blanks for the three camo kinds keep "uiTower" at index
    // 6.
    constexpr NameTable<7> KEYS = {"uiSmall", "uiMedium", "uiLarge", "", "", "", "uiTower"};
    return std::string(nameForValue(KEYS, kind));
}

Rect CharacterData::convertUIRect(Rect rect, Size size) {
    rect.size = {sideOr(rect.size.width, size.width), sideOr(rect.size.height, size.height)};
    return rect;
}

Rect CharacterData::getRectForUI(UI kind, Size size) const {
    const auto found = m_portraitRects.find(kind);
    // A kind without a stored rectangle gives a zero one, which alignForUI turns into the natural
    // size at the origin.
    const Rect rect = found == m_portraitRects.end() ? Rect::ZERO : found->second;
    return size == Size::ZERO ? rect : convertUIRect(rect, size);
}

void CharacterData::alignForUI(Rect rect, Node* node, Node* parent) {
    // The parent is required but takes no part in the placement.
    if (!node || !parent) {
        return;
    }
    const Size natural = node->getContentSize();
    const Size size = rect.size == Size::ZERO ? natural : rect.size;
    node->setScaleX(scaleFor(size.width, natural.width));
    node->setScaleY(scaleFor(size.height, natural.height));
    node->setPosition(rect.origin);
}

void CharacterData::alignForUI(UI kind, Node* node, Node* parent, bool fitShortScreen) const {
    if (!node) {
        return;
    }
    Rect rect = getRectForUI(kind, node->getContentSize());
    if (fitShortScreen && ZVApp::isBelowMinimumDesignHeight()) {
        const float inset = ZVApp::navigationBarHeight() / 2;
        // Takes half the bar's height off both sides: with a bar of 80, a portrait of 200 by 200
        // shrinks to 160 by 160.
        rect.size = rect.size - Size(inset, inset);
    }
    alignForUI(rect, node, parent);
}
