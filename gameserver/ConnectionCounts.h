#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace gameserver {

/// The open connections of each address, so that no single client can take them all.
class ConnectionCounts {
public:
    static constexpr std::size_t MAX_PER_ADDRESS = 128;

    /// A connection's hold on its address's count, given back when it ends.
    class Place {
    public:
        Place(ConnectionCounts& counts, std::string address);
        Place(Place&& other) noexcept;
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        Place& operator=(Place&&) = delete;
        ~Place();

        const std::string& address() const { return m_address; }

    private:
        ConnectionCounts* m_counts;
        std::string m_address;
    };

    /// Nothing when the address has as many connections as it may.
    std::optional<Place> admit(const std::string& address);

private:
    void release(const std::string& address);

    std::mutex m_mutex;
    std::map<std::string, std::size_t> m_open;
};

} // namespace gameserver
