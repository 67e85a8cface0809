/*
 * Limits how many connections one address holds open. Admitting hands out a Place, whose
 * destruction gives the slot back, so the counts must outlive their Places. The mutex guards the
 * map.
 */
#include "gameserver/ConnectionCounts.h"

#include <utility>

namespace gameserver {

ConnectionCounts::Place::Place(ConnectionCounts& counts, std::string address)
    : m_counts(&counts), m_address(std::move(address)) {}

// Clearing the source keeps the moved-from temporary in admit from giving the slot back at once.
ConnectionCounts::Place::Place(Place&& other) noexcept
    : m_counts(std::exchange(other.m_counts, nullptr)), m_address(std::move(other.m_address)) {}

ConnectionCounts::Place::~Place() {
    if (m_counts) {
        m_counts->release(m_address);
    }
}

std::optional<ConnectionCounts::Place> ConnectionCounts::admit(const std::string& address) {
    const std::lock_guard lock(m_mutex);
    std::size_t& open = m_open[address];
    if (open >= MAX_PER_ADDRESS) {
        return std::nullopt;
    }
    ++open;
    return Place(*this, address);
}

void ConnectionCounts::release(const std::string& address) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_open.find(address);
    // Dropping the entry at zero keeps the map from growing with each address ever seen.
    if (found != m_open.end() && --found->second == 0) {
        m_open.erase(found);
    }
}

} // namespace gameserver
