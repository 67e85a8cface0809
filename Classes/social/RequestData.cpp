/*
 * Maps the server's request names to RequestType values and sorts request records by group and
 * expiry. A name's position in the table is the number of its type, so the table and the enum must
 * change together. The RequestSorter constructor turns a ranking into one priority per group, and
 * the comparison reads those priorities before it looks at expiry.
 */
#include "social/RequestData.h"

#include <algorithm>
#include <array>

namespace {

// In the order of RequestType.
constexpr std::array<std::string_view, 14> WIRE_NAMES = {
    "sent_bonus_card",  "ask_bonus_card",  "ask_energy",           "sent_energy",      "ask_gate_key",
    "sent_gate_key",    "sent_gift_hc",    "sent_gift_sc",         "sent_gift_energy", "sent_gift_weapon",
    "sent_gift_shield", "sent_gift_magic", "sent_gift_bonus_card", "sent_refund_hc"};

// Gives a pointer to member, so that the constructor can write the priority through it and
// priorityOf can read it. Null marks a type without a group, such as a gift.
int RequestSorter::*groupOf(RequestType type) {
    switch (type) {
    case RequestType::SentBonusCard:
    case RequestType::AskBonusCard:
        return &RequestSorter::bonusCardPriority;
    case RequestType::AskEnergy:
    case RequestType::SentEnergy:
        return &RequestSorter::energyPriority;
    case RequestType::AskGateKey:
    case RequestType::SentGateKey:
        return &RequestSorter::gateKeyPriority;
    default:
        return nullptr;
    }
}

int priorityOf(const RequestSorter& sorter, RequestType type) {
    const auto group = groupOf(type);
    return group ? sorter.*group : RequestSorter::UNRANKED;
}

} // namespace

std::optional<RequestType> requestTypeFromWireName(std::string_view name) {
    const auto found = std::ranges::find(WIRE_NAMES, name);
    if (found == WIRE_NAMES.end())
        return std::nullopt;
    return static_cast<RequestType>(found - WIRE_NAMES.begin());
}

bool isAsk(RequestType type) {
    return type == RequestType::AskBonusCard || type == RequestType::AskEnergy || type == RequestType::AskGateKey;
}

bool sortByExpirationData(const RequestData& a, const RequestData& b) {
    return a.expirationTime < b.expirationTime;
}

RequestSorter::RequestSorter(Order direction, const std::vector<RequestType>& ranking) : order(direction) {
    int priority = static_cast<int>(ranking.size());
    for (const RequestType type : ranking) {
        const auto group = groupOf(type);
        // The first type of a group fixes its priority. With {AskEnergy, SentEnergy, AskGateKey},
        // energy gets 3, SentEnergy changes nothing, gate keys get 1 and bonus cards stay at -1.
        if (group && this->*group == UNRANKED)
            this->*group = priority;
        --priority;
    }
}

bool RequestSorter::operator()(const RequestData& a, const RequestData& b) const {
    const int first = priorityOf(*this, a.type);
    const int second = priorityOf(*this, b.type);
    if (first != second)
        return first > second;
    // Swapping the arguments, rather than negating the result, keeps equal expiry times false both
    // ways, as std::sort requires.
    return order == Order::Ascending ? sortByExpirationData(a, b) : sortByExpirationData(b, a);
}
