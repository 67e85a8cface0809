/*
 * Gives each poker hand its text key, colour, gradient and sound, and finds a hand by its name.
 * The getters all read one constant table through styleOf, which uses the hand's number as the
 * row, so the rows must stay in step with the enum. Lookup by name does not use that table but the
 * keys that belong to PokerHand.
 */
#include "battle/table/PokerHandsLogic.h"

#include <iostream>

using engine::Color3B;

namespace {

// A colour and the step at the same index belong together. They leave through two separate
// getters, so both arrays must keep the same order.
struct Gradient {
    std::array<Color3B, 4> colors;
    std::array<float, 4> steps;
};

constexpr Gradient PLAIN = {{Color3B::WHITE, Color3B::WHITE, Color3B::WHITE, Color3B::WHITE}, {0.2f, 0.4f, 0.6f, 0.8f}};
constexpr Gradient GREEN = {{{{255, 255, 255}, {255, 254, 157}, {185, 255, 163}, {72, 164, 53}}},
                            {0.45f, 0.55f, 0.65f, 0.8f}};
constexpr Gradient BLUE = {{{{235, 238, 254}, {230, 240, 209}, {148, 232, 249}, {82, 164, 255}}},
                           {0.45f, 0.55f, 0.65f, 0.85f}};
constexpr Gradient ORANGE = {{{{255, 255, 255}, {255, 228, 127}, {254, 169, 61}, {217, 92, 63}}},
                             {0.4f, 0.5f, 0.6f, 0.7f}};
constexpr Gradient VIOLET = {{{{253, 237, 254}, {255, 232, 161}, {235, 111, 255}, {188, 110, 253}}},
                             {0.2f, 0.45f, 0.6f, 0.7f}};

constexpr const char* LIGHT_HIT = "se_damage_deal_01";
constexpr const char* MEDIUM_HIT = "se_damage_deal_02";
constexpr const char* HEAVY_HIT = "se_damage_deal_03";

struct HandStyle {
    const char* textKey;
    Color3B color;
    // Rows share gradients by reference; in a constexpr table that works only because the
    // gradients have static storage.
    const Gradient& gradient;
    const char* sound;
};

/// In the order of PokerHand.
constexpr HandStyle STYLES[] = {
    {"uh_oh", Color3B::WHITE, PLAIN, nullptr},
    {"poker_hand_one_pair", {0, 100, 0}, GREEN, LIGHT_HIT},
    {"poker_hand_two_pair", {50, 205, 50}, GREEN, LIGHT_HIT},
    {"poker_hand_three_of_a_kind", {32, 178, 70}, GREEN, LIGHT_HIT},
    {"poker_hand_straight", {100, 149, 237}, BLUE, MEDIUM_HIT},
    {"poker_hand_flush", {70, 130, 180}, BLUE, MEDIUM_HIT},
    {"poker_hand_full_house", {0, 255, 255}, BLUE, MEDIUM_HIT},
    {"poker_hand_four_of_a_kind", {244, 215, 0}, ORANGE, HEAVY_HIT},
    {"poker_hand_straight_flush", {244, 164, 96}, ORANGE, HEAVY_HIT},
    {"poker_hand_royal_flush", {255, 0, 255}, VIOLET, HEAVY_HIT},
    {"poker_hand_five_of_a_kind", {255, 105, 180}, VIOLET, HEAVY_HIT},
};

const HandStyle& styleOf(PokerHand hand) {
    const auto index = static_cast<std::size_t>(hand);
    // A number outside the table, negative ones included once they are cast to unsigned, falls
    // back to the first row.
    return STYLES[index < std::size(STYLES) ? index : 0];
}

} // namespace

std::string PokerHandsLogic::getLocalizedStringKeyForHand(PokerHand hand) {
    return styleOf(hand).textKey;
}

Color3B PokerHandsLogic::getColorForHand(PokerHand hand) {
    return styleOf(hand).color;
}

std::vector<Color3B> PokerHandsLogic::getUniformColorsForHand(PokerHand hand) {
    const auto& colors = styleOf(hand).gradient.colors;
    return {colors.begin(), colors.end()};
}

std::vector<float> PokerHandsLogic::getUniformStepsForHand(PokerHand hand) {
    const auto& steps = styleOf(hand).gradient.steps;
    return {steps.begin(), steps.end()};
}

const char* PokerHandsLogic::getAudioPath(PokerHand hand) {
    const char* sound = styleOf(hand).sound;
    // Only the first row lacks a sound, so this also reports hands that styleOf could not place.
    // The caller still receives null.
    if (!sound) {
        std::cerr << "ERROR >> This shouldn't ever be reached. If so, someone messed up.\n";
    }
    return sound;
}

PokerHand PokerHandsLogic::resolvePokerHand(const char* name) {
    const PokerHand hand = valueForName(POKER_HAND_KEYS, name, PokerHand::NoPair);
    // NoPair may be a true match or the fallback, so the key of the result is compared with the
    // name. A mismatch is only logged, and the hand is returned all the same.
    if (pokerHandKey(hand) != name) {
        std::cerr << "ERROR >> resolvePokerHand not found for name=" << name << '\n';
    }
    return hand;
}
