#pragma once

#include "drive/Session.h"
#include "tests/support/ServerContent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

/// A session, not yet booted, connected to a server that a test can stop.
class ConnectedGame : public testing::Test {
protected:
    ConnectedGame()
        : m_server(std::in_place, m_content.options()), m_port(m_server->port()),
          m_game({.serverUrl = m_server->url(), .serverCertificate = m_server->certificateFile()}) {}

    void restartServer() { m_server.emplace(m_content.options(m_port)); }

    /// Gives `start` a callback, and returns what it is called with.
    template <class... Results, class Start>
    std::tuple<Results...> await(Start start) {
        std::optional<std::tuple<Results...>> results;
        start([&results](Results... given) { results.emplace(std::move(given)...); });
        m_game.until([&] { return results.has_value(); }, "the callback", 1);
        return *results;
    }

    ServerContent m_content;
    std::optional<gameserver::GameServer> m_server;
    int m_port;
    drive::Session m_game;
};
