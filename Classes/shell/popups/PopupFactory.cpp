/*
 * Keeps one table of makers by popup type and another by alert kind, and creates popups through
 * them. An alert type is first reduced to its kind, whose maker then gets the exact type.
 */
#include "shell/popups/PopupFactory.h"

#include <map>

using Popup::AlertType;

namespace {

std::map<Popup::Type, PopupFactory::Maker>& popupMakers() {
    // Built on first use: registrations come from static objects in other source files, whose
    // order of initialization is not fixed.
    static std::map<Popup::Type, PopupFactory::Maker> table;
    return table;
}

std::map<AlertKind, PopupFactory::AlertMaker>& alertMakers() {
    static std::map<AlertKind, PopupFactory::AlertMaker> table;
    return table;
}

AlertKind kindOf(AlertType type) {
    if (type == AlertType::InfiniteEnergyPurchased) {
        return AlertKind::InfiniteEnergy;
    }
    // Depends on the numeric order of the enum: 21 to 24 are general, while 25 falls to the store
    // again.
    const bool general = type >= AlertType::NotEnoughCoins && type <= AlertType::ShopLockedInTutorial;
    return general ? AlertKind::General : AlertKind::Store;
}

} // namespace

void PopupFactory::add(Popup::Type type, Maker maker) {
    popupMakers()[type] = std::move(maker);
}

void PopupFactory::add(AlertKind kind, AlertMaker maker) {
    alertMakers()[kind] = std::move(maker);
}

PopupBase* PopupFactory::create(Popup::Type type) {
    const auto found = popupMakers().find(type);
    return found == popupMakers().end() ? nullptr : found->second();
}

PopupBase* PopupFactory::create(AlertType type) {
    if (type < AlertType::NoConnection || type > AlertType::RestoreSucceededAndroid) {
        return nullptr;
    }
    const auto found = alertMakers().find(kindOf(type));
    return found == alertMakers().end() ? nullptr : found->second(type);
}
