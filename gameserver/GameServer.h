#pragma once

#include "gameserver/Throttle.h"

#include <filesystem>
#include <memory>
#include <string>

namespace gameserver {

struct Options {
    /// Holds the database and, unless one is given, the certificate. Created when missing.
    std::filesystem::path dataFolder;
    /// The built content: the server's data, the bundles and the portraits are read from it.
    std::filesystem::path contentFolder;
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// PEM files. Leave both empty to have a self-signed pair made on first start.
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
    Limits limits;
};

/// An item that the operator puts into a player's inbox.
struct Gift {
    /// A "sent_" wire name, such as "sent_gift_sc" or "sent_refund_hc".
    std::string type;
    int amount = 0;
    std::string itemId;
    std::string text;
};

/// The game server. It serves HTTPS on threads of its own from construction to destruction.
class GameServer {
public:
    /// Throws std::runtime_error when the data, the certificate or the address cannot be used.
    explicit GameServer(const Options& options);
    ~GameServer();

    /// "https://host:port", without a path.
    std::string url() const;
    int port() const;
    /// The PEM file that clients verify against.
    const std::filesystem::path& certificateFile() const;

    /// False when there is no such player.
    bool sendGift(const std::string& zvkId, const Gift& gift);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace gameserver
