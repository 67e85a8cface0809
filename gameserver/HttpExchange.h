#pragma once

#include <functional>
#include <string>

namespace gameserver {

/// A whole request, as the routes see it.
struct HttpRequest {
    std::string method;
    /// Percent-decoded, without the query.
    std::string path;
    std::string host;
    std::string authorization;
    std::string range;
    std::string contentType;
    std::string body;
    /// The caller's IP address, as text.
    std::string address;
};

struct HttpResponse {
    int status = 200;
    std::string contentType;
    std::string contentRange;
    std::string body;
    /// Ends the connection once the answer is sent.
    bool close = false;
};

/// Runs on a call thread, and may block.
using Responder = std::function<HttpResponse(HttpRequest&)>;

} // namespace gameserver
