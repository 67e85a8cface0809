/*
 * Builds the tiles that show an item's picture and name. The item type picks one of two scene
 * layouts, and both are filled through setDisplay(), which sets the texts, the marks and the
 * picture. Word wrapping is nothing more than the width given to the name label.
 */
#include "map/panels/ZoneItem.h"

#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"

using namespace engine;

namespace {

// Passes a null tile through, so a scene that yields none gives the caller null. The zero size
// makes the picture fit the icon's box.
ZoneItem* filled(ZoneItem* tile, Sprite* picture, const std::string& name, bool checkMark, bool isNew) {
    if (tile) {
        tile->setDisplay(picture, name, Size::ZERO, checkMark, isNew);
    }
    return tile;
}

} // namespace

ZoneItem* UnlockedWeapon::createWithData(Sprite* picture, const std::string& name, const Size& /*unused*/,
                                         bool checkMark, bool isNew) {
    return filled(loadScene<UnlockedWeapon>("UnlockedWeapon.ccbi"), picture, name, checkMark, isNew);
}

ZoneItem* UnlockedShield::createWithData(Sprite* picture, const std::string& name, const Size& /*unused*/,
                                         bool checkMark, bool isNew) {
    return filled(loadScene<UnlockedShield>("UnlockedShield.ccbi"), picture, name, checkMark, isNew);
}

ZoneItem* ZoneItem::createWithData(ItemType type, Sprite* picture, const std::string& name, const Size& size,
                                   bool checkMark, bool isNew) {
    if (type == ItemType::weapon || type == SHOP_KEY_TYPE) {
        return UnlockedWeapon::createWithData(picture, name, size, checkMark, isNew);
    }
    if (type == ItemType::shield || type == ItemType::bag || type == ItemType::magic) {
        return UnlockedShield::createWithData(picture, name, size, checkMark, isNew);
    }
    return nullptr;
}

void ZoneItem::setTextureScale(Sprite* sprite, const Size& size, const Size& box) {
    const Size target = size == Size::ZERO ? box : size;
    const Size natural = sprite->getContentSize();
    // A side that fits its box asks for factor 1, and the smaller factor wins, which keeps the
    // proportions. With a box of 100 x 100 and no size, a sprite of 200 x 50 gets min(0.5, 1) =
    // 0.5 and ends up 100 x 25.
    const float scaleX = natural.width > box.width ? target.width / natural.width : 1;
    const float scaleY = natural.height > box.height ? target.height / natural.height : 1;
    sprite->setScale(std::min(scaleX, scaleY));
}

void ZoneItem::setDisplay(Sprite* picture, const std::string& name, const Size& size, bool checkMark, bool isNew) {
    m_picture = picture;
    m_itemName->setString(name);
    applyWordWrapping();
    m_itemName->setAlignment(TextHAlignment::Center, TextVAlignment::Top);
    m_bannerText->setString(ZVApp::stringForKey("attrib_new"));
    m_banner->setVisible(isNew);
    // Without a picture the icon node stays as it is, and getImage() returns null.
    if (picture) {
        setTextureScale(picture, size, m_imageIcon->getContentSize());
        picture->setPosition(m_imageIcon->getContentSize() / 2);
        m_imageIcon->addChild(picture);
    }
    m_checkIcon->setVisible(checkMark);
}

void ZoneItem::setWordWrappingEnabled(bool enabled) {
    if (enabled != m_wordWrapping) {
        m_wordWrapping = enabled;
        applyWordWrapping();
    }
}

void ZoneItem::applyWordWrapping() {
    // A width of 0 lifts the limit, so the name is not wrapped.
    m_itemName->setWidth(m_wordWrapping ? m_textBox->getContentSize().width : 0);
}
