#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"
#include "shop/ItemType.h"

/// A tile with an item's picture and name, and perhaps a check mark and a "new" banner. It is centred on its origin.
class ZoneItem : public engine::Node, public GenericCCB {
public:
    /// The kind of tile that shows the shop key.
    static constexpr auto SHOP_KEY_TYPE = static_cast<ItemType>(10);

    static ZoneItem* create() { return engine::createObject<ZoneItem>(); }
    /// Null for a type that has no tile. The picture may be null.
    static ZoneItem* createWithData(ItemType type, engine::Sprite* picture, const std::string& name,
                                    const engine::Size& size = {}, bool checkMark = false, bool isNew = false);
    /// Shrinks a sprite that exceeds the box to `size`, or to the box when that is zero.
    static void setTextureScale(engine::Sprite* sprite, const engine::Size& size, const engine::Size& box);

    void setDisplay(engine::Sprite* picture, const std::string& name, const engine::Size& size, bool checkMark,
                    bool isNew);
    void setWordWrappingEnabled(bool enabled);
    engine::Sprite* getImage() const { return m_picture; }
    engine::Label* getNameLabel() const { return m_itemName; }

private:
    void applyWordWrapping();

    engine::Sprite* m_picture = nullptr;
    bool m_wordWrapping = true;

    GenericCCBData<engine::Sprite> m_checkIcon{this, "m_checkIcon"};
    GenericCCBData<engine::Sprite> m_banner{this, "m_banner"};
    GenericCCBData<engine::Node> m_textBox{this, "m_textBox"};
    GenericCCBData<engine::Node> m_imageIcon{this, "m_imageIcon"};
    GenericCCBData<engine::Label> m_bannerText{this, "m_bannerText"};
    GenericCCBData<engine::Label> m_itemName{this, "m_itemName"};
};

/// The tile of weapons and the shop key.
class UnlockedWeapon : public ZoneItem {
public:
    static ZoneItem* createWithData(engine::Sprite* picture, const std::string& name, const engine::Size& unused,
                                    bool checkMark, bool isNew);
};

/// The tile of shields, bags and spells.
class UnlockedShield : public ZoneItem {
public:
    static ZoneItem* createWithData(engine::Sprite* picture, const std::string& name, const engine::Size& unused,
                                    bool checkMark, bool isNew);
};
