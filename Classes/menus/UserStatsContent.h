#pragma once

#include "engine/scene/Node.h"

class ZVControlButton;

/// The status book's page about the player.
class UserStatsContent : public engine::Node {
public:
    enum class ContentMode { Normal = 0, PreBattle = 1 };

    void setEnabled(bool enabled);
    /// The button with a key such as "bagUpgrade", or null.
    ZVControlButton* getButton(const std::string& key) const;
};
