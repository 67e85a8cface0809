#pragma once

#include "engine/scene/Sprite.h"
#include "shop/ItemType.h"

#include <optional>

/// What a tile shows of a reward. The picture is autoreleased, and null when it is missing.
struct RewardLook {
    /// Nothing for an id that the shop does not know.
    static std::optional<RewardLook> ofItem(const std::string& id);
    static RewardLook ofShopKey();
    /// A spell goes by its id.
    static RewardLook ofSpell(const std::string& id, const std::string& frameName);

    ItemType type;
    engine::Sprite* picture;
    std::string name;
};

/// Null for an empty name or a frame that is not loaded.
engine::Sprite* spriteOfFrame(const std::string& name);
