#pragma once

#include "java/Types.h"
#include "server/INetwork.h"

#include <cstdint>

/// HTTP through the activity.
class Network : public ZVK::INetwork {
public:
    ZVK::INetworkResponse sendRequest(ZVK::HTTPMethod method, const std::string& url, const std::string& body) override;
    void sendRequestAsync(ZVK::HTTPMethod method, const std::string& url, const std::string& body,
                          Callback callback) override;

    /// Keeps the callback under the id, or under the first higher one that is free, and returns the id used.
    static int assignCallback(int id, Callback callback);
    static std::int64_t getMilliSec();
    static std::string jbytearrToString(const java::Bytes& bytes);

private:
    static constexpr int requestOption = 4;
};
