/*
 * Turns the body of a request into an answer. dispatch reads the envelope, finds the handler by
 * the call's name and runs it in a transaction that is committed only once the handler has
 * returned. Refusals are thrown from wherever they arise and become error answers in one place, so
 * a refused call never reaches its commit. Gifts and portraits have entry points of their own,
 * each with its own transaction on the same database.
 */
#include "gameserver/Api.h"

#include "BuildSettings.h"
#include "gameserver/Accounts.h"
#include "gameserver/Mailbox.h"
#include "gameserver/Profiles.h"
#include "gameserver/Secrets.h"
#include "system/Chance.h"
#include "system/Clock.h"
#include "system/Report.h"

namespace gameserver {

namespace {

// The secret has to be the first field and the package the last.
constexpr std::string_view SECRET_FIELD = "zvkas=";
constexpr std::string_view PACKAGE_FIELD = "&package=";
/// The one call that carries a whole saved game.
constexpr std::string_view LARGE_CALL = "User.saveDataBackup_0_2";

void checkSecret(std::string_view secret) {
    if (!sameSecret(secret, settings::APP_SECRET)) {
        throw Refusal{Error::WrongSecret};
    }
}

// The form is not percent-encoded: the package is everything after its field name, "&" and "%" included.
Json::Value readEnvelope(std::string_view body) {
    const std::size_t packageStart = body.find(PACKAGE_FIELD);
    if (!body.starts_with(SECRET_FIELD) || packageStart == std::string_view::npos) {
        throw Refusal{Error::Malformed};
    }
    // Both fields are known to be there, so an "&" is found at or after the secret's start and the
    // length cannot go below zero. In "zvkas=abc&package={}" it is at 9, and 9 - 6 = 3 characters
    // are taken. A wrong secret is refused before the package is parsed.
    checkSecret(body.substr(SECRET_FIELD.size(), body.find('&') - SECRET_FIELD.size()));
    std::optional<Json::Value> envelope = parseLimitedObject(body.substr(packageStart + PACKAGE_FIELD.size()));
    // Names and other texts reach other players and files, so they must be text.
    if (!envelope || !isValidText(*envelope)) {
        throw Refusal{Error::Malformed};
    }
    return std::move(*envelope);
}

AccountId authenticate(Call& call) {
    // A call without a token gets the same check, and so the same kind of error, as one with a bad
    // token.
    const std::string token = call.args.has("accountToken") ? call.args.text("accountToken") : "";
    const TokenCheck check = checkAccountToken(call.db, token);
    if (check.error) {
        throw Refusal{*check.error};
    }
    return check.account;
}

} // namespace

Api::Api(const Options& options)
    : m_catalog(options.contentFolder), m_database(options.dataFolder / "server.db"),
      m_bundles(options.contentFolder / "bundles", options.dataFolder / "archives"), m_chance(sys::Chance::nextSeed()),
      m_throttle(options.limits) {
    for (const Handlers& area :
         {accountCalls(), achievementCalls(), dailyBonusCalls(), leaderboardCalls(), ledgerCalls(), linkCalls(),
          promotionCalls(), requestCalls(), serverInfoCalls(), socialCalls(), userDataCalls(), zoneCalls()}) {
        for (const Handler& handler : area) {
            // emplace keeps the first handler if two areas use the same name.
            m_handlers.emplace(handler.api, handler);
        }
    }
    // Runs at every start, before any call can be answered.
    Transaction transaction(m_database);
    installPracticeFriends(m_database, m_catalog);
    transaction.commit();
}

std::string Api::answer(std::string_view body, const std::string& origin, const std::string& address) {
    try {
        return toText(dispatch(body, origin, address));
    } catch (const Refusal& refusal) {
        // A refusal is an expected outcome and is not reported. Other exceptions are reported
        // here, and the client learns only that the error was internal.
        return errorAnswer(refusal.error);
    } catch (const std::exception& failure) {
        sys::Report::warning(std::string("a server call failed: ") + failure.what());
        return errorAnswer(Error::Internal);
    }
}

std::string Api::errorAnswer(Error error) {
    // The enumerator's number goes to the client, so renumbering Error changes what clients
    // receive.
    return toText(object({{"error", static_cast<int>(error)}}));
}

Json::Value Api::dispatch(std::string_view body, const std::string& origin, const std::string& address) {
    const Json::Value envelope = readEnvelope(body);
    const std::string api = Arguments(envelope).text("api");
    // The size can be judged only after parsing, since the call's name is inside the body. A body
    // of exactly SMALL_BODY_BYTES still passes, and an oversized unknown call is TooLarge, not
    // NotFound.
    if (body.size() > SMALL_BODY_BYTES && api != LARGE_CALL) {
        throw Refusal{Error::TooLarge};
    }
    const auto found = m_handlers.find(api);
    if (found == m_handlers.end()) {
        throw Refusal{Error::NotFound};
    }
    const Handler& handler = found->second;

    Call call{Arguments(envelope["args"]), m_database, m_catalog, m_bundles, m_chance, m_throttle, origin, address,
              sys::Clock::unixSeconds()};
    // The secret may be repeated among the arguments; if it is, it must be right there too.
    if (call.args.has("app")) {
        checkSecret(call.args.text("app"));
    }
    // Begins before the token is checked, so that the check and the handler's work belong to the
    // same transaction.
    call.transaction.emplace(m_database);
    if (handler.access == Access::SignedIn) {
        call.account = authenticate(call);
    }
    Json::Value answer = handler.answer(call);
    call.transaction->commit();
    return answer;
}

bool Api::sendGift(const std::string& zvkId, const Gift& gift) {
    Transaction transaction(m_database);
    const std::optional<AccountId> account = findAccount(m_database, zvkId);
    if (!account) {
        // Leaves without a commit; nothing has been written yet.
        return false;
    }
    postRequest(m_database, {.recipient = *account, .content = gift, .due = sys::Clock::unixSeconds()});
    transaction.commit();
    return true;
}

std::optional<std::filesystem::path> Api::portraitFile(const std::string& profileId) {
    // Only reads, so it is never committed.
    const Transaction transaction(m_database);
    const std::optional<Profile> profile = findProfile(m_database, profileId);
    if (!profile) {
        return std::nullopt;
    }
    // The file's name comes from the stored profile, not from the id in the request. Whether the
    // file exists is not checked.
    return m_catalog.portraitFolder / (profile->portrait + ".png");
}

} // namespace gameserver
