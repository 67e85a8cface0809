#include "server/API.h"

#include "BuildSettings.h"
#include "account/AccountManager.h"
#include "engine/core/Scheduler.h"
#include "server/Server.h"
#include "server/ServerPackage.h"
#include "shell/ZVApp.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace ServerAPI {

namespace {

constexpr const char* serverUrl = settings::SERVER_URL;

std::mutex apiLockMutex;
bool apisLocked = false;

std::mutex appVersionMutex;
std::string cachedAppVersion;

bool isLocked() {
    const std::lock_guard lock(apiLockMutex);
    return apisLocked;
}

/// Returns the state before.
bool setLocked(bool locked) {
    const std::lock_guard lock(apiLockMutex);
    return std::exchange(apisLocked, locked);
}

// The server takes the values as they are, so nothing is percent-encoded.
std::string requestBody(ServerPackage& envelope) {
    const std::string package = envelope.toJson();
    const std::lock_guard lock(appVersionMutex);
    return "zvkas=" + getAppSecret() + "&zvksv=" + cachedAppVersion + "&package=" + package;
}

/// The call and how it ended, and nothing of what it carried: envelopes hold saves and the account's keys. What reads
/// the envelope next relies on its entries having been refreshed, as writing it out does.
void logExchange(ServerPackage& envelope) {
    envelope.updateDictorary();
    if (envelope.hasError()) {
        std::printf("server: %s: error %d\n", envelope.apiName.c_str(), envelope.getErrorCode());
    } else {
        std::printf("server: %s: ok\n", envelope.apiName.c_str());
    }
}

bool rejectsAccount(int error) {
    return error == Error::NotAuthenticated || error == Error::InvalidDeviceToken;
}

void endRejectedSession(int error, const std::string& apiName) {
    AccountManager* accounts = AccountManager::getInstance();
    if (error == Error::InvalidDeviceToken) {
        accounts->recordAccountError(ACCOUNT_ERROR_TYPE::InvalidDeviceToken, apiName);
        accounts->handleInvalidDeviceToken();
    } else {
        accounts->recordAccountError(ACCOUNT_ERROR_TYPE::AuthenticationFailure, apiName);
        accounts->handleFailureToAuthenticateUser();
    }
}

void postIfSet(const std::function<void()>& function) {
    if (function) {
        engine::postToEngineThread(function);
    }
}

/// An asynchronous call on its way.
struct PendingCall {
    ServerPackage envelope;
    API::Completion completion;
    std::function<void()> abandoned = {};
    /// Whether a rejection is the active account's.
    std::function<bool()> concernsPlayer = [] { return true; };

    static void send(PendingCall call) {
        const std::string body = requestBody(call.envelope);
        Server().makeRequestAsync(serverUrl, body, Server::Method::Call, std::move(call));
    }

    void operator()(const Server::Response& response) {
        const bool answered = response.status == Server::Status::Answered;
        if (answered) {
            envelope.response.parse(response.body);
        }
        logExchange(envelope);
        if (rejectsAccount(envelope.getErrorCode())) {
            if (concernsPlayer()) {
                setLocked(true);
                endRejectedSession(envelope.getErrorCode(), envelope.apiName);
            }
            postIfSet(abandoned);
        } else if (completion) {
            completion(envelope, answered ? ErrorCode2::Success : ErrorCode2::Failure);
        }
    }
};

} // namespace

std::string getDeviceOSKey() {
    return "android";
}

std::string getAppSecret() {
    return settings::APP_SECRET;
}

API::API() {
    const std::lock_guard lock(appVersionMutex);
    if (cachedAppVersion.empty()) {
        cachedAppVersion = ZVApp::appVersion();
    }
}

void API::lockApis() {
    setLocked(true);
}

void API::unlockApis() {
    setLocked(false);
}

void API::performServerCall(ServerPackage* envelope, bool withToken) {
    if (isLocked()) {
        m_errorCode = Error::Locked;
        return;
    }
    if (withToken) {
        const std::string token = AccountManager::getAccountToken();
        if (token.empty()) {
            m_errorCode = Error::NoAccountToken;
            return;
        }
        envelope->args.set("accountToken", token);
    }

    const Server::Response response = Server().makeRequest(serverUrl, requestBody(*envelope), Server::Method::Call);
    if (response.status == Server::Status::Answered) {
        envelope->response.parse(response.body);
    } else {
        envelope->response.set(ServerPackage::getKeyForError(), Error::Transport);
    }
    logExchange(*envelope);

    if (envelope->hasError()) {
        m_errorCode = envelope->getErrorCode();
        if (rejectsAccount(m_errorCode) && !setLocked(true)) {
            engine::postToEngineThread(
                [error = m_errorCode, apiName = envelope->apiName] { endRejectedSession(error, apiName); });
        }
    } else if (!envelope->hasResponse()) {
        m_errorCode = Error::EmptyAnswer;
    }
}

void API::performAPIRequestAsync(ServerPackage& envelope, bool withToken, Completion completion) {
    if (isLocked()) {
        return;
    }
    if (withToken) {
        envelope.args.set("accountToken", AccountManager::getAccountToken());
    }
    PendingCall::send({ServerPackage(envelope.apiName, envelope.args.getEntries()), std::move(completion)});
}

void API::callForAccountAsync(ServerPackage envelope, const std::string& accountToken, Completion completion,
                              std::function<void()> abandoned) {
    if (isLocked()) {
        postIfSet(abandoned);
        return;
    }
    envelope.args.set("accountToken", accountToken);
    PendingCall::send({std::move(envelope), std::move(completion), std::move(abandoned),
                       [accountToken] { return isActiveToken(accountToken); }});
}

bool API::isActiveToken(const std::string& accountToken) {
    return accountToken == AccountManager::getAccountToken();
}

ServerPackage API::call(ServerPackage envelope, bool withToken) {
    performServerCall(&envelope, withToken);
    return envelope;
}

void API::callAsync(ServerPackage envelope, bool withToken, Completion completion) {
    performAPIRequestAsync(envelope, withToken, std::move(completion));
}

int API::codeOf(const ServerPackage& answer, ErrorCode2 outcome) {
    return outcome == ErrorCode2::Failure ? Error::Transport : answer.getErrorCode();
}

int API::failureOf(const ServerPackage& answer, ErrorCode2 outcome) {
    return codeOf(answer, outcome) == Error::None ? Error::None : Error::Transport;
}

int API::outcomeOf(const ServerPackage&, ErrorCode2 outcome) {
    return static_cast<int>(outcome);
}

} // namespace ServerAPI
