/*
 * Fills one inbox row from a request: who it is from, what it says, when it runs out and which
 * icons go with it. createCCB builds the row from its layout, and setData, which can run again on
 * the same row, stores the request and overwrites the labels. The wording and item icon come from
 * describe, which picks them by request type and looks up equipment or spell names by item id. The
 * arrow depends on whether the request asks for something or brings something.
 */
#include "social/screens/MessageEntry.h"

#include "data/content/MagicSpellCache.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/ZVPrint.h"
#include "shop/ShopManager.h"
#include "social/screens/SocialArt.h"

#include <ctime>
#include <optional>

namespace {

constexpr int HALF_DAY_HOURS = 12;
constexpr const char* ENERGY_FRAME = "icon_energyplus.png";
constexpr const char* KEY_FRAME = "icon_gatekey.png";
constexpr const char* GIFT_FRAME = "icon_gift.png";

struct Description {
    std::string text;
    const char* itemFrame;
};

// The localized text for the key serves as the format, so its placeholders must match the
// arguments in number, order and type. Strings are passed as c_str().
template <class... Arguments>
std::string formatted(const char* key, Arguments... arguments) {
    return ZVPrint::stringWithFormat(ZVApp::stringForKey(key).c_str(), arguments...);
}

template <class Record>
std::string equipmentName(const std::string& itemId) {
    Record record;
    // An empty path leaves the record as constructed, and its default name is returned.
    if (const std::string path = ZVApp::getShopManager()->getResourcePathById(itemId); !path.empty()) {
        record.importDataFromPath(path);
    }
    return record.getName();
}

std::optional<Description> describe(const RequestData& request) {
    using enum RequestType;
    const auto gift = [](const char* key, const std::string& name) {
        return Description{formatted(key, name.c_str()), GIFT_FRAME};
    };
    switch (request.type) {
    case AskBonusCard:
        return Description{ZVApp::stringForKey("message_request_bonusCard"), "icon_bonuscard_send.png"};
    case AskEnergy:
        return Description{ZVApp::stringForKey("message_request_energy"), ENERGY_FRAME};
    case SentEnergy:
        return Description{ZVApp::stringForKey("message_sent_energy"), ENERGY_FRAME};
    case AskGateKey:
        return Description{ZVApp::stringForKey("message_request_key"), KEY_FRAME};
    case SentGateKey:
        return Description{ZVApp::stringForKey("message_sent_key"), KEY_FRAME};
    case SentGiftHc:
        return Description{formatted("message_sent_gift_hc_format", request.amount), GIFT_FRAME};
    case SentGiftSc:
        return Description{formatted("message_sent_gift_sc_format", request.amount), GIFT_FRAME};
    case SentGiftEnergy:
        return Description{formatted("message_sent_gift_energy_format", request.amount), GIFT_FRAME};
    case SentGiftWeapon:
        return gift("message_sent_gift_weapon_format", equipmentName<WeaponData>(request.itemId));
    case SentGiftShield:
        return gift("message_sent_gift_shield_format", equipmentName<ShieldData>(request.itemId));
    case SentGiftMagic:
        return gift("message_sent_gift_magic_format",
                    MagicSpellCache::getInstance()->getMagicSpell(request.itemId).name);
    case SentGiftBonusCard:
        return Description{ZVApp::stringForKey("message_sent_gift_bonus_card"), GIFT_FRAME};
    case SentRefundHc:
        return Description{formatted("message_sent_refund_hc_format", request.amount, request.text.c_str()),
                           "icon_refund.png"};
    // No description comes back for other types, and setData then leaves the text and both frames
    // as they are.
    default:
        return std::nullopt;
    }
}

std::string expiryText(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    // Turns 0-23 into 1-12: hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 23 % 12 + 1 = 12, and
    // hour 13 gives 24 % 12 + 1 = 1.
    const int hour = (local.tm_hour + HALF_DAY_HOURS - 1) % HALF_DAY_HOURS + 1;
    // tm_mon counts from 0, hence the + 1 below: 13:05:09 on 4 July ends as " 7/4 01:05:09PM".
    return ZVApp::stringForKey("message_timestamp_prefix") +
           ZVPrint::stringWithFormat(local.tm_hour < HALF_DAY_HOURS ? " %d/%d %02d:%02d:%02dAM"
                                                                    : " %d/%d %02d:%02d:%02dPM",
                                     local.tm_mon + 1, local.tm_mday, hour, local.tm_min, local.tm_sec);
}

} // namespace

MessageEntry* MessageEntry::createCCB() {
    return loadScene<MessageEntry>("MessageEntry.ccbi");
}

void MessageEntry::setData(const std::string& name, const RequestData& request, ZVSprite* picture) {
    m_request = request;
    m_facebookId = request.facebookId;
    // The row keeps the full name even when the label below has to show a shortened one.
    setName(name);
    m_nameLabel->setString(name);
    if (m_nameLabel->getContentSize().width >= textWidth()) {
        m_nameLabel->setString(shortened(name));
    }
    m_timestamp->setString(request.type == RequestType::SentRefundHc ? "" : expiryText(request.expirationTime));

    m_item->setVisible(true);
    m_arrow->setVisible(true);
    if (const std::optional<Description> description = describe(request)) {
        m_info->setString(description->text);
        m_item->setSpriteFrame(description->itemFrame);
        m_arrow->setSpriteFrame(isAsk(request.type) ? "arrow_red.png" : "arrow_green.png");
    }
    m_info->setWidth(textWidth());
    SocialArt::centreIn(m_imageNode, picture);
}
