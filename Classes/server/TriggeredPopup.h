#pragma once

#include "server/API.h"

struct TriggeredPopupConfig;

namespace ServerAPI {

/// The configuration of the promotional popups. It needs no account.
class TriggeredPopup : public API {
public:
    TriggeredPopupConfig getConfig();
    /// The int is Error::None or Error::Transport.
    void getConfigAsync(std::function<void(TriggeredPopupConfig&, const int&)> callback);
};

} // namespace ServerAPI
