#pragma once

#include "server/API.h"

namespace ServerAPI {

/// Rewarded-video offers. Both calls block.
class ADInfo : public API {
public:
    /// Stores the server's view of the offer in VideoADsUtil. True when it is switched on and available.
    bool getVideoADinfo(int offerId);
    void setRewarded(int offerId);
};

} // namespace ServerAPI
