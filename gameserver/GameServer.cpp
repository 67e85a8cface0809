/*
 * Starts the game server and keeps its parts together. The constructor makes the data folder
 * private before any part writes into it, then builds the API, the certificate and the listener,
 * and only then begins to listen. The remaining methods pass on to those parts.
 */
#include "gameserver/GameServer.h"

#include "gameserver/Api.h"
#include "gameserver/Certificate.h"
#include "gameserver/HttpsListener.h"
#include "gameserver/Routes.h"
#include "system/Files.h"

#include <stdexcept>

namespace gameserver {

namespace {

CertificateFiles certificateFor(const Options& options) {
    // The certificate alone decides: without one, a given keyFile is not used.
    if (options.certificateFile.empty()) {
        return ensureSelfSignedCertificate(options.dataFolder, options.host);
    }
    return {options.certificateFile, options.keyFile};
}

} // namespace

struct GameServer::Parts {
    // Members are built in the order of their declaration, and the listener's initialiser reads
    // both api and certificate, so these must stay above it.
    explicit Parts(const Options& options)
        : host(options.host), api(options), certificate(certificateFor(options)), listener(certificate, routes(api)) {}

    std::string host;
    Api api;
    CertificateFiles certificate;
    // Last, so that its threads have ended before what they use is destroyed.
    HttpsListener listener;
};

GameServer::GameServer(const Options& options) {
    if (!sys::Files::createFolders(options.dataFolder)) {
        throw std::runtime_error("cannot create " + options.dataFolder.string());
    }
    // One made beforehand may be open to every user of the computer.
    std::error_code error;
    std::filesystem::permissions(options.dataFolder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, error);
    if (error) {
        throw std::runtime_error("cannot keep " + options.dataFolder.string() + " private: " + error.message());
    }
    m_parts = std::make_unique<Parts>(options);
    m_parts->listener.start(options.host, options.port);
}

// Defined here because unique_ptr can delete Parts only where its definition is known.
GameServer::~GameServer() = default;

std::string GameServer::url() const {
    const std::string& host = m_parts->host;
    const bool isIpv6 = host.find(':') != std::string::npos;
    // port() is the listener's, so a configured 0 shows here as the port really taken.
    return "https://" + (isIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(port());
}

int GameServer::port() const {
    return m_parts->listener.port();
}

const std::filesystem::path& GameServer::certificateFile() const {
    return m_parts->certificate.certificate;
}

bool GameServer::sendGift(const std::string& zvkId, const Gift& gift) {
    return m_parts->api.sendGift(zvkId, gift);
}

} // namespace gameserver
