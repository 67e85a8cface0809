#pragma once

#include "gameserver/Certificate.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace gameserver {

/// An HTTPS server on a thread of its own that keeps connections open and still stops at once.
class HttpsListener : public httplib::SSLServer {
public:
    explicit HttpsListener(const CertificateFiles& files);
    ~HttpsListener() override;

    /// Connections are accepted when this returns. Port 0 takes any free port.
    void start(const std::string& host, int port);
    int port() const { return m_port; }

private:
    static int connectionSlot();
    static void onTlsEvent(const SSL* connection, int event, int);
    static void onConnectionFreed(void* connection, void* listener, CRYPTO_EX_DATA*, int, long, void*);

    void track(SSL* connection);
    void hangUp();

    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::map<const SSL*, int> m_connections;
    bool m_stopping = false;
};

} // namespace gameserver
