#pragma once

#include <iosfwd>

enum class ItemType {
    weapon = 0,
    shield = 1,
    bag = 2,
    magic = 3,
    refillChip = 4,
    revive = 5,
    refillEnergy = 6,
    gateKey = 7,
    softCurrency = 8,
    bundle = 9,
    unknown = 11,
    floorEntry = 12,
};

enum class PaymentType {
    softCurrency = 0,
    hardCurrency = 1,
    realMoney = 2,
    /// No payment: the look of the free video entry among the packs.
    video = 3,
};

enum class ProductType { hardCurrency = 0, softCurrency = 1, special = 2, valuePack = 3 };

/// Writes the word that analytics know the type by.
std::ostream& operator<<(std::ostream& stream, const ItemType& type);
