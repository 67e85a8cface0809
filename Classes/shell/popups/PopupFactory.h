#pragma once

#include "shell/popups/Popup.h"

#include <functional>

class PopupBase;

/// Makes popups and alerts by type. Each class enters itself from its own source file:
///
///     const PopupRegistration registration(Popup::Type::Settings, &SettingPopup::createCCB);
///     const AlertRegistration registration(AlertKind::Store, [](Popup::AlertType type) { ... });
class PopupFactory {
public:
    using Maker = std::function<PopupBase*()>;
    using AlertMaker = std::function<PopupBase*(Popup::AlertType)>;

    /// The three classes that share the alert types between them.
    enum class AlertKind { Store, InfiniteEnergy, General };

    static void add(Popup::Type type, Maker maker);
    static void add(AlertKind kind, AlertMaker maker);

    /// Autoreleased; null for a type that no class answers.
    static PopupBase* create(Popup::Type type);
    static PopupBase* create(Popup::AlertType type);
};

using AlertKind = PopupFactory::AlertKind;

struct PopupRegistration {
    PopupRegistration(Popup::Type type, PopupFactory::Maker maker) { PopupFactory::add(type, std::move(maker)); }
};

struct AlertRegistration {
    AlertRegistration(AlertKind kind, PopupFactory::AlertMaker maker) { PopupFactory::add(kind, std::move(maker)); }
};
