#pragma once

#include "engine/scene/Node.h"

#include <functional>

/// The form that shows and changes the active account's details.
class AccountInfoMenu : public engine::Node {
public:
    static AccountInfoMenu* create(std::function<void(bool)> onClose, std::function<void(bool)> onLogout);
};
