#pragma once

#include <functional>
#include <string>
#include <type_traits>

class ServerPackage;

namespace ServerAPI {

/// The codes of a call. A server may answer others, which are handed on as they are.
namespace Error {
inline constexpr int None = -1;
inline constexpr int Transport = -2;
inline constexpr int NotAuthenticated = 205;
inline constexpr int InvalidDeviceToken = 206;
inline constexpr int EmptyAnswer = 401;
inline constexpr int Locked = 402;
inline constexpr int NoAccountToken = 403;
} // namespace Error

/// Whether an answer arrived. It may still carry an error of the server's.
enum class ErrorCode2 : int { Success = Error::None, Failure = Error::Transport };

std::string getDeviceOSKey();
std::string getAppSecret();

/// The base of every area of server calls.
///
/// Once the server has rejected the account (205 or 206) the player is logged out and all calls are refused until the
/// account screen unlocks them. A callback runs at most once, on the engine thread, and may be empty. It does not run
/// for a refused call, nor for the answer that rejected the account.
class API {
public:
    using Completion = std::function<void(ServerPackage& answer, const ErrorCode2& outcome)>;

    API();

    static void lockApis();
    static void unlockApis();

    /// The last failure of this object; a later success does not reset it.
    int getErrorCode() const { return m_errorCode; }

    /// Blocks. The answer is in the envelope's response afterwards.
    void performServerCall(ServerPackage* envelope, bool withToken);
    void performAPIRequestAsync(ServerPackage& envelope, bool withToken, Completion completion);

protected:
    static constexpr bool WITH_TOKEN = true;
    static constexpr bool WITHOUT_TOKEN = false;

    /// The two paths in the form that the areas use.
    ServerPackage call(ServerPackage envelope, bool withToken);
    void callAsync(ServerPackage envelope, bool withToken, Completion completion = {});
    /// A call for the token's account, which need not be the active one by the time it is answered: its rejection then
    /// logs nobody out. `abandoned` is posted to the engine thread whenever the completion will not run.
    static void callForAccountAsync(ServerPackage envelope, const std::string& accountToken, Completion completion,
                                    std::function<void()> abandoned);
    static bool isActiveToken(const std::string& accountToken);

    /// Error::Transport, or the answer's own error, or Error::None.
    static int codeOf(const ServerPackage& answer, ErrorCode2 outcome);
    /// Error::Transport for a failure of either kind, or Error::None.
    static int failureOf(const ServerPackage& answer, ErrorCode2 outcome);
    /// The outcome alone.
    static int outcomeOf(const ServerPackage& answer, ErrorCode2 outcome);

    /// The completion of a call whose callback takes what `read` makes of the answer, whatever the outcome.
    template <class Callback, class Reader>
    static Completion handOn(Callback callback, Reader read) {
        return [callback = std::move(callback), read](ServerPackage& answer, const ErrorCode2&) {
            auto result = read(answer);
            if (callback) {
                callback(std::move(result));
            }
        };
    }

    /// The same for a callback that also takes a code, which `judge` makes of the answer and the outcome.
    template <class Result, class Code, class Reader, class Judge>
    static Completion handOn(std::function<void(Result, Code)> callback, Reader read, Judge judge) {
        return [callback = std::move(callback), read, judge](ServerPackage& answer, const ErrorCode2& outcome) {
            auto result = read(answer);
            if (callback) {
                callback(result, static_cast<std::remove_cvref_t<Code>>(judge(answer, outcome)));
            }
        };
    }

    int m_errorCode = Error::None;
};

} // namespace ServerAPI
