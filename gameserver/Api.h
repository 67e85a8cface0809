#pragma once

#include "gameserver/Bundles.h"
#include "gameserver/Call.h"
#include "gameserver/Catalog.h"
#include "gameserver/GameServer.h"

#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace gameserver {

/// The server without its transport: turns request bodies into answers. Safe to use from many threads.
class Api {
public:
    explicit Api(const Options& options);

    /// Only the save backup may carry more than this.
    static constexpr std::size_t SMALL_BODY_BYTES = 64 << 10;

    /// Always a non-empty JSON object, with "error" when the call failed.
    /// `address` is the caller's, which limits are counted against.
    std::string answer(std::string_view body, const std::string& origin, const std::string& address);
    static std::string errorAnswer(Error error);

    bool sendGift(const std::string& zvkId, const Gift& gift);
    std::optional<std::filesystem::path> portraitFile(const std::string& profileId);
    Bundles& bundles() { return m_bundles; }

private:
    Json::Value dispatch(std::string_view body, const std::string& origin, const std::string& address);

    const Catalog m_catalog;
    Database m_database;
    Bundles m_bundles;
    /// Guarded by the database's transaction.
    std::mt19937 m_chance;
    Throttle m_throttle;
    std::map<std::string, Handler> m_handlers;
};

} // namespace gameserver
