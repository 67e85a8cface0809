#include "server/Server.h"

#include "engine/core/Scheduler.h"

#include <system_error>
#include <utility>

namespace {

ZVK::HTTPMethod toHttpMethod(Server::Method method) {
    return method == Server::Method::Call ? ZVK::HTTPMethod::Form : ZVK::HTTPMethod::Fetch;
}

Server::Response toResponse(const ZVK::INetworkResponse& response) {
    return {response.body, response.failed ? Server::Status::Failed : Server::Status::Answered};
}

void reportNotStarted(const Server::Callback& callback) {
    if (callback) {
        callback({"", Server::Status::NotStarted});
    }
}

} // namespace

Server::Server() : m_network(ZVK::createINetwork()) {}

Server::Response Server::makeRequest(const std::string& url, const std::string& body, Method method) {
    return toResponse(m_network->sendRequest(toHttpMethod(method), url, body));
}

void Server::makeRequestAsync(const std::string& url, const std::string& body, Method method, Callback callback) {
    if (url.empty()) {
        reportNotStarted(callback);
        return;
    }
    // A callback may hold engine objects, whose counts belong to the engine thread: the platform's thread only passes
    // this box along, and the callback leaves it and ends on the engine thread.
    const auto box = std::make_shared<Callback>(std::move(callback));
    try {
        m_network->sendRequestAsync(toHttpMethod(method), url, body, [box](const ZVK::INetworkResponse& answer) {
            if (*box) {
                engine::postToEngineThread(
                    [box, response = toResponse(answer)] { std::exchange(*box, nullptr)(response); });
            }
        });
    } catch (const std::system_error&) {
        reportNotStarted(*box);
    }
}
