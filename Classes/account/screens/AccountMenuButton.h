#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

/// A titled button in the look of the account forms, which can give way to a spinner.
class AccountMenuButton : public engine::Node {
public:
    static AccountMenuButton* create(const std::string& title, std::function<void()> onPressed);

    explicit AccountMenuButton(std::function<void()> onPressed) : m_onPressed(std::move(onPressed)) {}
    using Node::init;
    bool init(const std::string& title);

    void pressed(engine::Ref* sender);
    void setBusy(bool busy);

private:
    std::function<void()> m_onPressed;
    engine::Node* m_spinner = nullptr;
    engine::Node* m_item = nullptr;
    engine::Node* m_title = nullptr;
};
