#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

/// A titled button of the account forms.
class AccountMenuButton : public engine::Node {
public:
    static AccountMenuButton* create(const std::string& title, std::function<void()> onPressed);
};
