/*
 * Checks picture widgets by their pixels and state: sprites filled from URLs, a dimming layer with
 * a hole, a line node and a sparkle. Both fixtures stand in for methods of the Java activity. One
 * records the id of each request and later passes a chosen body to the native completion, so a
 * test decides the order of the answers. The other counts exit dialogs, which tells whether the
 * hole layer took a back key.
 */
#include "desktop/Service.h"
#include "java/Bridge.h"
#include "shell/widgets/SparkleAnimation.h"
#include "shell/widgets/ZVLineNode.h"
#include "shell/widgets/ZVSprite.h"
#include "shell/widgets/ZVSpriteHole.h"
#include "shell/widgets/ZVSpriteHoleResizeTo.h"
#include "system/Files.h"
#include "tests/shell/EffectStage.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;

namespace {

using PictureWidgets = EffectStage;

/// Holds each request until the test answers it.
class UrlSprites : public EffectStage {
protected:
    UrlSprites() {
        java::defineMethod(
            desktop::ACTIVITY, "requestGetAsync",
            [this](int, const std::string& url, const std::string&, int, int id) { m_requests[url] = id; });
    }

    // Makes a blank picture of the given size by saving it and reading the file back. Each call
    // overwrites the same file, which is harmless because the bytes are returned as a copy.
    std::string png(int width, int height) const {
        const std::string path = m_folder.path() + "picture.png";
        Image(width, height, std::vector<std::uint8_t>(width * height * Image::BYTES_PER_PIXEL), true).savePNG(path);
        return *sys::Files::read(path);
    }

    void answer(const std::string& url, const std::string& body) {
        java::callNative(desktop::ACTIVITY, "requestGetAsyncCompletedJava", java::Bytes(body.begin(), body.end()), 0,
                         m_requests.at(url));
        m_session.step();
    }

    // Holds the latest id for each URL: asking for a URL again replaces its id, and answering one
    // that was never requested throws.
    std::map<std::string, int> m_requests;
    TemporaryFolder m_folder;
    ZVSprite* m_sprite = add(ZVSprite::create());
};

TEST_F(UrlSprites, ShowTheNewestRequestWhicheverIsAnsweredFirst) {
    EXPECT_FALSE(m_sprite->loadTextureFromURLAsync("old", true));
    EXPECT_FALSE(m_sprite->loadTextureFromURLAsync("new", {100, 100}, true));
    answer("old", png(7, 7));
    EXPECT_FALSE(m_sprite->getTexture());
    answer("new", png(50, 25));
    EXPECT_EQ(m_sprite->getImageUrl(), "new");
    // The picture is stretched to the wanted size on each axis by itself: 100 / 50 = 2 across and
    // 100 / 25 = 4 up.
    EXPECT_EQ(Vec2(m_sprite->getScaleX(), m_sprite->getScaleY()), Vec2(2, 4));

    m_sprite->loadTextureFromURLAsync("slow", true);
    // The picture is cached by now, so the call returns true and shows it at once. That also
    // outdates the slow request, whose answer must change nothing.
    EXPECT_TRUE(m_sprite->loadTextureFromURLAsync("new", true));
    answer("slow", png(7, 7));
    EXPECT_EQ(m_sprite->getContentSize(), Size(50, 25));
}

TEST_F(UrlSprites, IgnoreBadAnswersAndThoseForASpriteThatIsGone) {
    m_sprite->loadTextureFromURLAsync("good", true);
    answer("good", png(4, 4));
    // An empty body, one that is no picture, and a PNG cut at 30 bytes, before its header chunk of
    // 8 + 25 bytes is complete.
    for (const std::string& body : {std::string(), std::string("GIF89a and more"), png(9, 9).substr(0, 30)}) {
        m_sprite->loadTextureFromURLAsync("bad", true);
        answer("bad", body);
    }
    // With false the answer only fills the texture cache; the sprite keeps its 4 by 4 picture.
    m_sprite->loadTextureFromURLAsync("cached only", false);
    answer("cached only", png(9, 9));
    EXPECT_EQ(m_sprite->getContentSize(), Size(4, 4));
    EXPECT_TRUE(TextureCache::getInstance()->getTextureForKey("cached only"));

    // Nothing holds this sprite, so the step destroys it. The successor could get the same memory,
    // and the late answer must not land there.
    ZVSprite::create()->loadTextureFromURLAsync("gone", true);
    m_session.step();
    ZVSprite* successor = add(ZVSprite::create());
    successor->loadTextureFromURLAsync("successor", true);
    answer("gone", png(3, 3));
    EXPECT_FALSE(successor->getTexture());
}

class Spotlight : public EffectStage {
protected:
    Spotlight() {
        add(LayerColor::create(Color4B::WHITE));
        m_hole =
            add(ZVSpriteHole::create(m_scene->getContentSize(), {0, 0, 0, 0.8f}, {10.4f, 20.5f, 99.5f, 100.2f}, false));
        java::defineMethod(desktop::ACTIVITY, "showExitDialog",
                           [this](const std::string&, const std::string&, const std::string&, const std::string&) {
                               ++m_exitQuestions;
                           });
    }

    ZVSpriteHole* m_hole;
    int m_exitQuestions = 0;
};

TEST_F(Spotlight, DimsAllButItsRoundedHole) {
    // White under black at 0.8 opacity leaves 255 * 0.2 = 51.
    constexpr Color3B DIMMED(51, 51, 51);
    EXPECT_EQ(m_hole->getHole(), Rect(10, 21, 100, 100));
    // The hole covers x from 10 to 109 and y from 21 to 120, so the first four points lie just
    // outside one edge each.
    for (const auto& [x, y] : {std::pair{9, 50}, {110, 50}, {50, 20}, {50, 121}, {639, 959}}) {
        EXPECT_EQ(colorAt(x, y), DIMMED) << x << ' ' << y;
    }
    EXPECT_EQ(colorAt(10, 21), Color3B::WHITE);
    EXPECT_TRUE(m_hole->holeHitTest(autoreleased<Touch>(0, Vec2(10, 21))));
    EXPECT_FALSE(m_hole->holeHitTest(autoreleased<Touch>(0, Vec2(9, 21))));

    m_hole->setSpotlightMaskEnabled(true);
    EXPECT_EQ(m_hole->getSpotlightMask()->getOriginalSize(), Size(100, 100));
    EXPECT_EQ(colorAt(10, 21), DIMMED);
    EXPECT_EQ(colorAt(60, 70), Color3B::WHITE);
    m_hole->setHole({0, 0, 99, 300});
    EXPECT_EQ(m_hole->getSpotlightMask()->getOriginalSize(), Size(60, 60));
}

TEST_F(Spotlight, ResizesInPlaceAndThenLetsKeysThroughUntilItsHoleIsSetAgain) {
    // Running a clone also checks that the copy carries the duration, the size and the flag.
    m_hole->runAction(ZVSpriteHoleResizeTo::create(0.2f, Size(200, 80), true)->clone());
    m_session.back();
    EXPECT_EQ(m_exitQuestions, 1);
    m_session.wait(0.3);
    EXPECT_EQ(m_hole->getHole(), Rect(10, 21, 200, 80));
    m_session.back();
    EXPECT_EQ(m_exitQuestions, 1);

    // Setting even the same rectangle makes the layer take keys again, hence the second question.
    // Once hidden it takes none, so the count stays at 2.
    m_hole->setHole(m_hole->getHole());
    m_session.back();
    m_hole->setVisible(false);
    m_session.back();
    EXPECT_EQ(m_exitQuestions, 2);
}

TEST_F(PictureWidgets, TheLineNodeDrawsEachLineAndPointAtItsOpacity) {
    ZVLineNode* lines = add(ZVLineNode::create(), {100, 100});
    lines->addRect({-20, -20, 10, 10}, true, 1);
    lines->addPoint({50, 50}, Color3B::GREEN, 8);
    lines->setOpacity(128);
    // The point is centred at 100 + 50 = 150 and is 8 wide, so 152 lies inside it. Half opacity
    // over black leaves 128 of the green.
    EXPECT_EQ(colorAt(152, 152), Color3B(0, 128, 0));
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawCalls(), 7);
}

TEST_F(PictureWidgets, TheSparklePlaysItsFramesOnce) {
    SparkleAnimation* sparkle = add(SparkleAnimation::create(), {100, 100});
    sparkle->start();
    m_session.wait(SparkleAnimation::duration() / 2);
    EXPECT_EQ(colorAt(100, 100), Color3B::WHITE);
    // One and a half durations have now passed. A looping sparkle would be halfway through its
    // second run and still lit.
    m_session.wait(SparkleAnimation::duration());
    EXPECT_EQ(colorAt(100, 100), Color3B::BLACK);
}

} // namespace
