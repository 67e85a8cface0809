#pragma once

#include "gameserver/Call.h"

#include <optional>
#include <string>

namespace gameserver {

/// The longest display name in bytes: forty characters of any script.
constexpr std::size_t MAX_NAME_LENGTH = 160;

struct TokenCheck {
    AccountId account = 0;
    std::optional<Error> error = std::nullopt;
};

/// An account token is "zvkId.accessToken.deviceToken".
TokenCheck checkAccountToken(Database& db, const std::string& token);

std::optional<AccountId> findAccount(Database& db, const std::string& zvkId);
std::optional<AccountId> findAccountByName(Database& db, const std::string& name);
std::optional<AccountId> findAccountByFacebookId(Database& db, const std::string& facebookId);
std::string displayName(Database& db, AccountId account);

AccountId nextAccountId(Database& db);
/// `wanted`, with a number added when another account has that name.
std::string freeName(Database& db, const std::string& wanted);
/// The account cannot be used until `beginSession` has given it tokens.
AccountId insertAccount(Database& db, const std::string& name, bool isGuest);

/// True when `deviceToken` is that of the account's present session.
bool isCurrentDevice(Database& db, AccountId account, const std::string& deviceToken);
/// Issues new tokens, which ends the account's former session, and returns the answer to a sign-in.
/// A device that presents a token keeps it, so that it is recognised by every account used on it.
Json::Value beginSession(Database& db, AccountId account, const std::string& presentedDeviceToken = "");

} // namespace gameserver
