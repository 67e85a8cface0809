#pragma once

#include "gameserver/Database.h"
#include "gameserver/Json.h"
#include "gameserver/Throttle.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace gameserver {

class Bundles;
struct Catalog;

using AccountId = std::int64_t;
/// Unix time, or a span of it.
using Seconds = std::int64_t;
constexpr Seconds DAY = 86400;

/// The "error" of an answer. The small numbers mean different things to different calls.
enum class Error {
    TokenNotValid = 0,
    NewNameTaken = 0,
    NameTaken = 1,
    WrongCredentials = 2,
    ConfirmTakeOver = 5,
    NotAuthenticated = 205,
    DeviceRejected = 206,
    Malformed = 400,
    NotFound = 404,
    WrongSecret = 407,
    NotAvailable = 409,
    TooLarge = 413,
    Internal = 500,
};

/// Thrown to answer a call with an error; whatever the call has changed is undone.
struct Refusal {
    Error error;
};

/// Strict reading of a JSON object: a missing key, another type or an overlong value refuses the call.
class Arguments {
public:
    static constexpr std::size_t MAX_TEXT_LENGTH = 1024;

    explicit Arguments(const Json::Value& values);

    const Json::Value& values() const { return m_values; }
    bool has(const char* key) const { return m_values.isMember(key); }
    std::string text(const char* key, std::size_t maxLength = MAX_TEXT_LENGTH) const;
    std::string nonEmptyText(const char* key, std::size_t maxLength = MAX_TEXT_LENGTH) const;
    int number(const char* key) const;
    bool flag(const char* key) const;
    /// Clients leave an empty list out, so for these a missing key is an empty list.
    std::vector<std::string> texts(const char* key) const;
    std::vector<Arguments> objects(const char* key) const;
    /// A list of texts in the form that SQL's json_each takes.
    std::string textsAsJson(const char* key) const;

private:
    const Json::Value& list(const char* key) const;

    const Json::Value& m_values;
};

/// True when every text of the value, names of members included, is valid UTF-8.
bool isValidText(const Json::Value& value);
bool isValidUtf8(std::string_view text);

/// The number that the whole text spells in decimal.
std::optional<std::int64_t> parseNumber(const std::string& text);

/// What a handler works with. It runs inside one transaction, which is committed before the answer is sent.
struct Call {
    Arguments args;
    Database& db;
    const Catalog& catalog;
    Bundles& bundles;
    std::mt19937& chance;
    Throttle& throttle;
    /// The scheme, host and port under which the client reached the server.
    std::string origin;
    /// The address that the call came from, which limits are counted against.
    std::string address;
    Seconds now;
    /// The caller, for calls that need the account token.
    AccountId account = 0;
    std::optional<Transaction> transaction = std::nullopt;

    /// Lets other calls use the database during slow work. Only for use before the call has changed anything.
    template <class Work>
    auto withoutDatabase(Work work) {
        transaction.reset();
        auto result = work();
        transaction.emplace(db);
        return result;
    }
};

enum class Access { Anyone, SignedIn };

struct Handler {
    const char* api;
    Access access;
    Json::Value (*answer)(Call&);
};

using Handlers = std::vector<Handler>;

/// The answer of a call that has nothing to report but its success.
Json::Value acknowledgement();

Handlers accountCalls();
Handlers achievementCalls();
Handlers dailyBonusCalls();
Handlers leaderboardCalls();
Handlers ledgerCalls();
Handlers linkCalls();
Handlers promotionCalls();
Handlers requestCalls();
Handlers serverInfoCalls();
Handlers socialCalls();
Handlers userDataCalls();
Handlers zoneCalls();

} // namespace gameserver
