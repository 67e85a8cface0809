#pragma once

#include "desktop/Outside.h"

namespace desktop {

/// The player's real desktop, reached through its standard helper programs. No shell is involved.
class SystemOutside : public Outside {
public:
    /// Opens web and mail addresses only.
    void openUrl(const std::string& url) override;
    /// Does nothing on a desktop without a notifier.
    void notify(const std::string& text) override;
};

} // namespace desktop
