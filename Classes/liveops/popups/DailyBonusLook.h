#pragma once

#include "engine/scene/Sprite.h"
#include "liveops/DailyBonusItemInfo.h"

/// Pictures and words that the calendar and the card picker share. A picture that cannot be made is null.
namespace DailyBonusLook {

/// "250 coins", "3 Gems", "Heal Magic" or "a Broadsword".
std::string wordsFor(const DailyBonusItemInfo& item);
engine::Sprite* spellPicture(const std::string& id);
engine::Sprite* equipmentPicture(const std::string& id);

/// Scales the picture up or down to fit the box.
engine::Sprite* fitted(engine::Sprite* picture, const engine::Size& box);
void addAtCentre(engine::Node* anchor, engine::Node* picture, const engine::Vec2& offset = {});

} // namespace DailyBonusLook
