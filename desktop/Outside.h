#pragma once

#include <string>

namespace desktop {

/// What the host asks of the player's desktop. The game's program has the real one; the driver's only keeps a record.
class Outside {
public:
    virtual ~Outside() = default;

    virtual void openUrl(const std::string& url) = 0;
    virtual void notify(const std::string& text) = 0;
};

} // namespace desktop
