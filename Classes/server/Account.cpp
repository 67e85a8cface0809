/*
 * Sends the account calls to the server and turns their answers into values and codes for the
 * caller. Each asynchronous method builds a ServerPackage and gives callAsync a handler that
 * handOn makes from the callback, a reader for the value and a function that picks the code.
 * Creation runs through requestAccount and linking through requestLink, so the shared arguments
 * and the reading of the answer stay in one place. Creating an account, validating a token and
 * getGameCenterInfo go out WITHOUT_TOKEN, the other calls WITH_TOKEN. Only getGameCenterInfo
 * returns its result directly.
 */
#include "server/Account.h"

#include "server/ServerPackage.h"
#include "shell/util/Encryption.h"

namespace ServerAPI {

namespace {

// Stands for an answer that names no pool, so that it can't be confused with pool 0.
constexpr int NO_POOL = -1;
// These two are the server's numbers, not those of ErrorCode, so validationCode has to translate
// them.
constexpr int SERVER_TOKEN_NOT_VALID = 0;
constexpr int SERVER_TOKEN_REFUSED = 1;

// The zvkId decides whether the answer holds an account at all: without it the caller gets a
// default AccountData, not a half-filled one. The display name is read for guests only; for a
// named account it stays empty, even if the server sends one.
AccountData readNewAccount(const engine::JsonDictionary& response, bool isGuest) {
    if (!response.contains("zvkId")) {
        return {};
    }
    return {.zvkId = response.getString("zvkId"),
            .accountId = response.getString("accountId"),
            .accessToken = response.getString("accessToken"),
            .deviceToken = response.getString("deviceToken"),
            .displayName = isGuest ? response.getString("displayName") : "",
            .pool = response.getInt("pool", NO_POOL)};
}

// Server code 0 becomes TokenNotValid (3) and 1 becomes TokenRefused (4). Handed on as it is, a
// refusal with 1 would read as NameTaken. Codes without a case end as Failure, so a token check
// reports one of these four values and no raw server code.
Account::ErrorCode validationCode(int code) {
    switch (code) {
    case Error::None:
        return Account::ErrorCode::Success;
    case SERVER_TOKEN_NOT_VALID:
        return Account::ErrorCode::TokenNotValid;
    case SERVER_TOKEN_REFUSED:
        return Account::ErrorCode::TokenRefused;
    default:
        return Account::ErrorCode::Failure;
    }
}

// The returned reader keeps the bare pointer and runs when the answer arrives, so the key must
// live that long. String literals do.
auto textReader(const char* key) {
    return [key](const ServerPackage& answer) { return answer.getResponseItemStringValue(key); };
}

} // namespace

void Account::createAsync(const std::string& name, const std::string& password, Callback<AccountData> callback) {
    // The password is hashed here, so the package carries the hash and not the text that was
    // typed.
    requestAccount(ServerPackage("Account.create", {{"name", name}, {"pass", Encryption::hashPassword(password)}}),
                   false, std::move(callback));
}

void Account::createGuestAsync(Callback<AccountData> callback) {
    requestAccount(ServerPackage("Account.createGuest"), true, std::move(callback));
}

// Takes the envelope by value because it adds the arguments that both create calls share before
// sending it.
void Account::requestAccount(ServerPackage envelope, bool isGuest, Callback<AccountData> callback) {
    envelope.args.set("deviceOS", getDeviceOSKey());
    envelope.args.set("app", getAppSecret());
    // Captures isGuest by value, since the reader runs after this method has returned.
    const auto read = [isGuest](const ServerPackage& answer) { return readNewAccount(answer.response, isGuest); };
    callAsync(std::move(envelope), WITHOUT_TOKEN, handOn(std::move(callback), read, codeOf));
}

void Account::validateAccountTokenAsync(const std::string& accountToken, Callback<bool> callback) {
    const auto read = [](const ServerPackage& answer) { return answer.response.getBool("valid"); };
    // Takes the code from codeOf first and translates it afterwards, because the server's numbers
    // for this call differ from ErrorCode.
    const auto judge = [](const ServerPackage& answer, ErrorCode2 outcome) {
        return validationCode(codeOf(answer, outcome));
    };
    callAsync(ServerPackage("Account.validateAccountToken", {{"app", getAppSecret()}, {"accountToken", accountToken}}),
              WITHOUT_TOKEN, handOn(std::move(callback), read, judge));
}

void Account::tryToLinkFacebookIdAsync(const std::string& facebookId, const std::string& facebookAccessToken,
                                       Callback<LinkResult> callback) {
    requestLink(ServerPackage("Account.tryToLinkFacebookId",
                              {{"facebookId", facebookId}, {"facebookAccessToken", facebookAccessToken}}),
                "facebookName", std::move(callback));
}

void Account::tryToLinkGooglePlayGamesIdAsync(const std::string& googlePlayGamesId,
                                              const std::string& googlePlayGamesName, Callback<LinkResult> callback) {
    requestLink(ServerPackage("Account.tryToLinkGooglePlayGamesId",
                              {{"googlePlayGamesId", googlePlayGamesId}, {"googlePlayGamesName", googlePlayGamesName}}),
                "linkAccountDisplayName", std::move(callback));
}

void Account::tryToLinkGameCenterIdAsync(const std::string& gameCenterId, const std::string& gameCenterName,
                                         Callback<LinkResult> callback) {
    requestLink(ServerPackage("Account.tryToLinkGameCenterId",
                              {{"gameCenterId", gameCenterId}, {"gameCenterName", gameCenterName}}),
                "gameCenterName", std::move(callback));
}

// The three services differ only in their arguments and in nameKey, the answer's key for the name
// at the service. The reader holds that pointer until the answer comes, so pass a string literal.
void Account::requestLink(ServerPackage envelope, const char* nameKey, Callback<LinkResult> callback) {
    // An answer without "result" gives NO_RESULT, for which isLinked() is false.
    const auto read = [nameKey](const ServerPackage& answer) {
        return LinkResult{answer.response.getInt("result", LinkResult::NO_RESULT),
                          answer.response.getString("zvkDisplayName"), answer.response.getString(nameKey)};
    };
    callAsync(std::move(envelope), WITH_TOKEN, handOn(std::move(callback), read, failureOf));
}

void Account::getLinkedFacebookIdAsync(Callback<std::string> callback) {
    callAsync(ServerPackage("Account.getLinkedFacebookId"), WITH_TOKEN,
              handOn(std::move(callback), textReader("facebookId"), failureOf));
}

void Account::getGooglePlayGamesInfoAsync(Callback<LinkAccountInfo> callback) {
    const auto read = [](const ServerPackage& answer) {
        return LinkAccountInfo{answer.response.getString("googlePlayGamesId"),
                               answer.response.getString("googlePlayGamesName")};
    };
    callAsync(ServerPackage("Account.getGooglePlayGamesInfo"), WITH_TOKEN,
              handOn(std::move(callback), read, failureOf));
}

void Account::getLinkedGameCenterIdAsync(Callback<std::string> callback) {
    callAsync(ServerPackage("Account.getLinkedGameCenterId"), WITH_TOKEN,
              handOn(std::move(callback), textReader("gameCenterId"), codeOf));
}

// With no code returned, the caller has only the two strings to judge the outcome by.
Account::LinkAccountInfo Account::getGameCenterInfo(const std::string& zvkId) {
    const ServerPackage answer = call(ServerPackage("Account.getGameCenterInfo", {{"zvkId", zvkId}}), WITHOUT_TOKEN);
    return {answer.response.getString("id"), answer.response.getString("name")};
}

} // namespace ServerAPI
