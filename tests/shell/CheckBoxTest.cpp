#include "drive/Gallery.h"

#include <gtest/gtest.h>

using drive::Session;

namespace {

struct Box {
    const char* name;
    Popup::Type popup;
    const char* attribute;
    drive::Profile profile;
    /// What a tap ticks the box with.
    const char* button;
    /// The tick, which stands over the middle of the box.
    const char* tick;
};

const Box BOXES[] = {
    {"TheSignInNotice", Popup::Type::LoginAlert, "", drive::Profile::None, "m_checkboxButton", "m_checkIcon"},
    {"TheGuestReminder", Popup::Type::SecureGuestAccount, "", drive::Profile::Middle, "m_checkboxButton",
     "m_checkmark"},
    {"TheVideoOffer", Popup::Type::VideoAds, "GET_COINS", drive::Profile::Middle, "checkbox_button", "checkbox_sprite"},
};

/// Half the side of the square, about the box's middle, that is looked at.
constexpr int HALF_SIDE = 8;

struct Inside {
    /// The mean of the pixels' channels.
    double brightness = 0;
    /// The share of pixels that are plainly green.
    double green = 0;
};

Inside insideOf(Session& game, engine::Vec2 middle) {
    const engine::Image picture = game.picture();
    const auto pixels = picture.getPixels();
    Inside inside;
    int counted = 0;
    for (int y = static_cast<int>(middle.y) - HALF_SIDE; y < static_cast<int>(middle.y) + HALF_SIDE; ++y) {
        const int row = picture.getHeight() - 1 - y;
        for (int x = static_cast<int>(middle.x) - HALF_SIDE; x < static_cast<int>(middle.x) + HALF_SIDE; ++x) {
            const std::size_t at =
                (static_cast<std::size_t>(row) * picture.getWidth() + x) * engine::Image::BYTES_PER_PIXEL;
            const int r = pixels[at], g = pixels[at + 1], b = pixels[at + 2];
            inside.brightness += r + g + b;
            inside.green += g > r + 40 && g > b + 40 ? 1 : 0;
            ++counted;
        }
    }
    inside.brightness /= 3.0 * counted;
    inside.green /= counted;
    return inside;
}

/// Lighter than this reads as an empty hollow on the parchment; a dark well is about 20.
constexpr double EMPTY_AT_LEAST = 170;
constexpr double TICKED_GREEN_AT_LEAST = 0.3;

class CheckBox : public testing::TestWithParam<Box> {};

TEST_P(CheckBox, ReadsTickedOnlyWhileTicked) {
    const Box& box = GetParam();
    Session game({.profile = box.profile});
    game.boot();
    drive::showPopup(game, box.popup, *box.attribute ? engine::Value(box.attribute) : engine::Value());
    game.wait(1.5);
    ASSERT_FALSE(game.sees(box.tick));

    game.tap(box.button);
    game.wait(0.5);
    ASSERT_TRUE(game.sees(box.tick));
    const engine::Vec2 middle = game.find(box.tick)->convertToWorldSpaceAR({});
    EXPECT_GT(insideOf(game, middle).green, TICKED_GREEN_AT_LEAST);

    game.tap(box.button);
    game.wait(0.5);
    ASSERT_FALSE(game.sees(box.tick));
    const Inside empty = insideOf(game, middle);
    EXPECT_GT(empty.brightness, EMPTY_AT_LEAST);
    EXPECT_EQ(empty.green, 0);
}

INSTANTIATE_TEST_SUITE_P(Popups, CheckBox, testing::ValuesIn(BOXES),
                         [](const testing::TestParamInfo<Box>& info) { return info.param.name; });

} // namespace
