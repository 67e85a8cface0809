#pragma once

#include "engine/scene/Sprite.h"
#include "shop/ItemType.h"

/// A tile with an item's picture and name.
class ZoneItem : public engine::Node {
public:
    /// The kind of tile that shows the shop key.
    static constexpr auto SHOP_KEY_TYPE = static_cast<ItemType>(10);

    /// Null for a type that has no tile.
    static ZoneItem* createWithData(ItemType type, engine::Sprite* picture, const std::string& name,
                                    const engine::Size& size = {}, bool checkMark = false, bool isNew = false);

    engine::Sprite* getImage() const;
};
