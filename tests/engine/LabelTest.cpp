#include "engine/text/Utf8.h"
#include "tests/engine/WidgetStage.h"

using namespace engine;

using Labels = WidgetStage;

TEST_F(Labels, AreMeasuredStraightAfterEachChange) {
    struct Case {
        std::string text;
        float maxWidth;
        Size size;
    };
    const Case cases[] = {
        {"", 0, {0, 0}},
        {"AVé", 0, {27, 20}},
        {"one two three", 0, {130, 20}},
        {"one two three", 70, {70, 40}},
        {"one two three", 69, {50, 60}},
        {"one   two", 45, {30, 40}},
        {"unbreakable", 40, {40, 60}},
        {"abc", 1, {10, 60}},
        {"a\n\nbc\n", 0, {20, 80}},
        // A line after a line feed starts at its first letter, as one after a wrap; the text's own first line keeps
        // what it starts with.
        {"a\n  bc", 0, {20, 40}},
        {"a\n  bc", 25, {20, 40}},
        {" a\nb", 0, {20, 40}},
    };
    Label* label = Label::createWithBMFont("mono.fnt", "x");
    for (const Case& row : cases) {
        label->setString(row.text);
        label->setMaxLineWidth(row.maxWidth);
        EXPECT_EQ(label->getContentSize(), row.size) << row.text << " in " << row.maxWidth;
    }
}

TEST_F(Labels, EndAWrappedParagraphWithTwoWordsWhereTheLinesAllowIt) {
    struct Case {
        std::string text;
        float maxWidth;
        std::string lines;
    };
    const Case cases[] = {
        // A lone word takes the last word of the line before.
        {"one two three four", 130, "one two|three four"},
        // A word of two letters does not keep a longer one company.
        {"fill the board with a joker", 200, "fill the board|with a joker"},
        {"fill the board with a joker", 100, "fill the|board with|a joker"},
        // The line before would be left with one word.
        {"go on now", 60, "go on|now"},
        {"one two three four", 90, "one two|three|four"},
        // The moved word would not fit.
        {"one two three fourfive", 130, "one two three|fourfive"},
        // The end of a word split for want of room stays where it is.
        {"one two extraordinarily", 100, "one two|extraordin|arily"},
        // Each paragraph by itself; a line of its own after a line feed is not a lone word.
        {"one two three four\nfive", 130, "one two|three four|five"},
        {"one two three\nfour", 130, "one two three|four"},
        {"one two three", 0, "one two three"},
    };
    Label* label = Label::createWithBMFont("mono.fnt", "x");
    for (const Case& row : cases) {
        label->setMaxLineWidth(row.maxWidth);
        label->setString(row.text);
        std::string lines;
        for (const TextLayout::Line& line : label->getLayout().lines) {
            lines += lines.empty() ? "" : "|";
            for (const TextLayout::Character& character : line.characters) {
                lines += static_cast<char>(character.code);
            }
        }
        EXPECT_EQ(lines, row.lines) << row.text << " in " << row.maxWidth;
    }
    // The box is the one the lines had before: the wider line only gave a word away.
    label->setString("one two three four");
    label->setMaxLineWidth(130);
    EXPECT_EQ(label->getContentSize(), Size(130, 40));
    EXPECT_EQ(label->getLayout().loneEndings(), 0);
    label->setString("one two three fourfive");
    EXPECT_EQ(label->getLayout().loneEndings(), 1);
}

TEST_F(Labels, HoldWordsJoinedByANoBreakSpaceTogetherAndSpaceThem) {
    // Like most of the game's fonts, this one has no no-break space of its own.
    std::string font = "common lineHeight=20\npage id=0 file=\"white.png\"\nchars count=95\n";
    for (int code = ' '; code < 127; ++code) {
        font += "char id=" + std::to_string(code) + " x=0 y=0 width=8 height=16 xadvance=10 page=0\n";
    }
    put("ascii.fnt", font);
    Label* label = Label::createWithBMFont("ascii.fnt", "of 29\u00A0March");
    label->setMaxLineWidth(80);
    EXPECT_EQ(label->getContentSize(), Size(80, 40));
    EXPECT_EQ(label->getStringNumLines(), 2);
}

TEST_F(Labels, KeepTheirDimensionsWithoutCuttingText) {
    Label* label = Label::createWithBMFont("mono.fnt", "one two three");
    label->setDimensions(60, 25);
    EXPECT_EQ(label->getContentSize(), Size(60, 25));
    EXPECT_EQ(label->getStringNumLines(), 3);
    label->setDimensions(0, 0);
    label->setAdditionalKerning(-2);
    EXPECT_EQ(label->getContentSize(), Size(106, 20));
}

TEST_F(Labels, ShrinkToFitAndGrowBack) {
    Label* label = Label::createWithBMFont("mono.fnt", "one two three");
    label->setFitSize({100, 0});
    EXPECT_NEAR(label->getContentSize().width, 97.5f, 2.5f);
    label->setString("one");
    EXPECT_EQ(label->getFitScale(), 1);
    label->setWidth(100);
    label->setString("extraordinary");
    EXPECT_EQ(label->getStringNumLines(), 1);
}

TEST_F(Labels, RefuseBadFontsAndKeepTheOneTheyHave) {
    put("cut.fnt", FileUtils::getInstance()->getStringFromFile("mono.fnt").substr(0, 400));
    put("junk.ttf", "not a font");
    Label* label = Label::createWithBMFont("mono.fnt", "abc");
    EXPECT_FALSE(label->setBMFontFilePath("cut.fnt"));
    EXPECT_FALSE(label->setTTFConfig({"junk.ttf"}));
    EXPECT_FALSE(Label::createWithTTF("abc", "absent.ttf", 20));
    EXPECT_EQ(label->getKind(), Label::Kind::BMFont);
    EXPECT_EQ(m_misses, std::vector<std::string>{"absent.ttf"});
}

TEST_F(Labels, PreloadTheFontsThatGetWouldLoad) {
    const std::string text = FileUtils::getInstance()->getStringFromFile("mono.fnt");
    put("sub/small.fnt", std::string(text).replace(text.find("white.png"), 9, "small.png"));
    engine::Image(32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 255), true).savePNG(root() + "sub/small.png");
    put("lost.fnt", std::string(text).replace(text.find("white.png"), 9, "gone.png"));
    BitmapFont::preload({"mono.fnt", "sub/small.fnt", "lost.fnt", "absent.fnt"});

    BitmapFont* mono = BitmapFont::get("mono.fnt");
    BitmapFont* small = BitmapFont::get("sub/small.fnt");
    ASSERT_TRUE(mono && small);
    EXPECT_EQ(mono->getTexture(), TextureCache::getInstance()->getTextureForKey(root() + "white.png"));
    EXPECT_EQ(small->getTexture(), TextureCache::getInstance()->getTextureForKey(root() + "sub/small.png"));
    EXPECT_EQ(small->getTexture()->getPixelsWide(), 32);
    EXPECT_EQ(Label::createWithBMFont("sub/small.fnt", "one")->getContentSize(), Size(30, 20));
    EXPECT_FALSE(BitmapFont::get("lost.fnt"));
    EXPECT_EQ(m_misses, (std::vector<std::string>{root() + "gone.png", "absent.fnt", root() + "gone.png"}));
}

TEST(Utf8, RoundTripsAndSurvivesMalformedBytes) {
    EXPECT_EQ(Utf8::encode(Utf8::decode("aé€😀")), "aé€😀");
    EXPECT_EQ(Utf8::decode("\xC0\x80z\xE2\x82"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}
