/*
 * Converts a spell record to and from one comma-separated text, the count first and then a word
 * for each flag that is set: 3 casts, unlocked and new give "3,UNLOCKED,NEW".
 */
#include "data/PlayerSpellItem.h"

#include "shell/util/Utils.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::pair<const char*, bool PlayerSpellItem::*> FLAG_WORDS[] = {
    {"UNLOCKED", &PlayerSpellItem::unlocked},
    {"TEMP_UNLOCKED", &PlayerSpellItem::tempUnlocked},
    {"NEW", &PlayerSpellItem::isNew},
};

} // namespace

PlayerSpellItem PlayerSpellItem::fromString(const std::string& text) {
    PlayerSpellItem item;
    // atoi stops at the first comma, so the words after the count do no harm.
    item.count = std::max(0, std::atoi(text.c_str()));
    const std::vector<std::string> pieces = Utils::stripComponents(text, ',');
    for (const auto& [word, flag] : FLAG_WORDS) {
        // A missing word clears its flag, which matters for isNew, as that starts out true.
        item.*flag = std::ranges::find(pieces, word) != pieces.end();
    }
    return item;
}

std::string PlayerSpellItem::toString() const {
    std::string text = std::to_string(count);
    for (const auto& [word, flag] : FLAG_WORDS) {
        if (this->*flag) {
            text.append(",").append(word);
        }
    }
    return text;
}

void PlayerSpellItem::mergeTemp() {
    unlocked = unlocked || tempUnlocked;
    clearTemp();
}
