#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class RequestType : int {
    None = -1,
    SentBonusCard = 0,
    AskBonusCard = 1,
    AskEnergy = 2,
    SentEnergy = 3,
    AskGateKey = 4,
    SentGateKey = 5,
    SentGiftHc = 6,
    SentGiftSc = 7,
    SentGiftEnergy = 8,
    SentGiftWeapon = 9,
    SentGiftShield = 10,
    SentGiftMagic = 11,
    SentGiftBonusCard = 12,
    /// Gems taken back by the server.
    SentRefundHc = 13,
};

/// The type that the server calls by this name, such as "ask_energy".
std::optional<RequestType> requestTypeFromWireName(std::string_view name);
/// True for what a friend asks of the player, false for what is sent to them.
bool isAsk(RequestType type);

/// A friend's request, or an item sent to the player.
struct RequestData {
    RequestType type = RequestType::SentBonusCard;
    std::string requestId;
    /// The other player's account and social-network ids.
    std::string zvkId;
    std::string facebookId;
    std::string itemId;
    std::string text;
    int amount = 0;
    /// Seconds since the epoch.
    int expirationTime = 0;
};

/// Puts the record that expires first in front.
bool sortByExpirationData(const RequestData& a, const RequestData& b);

/// Orders records by group (bonus cards, gate keys, energy), and within a group by expiry.
struct RequestSorter {
    enum class Order { Ascending = 0, Descending = 1 };
    static constexpr int UNRANKED = -1;

    /// The group whose type comes first in the list sorts first. Groups not named, and gifts, come last.
    RequestSorter(Order direction, const std::vector<RequestType>& ranking);
    bool operator()(const RequestData& a, const RequestData& b) const;

    Order order;
    int bonusCardPriority = UNRANKED;
    int gateKeyPriority = UNRANKED;
    int energyPriority = UNRANKED;
};
