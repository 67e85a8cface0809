#pragma once

/// Gifts and the daily bonus.
class GiftManager {
public:
    GiftManager();
};
