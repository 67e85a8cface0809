/*
 * Tests the driver that plays the game by commands, and the checks that look for badly placed
 * text. A test builds a small scene under m_scene with the helpers below, then either runs
 * commands through m_session or calls a drive::find function, which takes no scene and reads the
 * one on show. Nodes added later draw over earlier ones, so the order of the add calls decides
 * which text is covered. Positions are chosen so that a cover just reaches, or just misses, the
 * letters.
 */
#include "tests/desktop/EmptyStage.h"

#include "drive/TextCover.h"
#include "drive/TextFit.h"
#include "engine/tilemap/TileLayer.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/widgets/ZVSpriteHole.h"
#include "system/Clock.h"
#include "system/Report.h"
#include "system/Work.h"

#include <gmock/gmock.h>

#include <thread>

using namespace engine;
using drive::Failure;
using testing::HasSubstr;

using Driver = EmptyStage;

namespace {

Label* addText(Node* parent, const std::string& text, Vec2 position,
               desktop::parts::TextStyle style = desktop::parts::TextStyle::Body) {
    Label* label = desktop::parts::text(text, style);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

Node* addPanel(Node* parent, Vec2 position, Size size = {200, 200}) {
    Node* panel = desktop::parts::slice("panel_wood.png", size);
    panel->setPosition(position);
    parent->addChild(panel);
    return panel;
}

Sprite* addFigure(Node* parent, Vec2 position, Size size) {
    Sprite* figure = Sprite::createWithSpriteFrameName("arrow_green.png");
    // Each axis is scaled on its own, so the figure is stretched to exactly the size asked for,
    // whatever the frame's own size is.
    figure->setScale(size.width / figure->getContentSize().width, size.height / figure->getContentSize().height);
    figure->setPosition(position);
    parent->addChild(figure);
    return figure;
}

/// A picture of this many pixels, opaque where `isOpaque(x, y)` holds, counted from the bottom left, and clear
/// elsewhere.
Sprite* addPicture(Node* parent, Vec2 position, Size size, const std::function<bool(int, int)>& isOpaque) {
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * Image::BYTES_PER_PIXEL);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            // Image rows run from the top while isOpaque counts from the bottom: with a height of
            // 100, row 0 is asked about as y 99. Pixels it refuses keep their zero bytes and so
            // stay clear.
            if (isOpaque(x, height - 1 - row))
                std::fill_n(rgba.begin() + (row * width + x) * Image::BYTES_PER_PIXEL, Image::BYTES_PER_PIXEL, 255);
        }
    }
    Sprite* picture = Sprite::createWithTexture(Texture::create(Image(width, height, std::move(rgba), true)));
    picture->setPosition(position);
    parent->addChild(picture);
    return picture;
}

// The middle of the node's right edge, if the node is anchored at its middle. It is in the
// parent's space, so a cover placed by it must go under the same parent.
Vec2 rightEnd(const Node* node) {
    return {node->getBoundingBox().getMaxX(), node->getPositionY()};
}

std::vector<std::string> coveredTexts(const std::vector<drive::CoveredText>& found) {
    std::vector<std::string> texts;
    for (const drive::CoveredText& overlap : found)
        texts.push_back(overlap.text.text);
    return texts;
}

} // namespace

TEST_F(Driver, CannotTapACoveredButtonButWaitsForOneThatComesFree) {
    int presses = 0;
    // The button can be found by its title or by its member name, and the test uses both.
    addButton("Fight", {320, 400}, presses)->setMemberName("m_fight");
    auto* cover = Layer::create();
    cover->setTouchEnabled(true);
    m_scene->addChild(cover);
    EXPECT_THROW(m_session.run("tap fight"), Failure);
    // A tap at a bare point has no target to check, so it does not throw; the cover simply takes
    // the touch.
    m_session.run("tap 320 400");
    EXPECT_EQ(presses, 0);

    // Scheduled only now, because the first tap had to meet a cover that stays. The next tap has
    // to outlast these two seconds.
    cover->scheduleOnce(
        "leave", [cover](float) { cover->removeFromParent(); }, 2);
    m_session.run("tap m_fight");
    EXPECT_EQ(presses, 1);
}

TEST_F(Driver, SeesOnlyWhatShows) {
    int presses = 0;
    addButton("Shown", {320, 400}, presses);
    addButton("Hidden", {320, 400}, presses)->setVisible(false);
    addButton("Outside", {320, 1400}, presses);
    addButton("Collapsed", {320, 400}, presses)->setScale(0);

    // The button is 220 by 72 around (320, 400), so its lower left corner is at 320 - 110 = 210
    // and 400 - 36 = 364.
    EXPECT_THAT(m_session.tree(), HasSubstr("ControlButton [210 364 220x72]"));
    EXPECT_TRUE(m_session.sees("shown"));
    for (const char* unseen : {"Hidden", "Outside", "Collapsed"})
        EXPECT_FALSE(m_session.sees(unseen)) << unseen;
}

TEST_F(Driver, RefusesMalformedCommands) {
    // The lines go wrong in different ways: an unknown word, a number that is missing, unreadable,
    // negative or one too many, and a target that is not there.
    for (const char* line : {"dance", "wait", "wait soon", "wait 1 2", "skip -5", "drag 1 2 3", "tap", "until nothing",
                             "type with no box", "shot /no/such/folder.png"})
        EXPECT_THROW(m_session.run(line), Failure) << line;
}

TEST_F(Driver, FailsOnMissingContentUnlessItIsExpected) {
    {
        // The miss is excused only while this object lives. The step after the block shows that
        // nothing of it is held over.
        const sys::Report::ExpectedMiss expected;
        Sprite::createWithSpriteFrameName("optional.png");
    }
    m_session.step();
    // Creating the sprite does not throw; the miss comes out as a Failure at the next step.
    Sprite::createWithSpriteFrameName("misspelt.png");
    EXPECT_THAT([this] { m_session.step(); }, testing::ThrowsMessage<Failure>(HasSubstr("misspelt.png")));
}

TEST_F(Driver, StepsTheClockAndWaitsForOtherThreads) {
    const auto start = sys::Clock::unixSeconds();
    bool answered = false;
    // The ticket is taken in the capture, on this thread, so the work is already counted when
    // step() runs. The worker gives it back only after posting its answer; the other way round,
    // the step could end before the answer was queued.
    std::jthread worker([&answered, ticket = sys::Work::begin()]() mutable {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        postToEngineThread([&answered] { answered = true; });
        ticket.reset();
    });
    m_session.step();
    EXPECT_TRUE(answered);

    m_session.run("wait 2");
    m_session.run("skip 86400");
    // The 2 seconds waited and the 86400 skipped add up on the same clock.
    EXPECT_EQ(sys::Clock::unixSeconds() - start, 86402);
}

TEST_F(Driver, ReportsTextThatLeavesItsBoxItsPanelOrTheScreen) {
    Node* panel = addPanel(m_scene, {320, 480});
    // The label's box is 400 wide on a panel of 200, yet it is not reported: the letters are what
    // must stay on the panel, not the box.
    addText(panel, "Fits", {100, 50})->setDimensions(400, 40);
    addText(panel, "Much too wide for the panel", {100, 150});
    addText(m_scene, "Over the edge", {630, 100});
    addText(m_scene, "Wraps onto more lines than it has", {320, 800})->setDimensions(150, 30);

    EXPECT_THAT(drive::findMisfitText(),
                testing::ElementsAre(HasSubstr("leaves Scale9Sprite"), HasSubstr("leaves the screen"),
                                     HasSubstr("leaves its own box")));
}

TEST_F(Driver, ReportsTextDrawnUnderTheSmallestSizeByItsFitAndTheScalesAboveIt) {
    using desktop::parts::TextStyle;
    constexpr const char* FONT_22 = "textures/font_zerudar_22.fnt";
    // Scales multiply down the tree: text of 28 is drawn at 28 x 0.85 = 23.8 in the popup and at
    // 23.8 x 0.9 = 21.4 in the row, while 22 in the popup comes to 18.7. Only the last of these is
    // under the default limit, and a limit of 18 lets it pass too.
    Node* popup = Node::create();
    popup->setScale(0.85f);
    m_scene->addChild(popup);
    Node* row = Node::create();
    row->setScale(0.9f);
    popup->addChild(row);
    addText(popup, "28 in the popup", {320, 700});
    addText(popup, "22 in the popup", {320, 600})->setBMFontFilePath(FONT_22);
    addText(row, "28 in its row", {320, 500});
    addText(m_scene, "22 on the screen", {320, 400})->setBMFontFilePath(FONT_22);
    addText(m_scene, "Shrunk to half its size to fit", {320, 300})->setFitSize({150, 0});
    // Drawn at 0.85 x 0.4 = 0.34 of its size, and still expected in neither list.
    addText(popup, "A TITLE PLATE", {320, 200}, TextStyle::Title)->setScale(0.4f);

    EXPECT_THAT(drive::findSmallText(),
                testing::ElementsAre(testing::AllOf(HasSubstr("22 in the popup"), HasSubstr("drawn at 18.7 units")),
                                     HasSubstr("Shrunk to half")));
    EXPECT_THAT(drive::findSmallText(18), testing::ElementsAre(HasSubstr("Shrunk to half")));
}

TEST_F(Driver, LetsTextOnAScrolledMapCrossTheScreen) {
    Node* map = Node::create();
    TileLayer* ground = TileLayer::create(TileLayerInfo{}, TileMapInfo{});
    map->addChild(ground);
    map->setPosition(0, 200);
    m_scene->addChild(map);
    Node* spot = Node::create();
    // With the map at 200 the text is centred at 955, so that it crosses the top of the screen.
    spot->setPosition(320, 755);
    map->addChild(spot);
    spot->addChild(desktop::parts::text("EXIT", desktop::parts::TextStyle::Body));
    EXPECT_THAT(drive::findMisfitText(), testing::IsEmpty());

    // The tile layer is what marks its parent as a scrolled map. Without it the same text in the
    // same place is reported.
    ground->removeFromParent();
    EXPECT_THAT(drive::findMisfitText(), testing::ElementsAre(HasSubstr("leaves the screen")));
}

TEST_F(Driver, ReportsTextThatALaterNodeDrawsOver) {
    Node* screen = Node::create();
    m_scene->addChild(screen);
    Node* panel = addPanel(screen, {320, 700});
    addText(panel, "On its panel", {100, 150});
    addText(panel, "Under a sibling", {100, 50});
    addPanel(panel, {100, 30}, {120, 40});
    addText(screen, "Outlined", {320, 450});
    // The same words one unit away count as an outline of the first label, not as a cover.
    addText(screen, "Outlined", {321, 449});
    const float lineHeight = addText(screen, "Above a blank line", {320, 580})->getLineHeight();
    // Two lines centred half a line below 580 put the blank one exactly on the text above and the
    // words one line lower. The boxes overlap, but no letters do.
    addText(screen, "\nBelow it", {320, 580 - lineHeight / 2});
    addText(screen, "Under a higher layer", {320, 300});
    // A negative order draws the label before its own parent, so the panel covers it.
    addText(addPanel(screen, {320, 120}, {200, 60}), "Behind its own panel", {100, 30})->setLocalZOrder(-1);

    Node* layer = Node::create();
    m_scene->addChild(layer);
    addPanel(layer, {320, 300}, {60, 60});

    EXPECT_THAT(coveredTexts(drive::findCoveredText()),
                testing::UnorderedElementsAre("Under a sibling", "Under a higher layer", "Behind its own panel"));
}

TEST_F(Driver, LooksOnlyAboveAModalShadeAndLetsAScreenMeanAnOverlap) {
    // The popup covers this text too, but it lies below the shade and so must not be reported.
    addText(m_scene, "Under the shade", {320, 480});
    const Size screen = Director::getInstance()->getWinSize();
    m_scene->addChild(LayerBlocker::create(Color4B(0, 0, 0, 128), screen.width, screen.height));
    Node* popup = addPanel(m_scene, {320, 480}, {400, 300});
    addText(popup, "Caption", {200, 150});
    addPanel(popup, {200, 150}, {60, 60})->setName("badge");
    EXPECT_THAT(coveredTexts(drive::findCoveredText()), testing::ElementsAre("Caption"));

    // A pair names the text and its cover. Only a pair that matches both takes the overlap off the
    // list, so "ribbon" leaves it there.
    EXPECT_THAT(drive::unmeant(drive::findCoveredText(), {{"Caption", "badge"}}), testing::IsEmpty());
    EXPECT_THAT(drive::unmeant(drive::findCoveredText(), {{"Caption", "ribbon"}}), testing::SizeIs(1));
}

TEST_F(Driver, LooksUnderALessonsShadeOnlyInItsSpotlight) {
    addText(m_scene, "In the dark", {320, 700});
    addText(m_scene, "In the light", {320, 200});
    const Size screen = Director::getInstance()->getWinSize();
    // The hole spans 100 to 300 in height. The text at 200 is inside it and the one at 700 is not,
    // though both get the same panel.
    m_scene->addChild(ZVSpriteHole::create(screen, Color4F(0, 0, 0, 0.5F), Rect(120, 100, 400, 200), false));
    addPanel(m_scene, {320, 700}, {300, 120});
    addPanel(m_scene, {320, 200}, {300, 120});

    EXPECT_THAT(coveredTexts(drive::findCoveredText()), testing::ElementsAre("In the light"));
}

TEST_F(Driver, LetsAScrolledMapPassUnderWhatStandsAboveIt) {
    Node* map = Node::create();
    map->addChild(TileLayer::create(TileLayerInfo{}, TileMapInfo{}));
    m_scene->addChild(map);
    addText(map, "Under the button", {320, 40});
    addText(map, "Under its own sign", {320, 400});
    addPanel(map, {320, 400}, {60, 60});
    // This panel stands outside the map, so the map's text may pass under it. The one before
    // belongs to the map and moves with its text, so that overlap counts.
    addPanel(m_scene, {320, 40}, {100, 60});

    EXPECT_THAT(coveredTexts(drive::findCoveredText()), testing::ElementsAre("Under its own sign"));
}

TEST_F(Driver, ReportsAWordThatACoverCutsButNotOneItHidesWholeOrLeavesClear) {
    const Size screen = Director::getInstance()->getWinSize();
    // What lies under a popup's shade is the screen behind it, dimmed as one, and the popup simply lies over it; what
    // is drawn above the shade is looked at.
    Label* behind = addText(m_scene, "Behind a popup's shade", {320, 50});
    m_scene->addChild(LayerBlocker::create(LayerBlocker::SHADE, screen.width, screen.height));
    Label* cut = addText(m_scene, "Peeks out at its start", {320, 870});
    Label* whole = addText(m_scene, "Hidden whole", {320, 800});
    addText(m_scene, "Left clear", {320, 660});
    Label* figure = addText(m_scene, "Under a figure", {320, 590});
    Label* glass = addText(m_scene, "Under glass", {320, 520});
    Label* dimmed = addText(m_scene, "Under a small shade", {320, 440});
    Label* edge = addText(m_scene, "Runs off the screen", {screen.width - 40, 360});
    Label* lit = addText(m_scene, "At the spotlight's rim", {320, 280});
    Label* turned = addText(m_scene, "Beside a turned figure", {0, 200});
    // Starts the text at x 120. The turned square's bounds reach about x 171 and y 211, but at the
    // text's height of 200 the square itself ends near x 111.
    turned->setPositionX(120 + turned->getContentSize().width / 2);

    addPanel(m_scene, rightEnd(behind) - Vec2(60, 0), {behind->getContentSize().width, 80});
    // As wide as the text but moved to the right, so the start stays in view: a text 300 wide
    // spans 170 to 470 and its panel 260 to 560, which leaves 90 units showing.
    addPanel(m_scene, rightEnd(cut) - Vec2(60, 0), {cut->getContentSize().width, 80});
    addPanel(m_scene, whole->getPosition(), whole->getContentSize() + Size(40, 40));
    addFigure(m_scene, rightEnd(figure), {120, 60});
    // So faint a panel lets the letters show through, so it cuts nothing.
    addPanel(m_scene, rightEnd(glass), {120, 80})->setOpacity(40);
    Node* shade = LayerBlocker::create(LayerBlocker::SHADE, 120, 80);
    shade->setPosition(rightEnd(dimmed) - Vec2(60, 40));
    m_scene->addChild(shade);
    // Centred 30 past the text's end and 60 wide, the panel begins where the text stops, beyond
    // the screen's edge.
    addPanel(m_scene, rightEnd(edge) + Vec2(30, 0), {60, 80});
    // Only its upright bounds reach the text.
    addFigure(m_scene, {100, 140}, {100, 100})->setRotation(45);
    Node* spotlight = ZVSpriteHole::create({120, 80}, Color4F(0, 0, 0, 0.5F), Rect(40, 20, 40, 40), false);
    // Puts the middle of the hole on the text's end, so the shade's rim crosses the letters; they
    // are dimmed there, not cut.
    spotlight->setPosition(rightEnd(lit) - Vec2(60, 40));
    m_scene->addChild(spotlight);
    // A list's frame covers what its window cuts off anyway.
    auto* list = ClippingNode::create();
    list->setContentSize({200, 50});
    list->setPosition(20, 910);
    m_scene->addChild(list);
    addText(list, "Scrolled half out of view", {200, 25});
    // The list's window ends at x 220, where this panel begins, so it covers only letters that the
    // window has already clipped.
    addPanel(m_scene, {290, 935}, {140, 50});

    EXPECT_THAT(coveredTexts(drive::findCutText()), testing::ElementsAre("Peeks out at its start", "Under a figure"));
    EXPECT_THAT(drive::findCutText().front().describe(),
                testing::MatchesRegex(".* is cut by .*: [0-9]+ letters hidden, [0-9]+ cut across, [0-9]+ showing"));
    EXPECT_THAT(drive::unmeant(drive::findCutText(), {{"Under a figure", "Sprite"}}), testing::SizeIs(1));
}

TEST_F(Driver, ReportsANumberDrawnOverAnotherEvenWhenBothSayTheSame) {
    Label* first = addText(m_scene, "-5", {320, 600});
    // The words match, as in an outline, but half a line's height is too far apart for one.
    addText(m_scene, "-5", {325, 600 + first->getContentSize().height / 2});
    addText(m_scene, "-1", {320, 300});
    addText(m_scene, "-21", {330, 310});

    EXPECT_THAT(coveredTexts(drive::findCoveredText()), testing::ElementsAre("-5", "-1"));
}

TEST_F(Driver, APictureCoversTextOnlyWhereItIsOpaque) {
    // A logo narrower than the line above it, with a clear band along its top where the line lies.
    const auto clearTop = [](int, int y) { return y < 60; };
    const auto opaque = [](int, int) { return true; };
    Label* margin = addText(m_scene, "Over the clear margin of a logo", {320, 850});
    // The picture reaches from 90 below the text's middle to 10 above it, but its top 40 rows are
    // clear, so its opaque part ends 30 below the middle.
    addPicture(m_scene, margin->getPosition() - Vec2(0, 40), {200, 100}, clearTop);
    Label* logo = addText(m_scene, "Under the opaque part of a logo", {320, 650});
    addPicture(m_scene, logo->getPosition() - Vec2(0, 40), {200, 100}, opaque);
    // A bubble with a round corner, its first letters in the clear corner and the others under the bubble.
    Label* corner = addText(m_scene, "Royal Flush", {320, 400});
    const Rect line = corner->getBoundingBox();
    const auto roundCorner = [](int x, int y) { return x >= 40 || y >= 40 || Vec2(x - 40, y - 40).length() <= 40; };
    // Puts the picture's lower left corner 10 right of the text's start and 10 below its middle.
    // At that height the round corner turns opaque about 13.5 units in, so roughly the first 23
    // units of the text stay clear.
    addPicture(m_scene, Vec2(line.getMinX() + 10, line.getMidY() - 10) + Vec2(150, 100), {300, 200}, roundCorner);

    EXPECT_THAT(coveredTexts(drive::findCutText()),
                testing::ElementsAre("Under the opaque part of a logo", "Royal Flush"));
    EXPECT_THAT(coveredTexts(drive::findCoveredText()),
                testing::ElementsAre("Under the opaque part of a logo", "Royal Flush"));
}

TEST_F(Driver, ReportsAWordThatACoversEdgeRunsThroughAlongItsLetters) {
    const auto opaque = [](int, int) { return true; };
    const Size frame(500, 200);
    // The frames' edges run a little above and a little below the middle of the line.
    Label* foot = addText(m_scene, "UPPER HALF UNDER A FRAME", {320, 800});
    const float line = foot->getContentSize().height;
    // The frame's lower edge lies 0.08 of a line above the text's middle: 3.2 units for a line of
    // 40. The second frame's edge lies as far below it.
    addPicture(m_scene, foot->getPosition() + Vec2(0, frame.height / 2 + 0.08F * line), frame, opaque);
    Label* peeks = addText(m_scene, "FOOT PEEKS OUT BELOW A FRAME", {320, 500});
    addPicture(m_scene, peeks->getPosition() + Vec2(0, frame.height / 2 - 0.08F * line), frame, opaque);
    Label* touched = addText(m_scene, "A corner touches it", {320, 200});
    const Rect box = touched->getBoundingBox();
    // Centred 28 beyond the box's corner with a half width of 32, the picture reaches only 4 units
    // into the box, too little to cut a letter.
    addPicture(m_scene, {box.getMaxX() + 28, box.getMaxY() + 28}, {64, 64}, opaque);

    EXPECT_THAT(coveredTexts(drive::findCutText()),
                testing::ElementsAre("UPPER HALF UNDER A FRAME", "FOOT PEEKS OUT BELOW A FRAME"));
    // An edge along the whole line must count each letter as cut across, with none left as hidden
    // or showing.
    for (const drive::CoveredText& cut : drive::findCutText())
        EXPECT_THAT(cut.describe(),
                    HasSubstr("0 letters hidden, " + std::to_string(cut.cutLetters) + " cut across, 0 showing"));
}
