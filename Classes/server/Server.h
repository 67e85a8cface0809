#pragma once

#include "server/INetwork.h"

/// One HTTP exchange. Make one on the stack; an asynchronous request outlives it.
class Server {
public:
    enum class Method : int { Fetch = 0, Call = 1 };
    enum class Status : int { Answered = -1, Failed = -2, NotStarted = -3 };

    struct Response {
        std::string body;
        Status status = Status::NotStarted;
    };
    using Callback = std::function<void(const Response&)>;

    Server();

    Response makeRequest(const std::string& url, const std::string& body, Method method);
    /// The callback runs later on the engine thread, or at once when the request cannot be started.
    void makeRequestAsync(const std::string& url, const std::string& body, Method method, Callback callback);

private:
    std::unique_ptr<ZVK::INetwork> m_network;
};
