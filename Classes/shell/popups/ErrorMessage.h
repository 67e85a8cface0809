#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

/// A plain message box with an OK button, built without a scene file.
class ErrorMessage : public engine::Node {
public:
    static ErrorMessage* create(const std::string& message, std::function<void()> callback);

    explicit ErrorMessage(std::function<void()> callback) : m_callback(std::move(callback)) {}

    using Node::init;
    bool init(const std::string& message);
    void buttonPressed();

private:
    std::function<void()> m_callback;
};
