/*
 * Types into the account forms and compares the colours of their messages, taking the first colour
 * seen as the quiet one instead of naming a value. The second test checks that Return alone can
 * send the sign-in form.
 */
#include "tests/account/AccountSteps.h"

#include "engine/text/Label.h"

using drive::Session;

namespace {

constexpr const char* PASSWORD_RULE = "Password must be at least 6 characters long.";

engine::Color4B colourOf(const Session& game, const std::string& text) {
    const auto* label = dynamic_cast<const engine::Label*>(game.find(text));
    return label ? label->getTextColor() : engine::Color4B::CLEAR;
}

/// Return goes from field to field, and from the last one presses the done button.
TEST(Form, ThePasswordRuleIsAHintThatTurnsGoodAndOnlyAFailedPressShowsAnErrorInRed) {
    Session game;
    game.boot();
    untilLandingPage(game);
    game.tap("Create Account");
    const engine::Color4B quiet = colourOf(game, PASSWORD_RULE);
    game.type("Mirela");
    game.enter();
    game.type("tulip");
    // Five letters are one short of the rule, and typing alone must not turn the hint into an
    // error.
    EXPECT_EQ(colourOf(game, PASSWORD_RULE), quiet);
    game.type("s");
    const engine::Color4B met = colourOf(game, PASSWORD_RULE);
    EXPECT_NE(met, quiet);
    game.enter();
    // Six letters again, so the length rule is met and just the last letter differs from "tulips".
    game.type("tulipz");
    game.enter();
    game.until("Passwords do not match.");
    const engine::Color4B failed = colourOf(game, "Passwords do not match.");
    EXPECT_NE(failed, quiet);
    EXPECT_NE(failed, met);
}

TEST(Form, ReturnInThePasswordFieldSignsIn) {
    Session game;
    game.boot();
    untilLandingPage(game);
    game.tap("Sign In");
    game.type("Nobody Here");
    game.enter();
    game.type("secret");
    game.enter();
    game.until("Your account was not found. Please check your username and password, and ensure you have a network "
               "connection.");
}

} // namespace
