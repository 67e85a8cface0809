// A shop lesson's bubble breaks its words into lines as a reader would: no word alone on the last line and, where a
// clause ends near the middle, the line breaks there.

#include "drive/Session.h"
#include "engine/Engine.h"
#include "engine/text/Utf8.h"
#include "shopui/ShopSpotlight.h"
#include "tutorial/TutorialText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> linesOf(const Label& label) {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : label.getLayout().lines) {
        std::u32string text;
        for (const TextLayout::Character& character : line.characters)
            text += character.code;
        while (!text.empty() && text.back() == U' ')
            text.pop_back();
        lines.push_back(Utf8::encode(text));
    }
    return lines;
}

} // namespace

TEST(ShopLessonWords, BreakBetweenClausesOrEvenly) {
    drive::Session game({.profile = drive::Profile::Middle});
    game.boot();
    struct Case {
        const char* words;
        std::vector<std::string> lines;
    };
    for (const Case& test : {
             Case{"I'll help you buy this first shield, here are 40 GEMS!",
                  {"I'll help you buy this first shield,", "here are 40 GEMS!"}},
             Case{"Some shields will even protect you from your opponent's weapon effect and more!",
                  {"Some shields will even protect you from", "your opponent's weapon effect and more!"}},
         }) {
        TutorialText* bubble = TutorialText::create(TutorialText::Variant::Wide, test.words, "NEXT");
        ShopSpotlight::balanceLines(bubble);
        EXPECT_EQ(linesOf(*bubble->getLabel()), test.lines);
    }
}
