/*
 * Declares the account calls with the codes and structs that their callbacks receive. A callback
 * gets its value together with an ErrorCode, and a link call's LinkResult carries the server's
 * verdict on top of that, so the two need checking separately. The private request methods hold
 * what the create calls and the link calls have in common.
 */
#pragma once

#include "account/AccountData.h"
#include "server/API.h"

namespace ServerAPI {

/// Creating accounts, testing their tokens and pairing them with social ids.
class Account : public API {
public:
    /// The create calls and getLinkedGameCenterIdAsync hand on any other code of the server's too.
    enum class ErrorCode : int {
        // The enum's fixed int type lets it hold numbers that have no name here, so a switch over
        // it needs a default.
        Success = Error::None,
        Failure = Error::Transport,
        NameTaken = 1,
        // Set by validationCode from the server's 0; TokenRefused comes from its 1.
        TokenNotValid = 3,
        TokenRefused = 4,
    };

    struct LinkResult {
        // Lies outside the server's results 0 to 3, so a missing result can't pass for LINKED.
        static constexpr int NO_RESULT = -1;
        static constexpr int LINKED = 0;
        static constexpr int ALREADY_LINKED = 1;
        static constexpr int ID_HAS_ANOTHER_ACCOUNT = 2;
        static constexpr int ACCOUNT_HAS_ANOTHER_ID = 3;

        int result = NO_RESULT;
        std::string zvkDisplayName;
        /// The name at the linked service.
        std::string linkedName;

        // True for 0 and 1, as the pair is linked either way; false for both conflicts and for
        // NO_RESULT.
        bool isLinked() const { return result == LINKED || result == ALREADY_LINKED; }
    };

    struct LinkAccountInfo {
        std::string id;
        std::string name;
    };

    template <class Result>
    using Callback = std::function<void(Result, ErrorCode)>;

    void createAsync(const std::string& name, const std::string& password, Callback<AccountData> callback);
    void createGuestAsync(Callback<AccountData> callback);
    void validateAccountTokenAsync(const std::string& accountToken, Callback<bool> callback);

    void tryToLinkFacebookIdAsync(const std::string& facebookId, const std::string& facebookAccessToken,
                                  Callback<LinkResult> callback);
    void tryToLinkGooglePlayGamesIdAsync(const std::string& googlePlayGamesId, const std::string& googlePlayGamesName,
                                         Callback<LinkResult> callback);
    void tryToLinkGameCenterIdAsync(const std::string& gameCenterId, const std::string& gameCenterName,
                                    Callback<LinkResult> callback);

    void getLinkedFacebookIdAsync(Callback<std::string> callback);
    void getGooglePlayGamesInfoAsync(Callback<LinkAccountInfo> callback);
    void getLinkedGameCenterIdAsync(Callback<std::string> callback);
    /// Blocks.
    LinkAccountInfo getGameCenterInfo(const std::string& zvkId);

private:
    void requestAccount(ServerPackage envelope, bool isGuest, Callback<AccountData> callback);
    // nameKey is read when the answer arrives and must still be valid then.
    void requestLink(ServerPackage envelope, const char* nameKey, Callback<LinkResult> callback);
};

} // namespace ServerAPI
