#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ZVK {

enum class HTTPMethod : int { Fetch = 0, Form = 1 };

struct INetworkResponse {
    std::string body;
    bool failed = false;
};

/// The platform's HTTP.
class INetwork {
public:
    using Callback = std::function<void(const INetworkResponse&)>;

    virtual ~INetwork() = default;
    virtual INetworkResponse sendRequest(HTTPMethod method, const std::string& url, const std::string& body) = 0;
    /// The callback runs on a thread of the platform, and may do so after this object is gone.
    virtual void sendRequestAsync(HTTPMethod method, const std::string& url, const std::string& body,
                                  Callback callback) = 0;
};

std::unique_ptr<INetwork> createINetwork();

} // namespace ZVK
