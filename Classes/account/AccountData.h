#pragma once

#include <string>

/// One player account: the server's ids and tokens, and the social ids paired with it.
struct AccountData {
    std::string zvkId;
    /// Names the account's folder.
    std::string accountId;
    std::string accessToken;
    std::string deviceToken;
    std::string displayName;
    /// What the server takes as the password. The typed password is never kept.
    std::string passwordHash;
    int pool = 0;
    std::string email;
    std::string facebookId;
    /// The paired Play Games player.
    std::string gameCenterId;
    /// Held in memory only.
    std::string googlePlayGamesId;
};

struct AccountCredentials {
    std::string zvkId;
    std::string accessToken;
};
