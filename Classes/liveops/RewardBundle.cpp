/*
 * Parses reward texts, so that "g:5:x|c:20:" names 5 gems with the id "x" and 20 coins.
 */
#include "liveops/RewardBundle.h"

#include "engine/io/Value.h"
#include "shell/util/Utils.h"

#include <string_view>

RewardData::RewardData(const std::string& text) {
    // In the order of Type, from Coins.
    constexpr std::string_view LETTERS = "cgmws";
    std::string kind, count;
    Utils::stripComponents(text, ':', {&kind, &count, &id});
    // An empty kind yields the terminating zero, which is not among the letters, so the type stays
    // Other. For "w" the index is 3, and 3 + 1 is Weapon.
    if (const std::size_t letter = LETTERS.find(kind.c_str()[0]); letter != std::string_view::npos)
        type = static_cast<Type>(letter + 1);
    amount = std::max(1, engine::Value(Utils::stoll(count)).asInt());
}

RewardBundle::RewardBundle(const std::string& text, std::string id, bool repeatable)
    : id(std::move(id)), repeatable(repeatable) {
    for (const std::string& reward : Utils::stripComponents(text, '|'))
        entries.emplace_back(reward);
}
