/*
 * Swaps the holder's content for a single picture of the character.
 */
#include "menus/OpponentPortrait.h"

#include "engine/scene/Sprite.h"
#include "shell/util/Utils.h"

using namespace engine;

namespace {

constexpr float DEFAULT_SCALE = 0.75f;

} // namespace

void showOpponentPortrait(const CharacterData& character, Node* holder, bool disguised, CharacterData::UI kind,
                          bool fitShortScreen) {
    // Cleared before loading, so a picture that fails to load leaves the holder empty.
    holder->removeAllChildren();
    Sprite* picture = Utils::loadSpriteSafely(disguised ? character.getCamoTexturePath() : character.getTexturePath());
    if (!picture) {
        return;
    }
    // A disguise has its own placement, whichever kind was asked for. An all-zero rectangle falls
    // back to the default scale.
    const CharacterData::UI placement = disguised ? CharacterData::UI::CamoMedium : kind;
    if (character.getRectForUI(placement) == Rect::ZERO) {
        picture->setScale(DEFAULT_SCALE);
    } else {
        character.alignForUI(placement, picture, holder, fitShortScreen);
    }
    holder->addChild(picture);
}
