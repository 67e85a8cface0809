/*
 * Turns the two ledger enums into words by using each value as an index into an array, so the
 * order of the words must follow the enum's numbering.
 */
#include "shop/CurrencyTransactionItem.h"

#include <array>
#include <ostream>

namespace {

template <std::size_t Count, class Enum>
const char* wordFor(const std::array<const char*, Count>& words, Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < Count ? words[index] : "??";
}

} // namespace

std::ostream& operator<<(std::ostream& stream, const CurrencyTransactionType& type) {
    static constexpr std::array WORDS = {"purchased",  "earned", "consumed", "dailybonus",
                                         "servergift", "refund", "unknown"};
    return stream << wordFor(WORDS, type);
}

std::ostream& operator<<(std::ostream& stream, const VirtualCurrencyType& type) {
    static constexpr std::array WORDS = {"gems", "coins", "unknown"};
    return stream << wordFor(WORDS, type);
}
