/*
 * Writes an item type as a word by looking it up in a map, which is built once on first use.
 */
#include "shop/ItemType.h"

#include <map>
#include <ostream>

std::ostream& operator<<(std::ostream& stream, const ItemType& type) {
    // A map rather than an array, since the enum's numbers have a gap: bundle is 9 and unknown is
    // 11. The words need not match the enumerators, as gateKey gives "SocialGate".
    static const std::map<ItemType, const char*> WORDS = {{ItemType::weapon, "Weapon"},
                                                          {ItemType::shield, "Shield"},
                                                          {ItemType::bag, "Bag"},
                                                          {ItemType::magic, "Magic"},
                                                          {ItemType::refillChip, "RefillChip"},
                                                          {ItemType::revive, "Revive"},
                                                          {ItemType::refillEnergy, "RefillEnergy"},
                                                          {ItemType::gateKey, "SocialGate"},
                                                          {ItemType::softCurrency, "SoftCurrency"},
                                                          {ItemType::bundle, "Bundle"},
                                                          {ItemType::floorEntry, "FloorEntry"}};
    const auto word = WORDS.find(type);
    return stream << (word == WORDS.end() ? "??" : word->second);
}
