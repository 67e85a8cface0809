#pragma once

struct RequestData;

/// Gifts and the daily bonus.
class GiftManager {
public:
    GiftManager();
    void processRefund(const RequestData& request);
};
