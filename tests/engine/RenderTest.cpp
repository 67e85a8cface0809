/*
 * Draws small scenes offscreen and compares single pixels, then checks how the texture and sprite
 * frame caches load, share and drop pictures. One GL window serves the whole Drawing suite, while
 * each test gets its own scene and its own four-coloured texture. A test builds nodes with cover()
 * or placed() and reads colours through at(), which draws the scene anew on each call, so a
 * changed node shows without a step(). Positions are design units counted from the bottom left,
 * while captured pictures count their rows from the top.
 */
#include "engine/tilemap/TileMap.h"
#include "system/Work.h"
#include "tests/engine/RunningScene.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

constexpr int SIDE = 100;
constexpr Color3B RED = Color3B::RED;
constexpr Color3B GREEN = Color3B::GREEN;
constexpr Color3B BLUE = Color3B::BLUE;
constexpr Color3B BLACK = Color3B::BLACK;

/// 8 x 8: red and green above, blue and white below.
Image quarters() {
    const Color3B colors[] = {RED, GREEN, BLUE, Color3B::WHITE};
    std::vector<std::uint8_t> pixels;
    for (int index = 0; index < 64; ++index) {
        // The lower half adds 2 and the right half adds 1. Pixel 37 is row 4, column 5: 37 / 32 *
        // 2 + 37 % 8 / 4 = 2 + 1 = 3, which is white.
        const Color3B color = colors[index / 32 * 2 + index % 8 / 4];
        pixels.insert(pixels.end(), {color.r, color.g, color.b, OPAQUE});
    }
    return {8, 8, pixels, true};
}

/// Draws into an offscreen window of 100 x 100 design units, two pixels to the unit.
class Drawing : public RunningScene {
protected:
    // Runs once, before the first fixture is constructed, because each test's texture needs the GL
    // context. The video driver must be named before SDL_Init picks one, and the GL attributes
    // must be set before the window and context they apply to are created.
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        ASSERT_TRUE(SDL_GL_CreateContext(SDL_CreateWindow("", 0, 0, 2 * SIDE, 2 * SIDE, SDL_WINDOW_OPENGL)))
            << SDL_GetError();
        host::open({2 * SIDE, 2 * SIDE});
        Director::getInstance()->getView()->setDesignResolutionSize(SIDE, SIDE, ResolutionPolicy::FixedWidth);
    }

    // Nearest filtering keeps neighbouring quarters from blending, so the tests can compare
    // colours exactly, right up to a border.
    Drawing() { m_texture->setFilter(Texture::Filter::Nearest); }

    /// A plain sprite that covers the window.
    Sprite* cover(Node* parent, Color3B color, int z = 0) {
        // The cut lies wholly inside the white quarter, so the tint comes out as exactly the given
        // colour. Two texels scaled by 400 make 800 units, far more than the window's 100, so the
        // exact position does not matter.
        Sprite* sprite = Sprite::createWithTexture(m_texture, {5, 5, 2, 2});
        sprite->setScale(4 * SIDE);
        sprite->setColor(color);
        parent->addChild(sprite, z);
        return sprite;
    }

    // Puts the node's lower left corner, not its centre, at the given point of the scene, so
    // expected pixels can be worked out from the corner and the size.
    template <class T>
    T* placed(T* node, Vec2 corner) {
        node->setAnchorPoint(Vec2::ZERO);
        node->setPosition(corner);
        m_scene->addChild(node);
        return node;
    }

    // Returns the lower left of the four pixels that make up a design unit. Both coordinates must
    // lie in 0 to 99. For (50, 50) the row is 2 * (100 - 50) - 1 = 99 and the column 100, in a
    // picture 200 pixels wide; y = 0 gives row 199, the bottom one.
    static Color3B at(int x, int y) {
        host::draw();
        const Image picture = host::capture();
        const auto pixel =
            picture.getPixels().subspan(((2 * (SIDE - y) - 1) * 2 * SIDE + 2 * x) * Image::BYTES_PER_PIXEL);
        return {pixel[0], pixel[1], pixel[2]};
    }

    Renderer* m_renderer = Director::getInstance()->getRenderer();
    Handle<Texture> m_texture = Texture::create(quarters());
};

TEST_F(Drawing, GoesByGlobalZThenLocalZThenArrival) {
    auto* batch = SpriteBatchNode::createWithTexture(m_texture);
    m_scene->addChild(batch);
    Sprite* red = cover(batch, RED);
    Sprite* behind = cover(red, BLUE, -1);
    cover(batch, GREEN);
    EXPECT_EQ(at(50, 50), GREEN);
    // Red already has z 0. Setting it again counts as a new arrival, which moves red past green.
    red->setLocalZOrder(0);
    EXPECT_EQ(at(50, 50), RED);
    // The global order outranks the tree: blue now comes out on top although its local z puts it
    // behind its own parent.
    behind->setGlobalZOrder(1);
    EXPECT_EQ(at(50, 50), BLUE);
}

TEST_F(Drawing, BatchesBeyondSixteenBitIndicesAndCullsWhatIsOutside) {
    // 17000 sprites of four corners need 68000 vertices, more than the 65536 a 16-bit index can
    // tell apart, so one draw call cannot hold them. Only the last sprite stands at x = 50, so a
    // wrapped index would leave that pixel black. The clear layers and the sprites outside the
    // window, each with a texture of its own, come in between; the total of two calls shows that
    // they neither draw nor split the batch.
    for (int count = 0; count < 17000; ++count) {
        placed(Sprite::createWithTexture(m_texture, {0, 0, 1, 1}), {count < 16999 ? 0.f : 50.f, 0});
        placed(LayerColor::create(Color4B::CLEAR), {});
        placed(Sprite::createWithTexture(autoreleased<Texture>(1, 1)), {-50, 0});
    }
    EXPECT_EQ(at(50, 0), RED);
    EXPECT_EQ(m_renderer->getDrawCalls(), 2);
}

TEST_F(Drawing, ASpriteIsUprightAndCanBeFlippedCutAndRepeated) {
    Sprite* sprite = placed(Sprite::createWithTexture(m_texture), {10, 10});
    EXPECT_EQ(at(10, 17), RED);
    EXPECT_EQ(at(10, 10), BLUE);
    sprite->setFlippedX(true);
    EXPECT_EQ(at(10, 17), GREEN);
    sprite->setFlippedX(false);

    // A cut of zero width has to draw nothing at all.
    sprite->setTextureRect({0, 0, 0, 4});
    EXPECT_EQ(at(10, 10), BLACK);
    m_texture->setWrap(Texture::Wrap::Repeat);
    // The cut is wider than the 8 texels of the texture, so it repeats. x = 19 is 9 units in, 9 %
    // 8 = 1, in the red half; x = 23 is 13 units in, 13 % 8 = 5, in the green half.
    sprite->setTextureRect({0, 0, 20.5f, 4});
    EXPECT_EQ(sprite->getContentSize(), Size(20.5f, 4));
    EXPECT_EQ(at(19, 10), RED);
    EXPECT_EQ(at(23, 10), GREEN);
}

TEST_F(Drawing, OpacityBlendsAndABatchImposesItsBlending) {
    cover(m_scene, RED);
    auto* batch = SpriteBatchNode::createWithTexture(m_texture);
    m_scene->addChild(batch);
    // 51 of 255 is a fifth: red keeps 255 * 0.8 = 204 and blue adds 255 * 0.2 = 51.
    cover(batch, BLUE)->setOpacity(51);
    EXPECT_EQ(at(50, 50), Color3B(204, 0, 51));
    batch->setBlendFunc({BlendFactor::One, BlendFactor::One});
    // Red stays whole because nothing is taken from the background now, yet blue still adds only
    // 51: opacity is already multiplied into the colour before blending.
    EXPECT_EQ(at(50, 50), Color3B(255, 0, 51));
}

TEST_F(Drawing, ANineSliceKeepsItsCorners) {
    auto* panel =
        Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(m_texture, {0, 0, 8, 8}), {4, 4, 2, 2});
    // The middle cut {4, 4, 2, 2} leaves corners of 4 units at the left and top and 2 at the right
    // and bottom. At 80 x 60 the red corner therefore fills x 0 to 3 and y 56 to 59, and one unit
    // further right or down the stretched green or blue begins.
    placed(panel, {0, 0})->setPreferredSize({80, 60});
    EXPECT_EQ(at(3, 56), RED);
    EXPECT_EQ(at(4, 56), GREEN);
    EXPECT_EQ(at(3, 55), BLUE);
    EXPECT_EQ(at(79, 0), Color3B::WHITE);
    EXPECT_EQ(at(80, 0), BLACK);
}

TEST_F(Drawing, ClipsNestAndCanBeReadBackInDesignUnits) {
    struct Probe : Node {
        void draw(Renderer& renderer, const AffineTransform&, std::uint32_t) override {
            // The scissor is read when the renderer runs the command, not while draw() queues it.
            // The command is a member so that it is still there at that time.
            command.function = [&] { seen = renderer.getScissorRect(); };
            renderer.addCommand(command);
        }
        CustomCommand command;
        Rect seen;
    };
    auto* outer = placed(ClippingNode::create(), {10, 10});
    outer->setContentSize({40, 40});
    auto* inner = ClippingNode::create();
    inner->setPosition(20, 20);
    inner->setContentSize({60, 60});
    auto* probe = createObject<Probe>();
    inner->addChild(probe);
    cover(inner, RED);
    outer->addChild(inner);
    // Added after the inner clip, so it shows whether the outer clip is restored once the inner
    // one ends. Being additive, it turns the red beneath it into magenta.
    Sprite* later = cover(outer, BLUE);
    later->setBlendFunc(BlendFunc::ADDITIVE);

    // The outer clip spans 10 to 50 on both axes and the inner one 10 + 20 = 30 to 90, so they
    // share 30 to 50. That makes the probe's rectangle 20 x 20 at (30, 30), in units although the
    // window has twice as many pixels.
    EXPECT_EQ(at(30, 49), Color3B::MAGENTA);
    EXPECT_EQ(at(29, 49), BLUE);
    EXPECT_EQ(at(30, 50), BLACK);
    EXPECT_EQ(probe->seen, Rect(30, 30, 20, 20));
}

TEST_F(Drawing, ARenderTextureIsDrawnIntoOutsideTheFrameAndShownUpright) {
    RenderTexture* canvas = RenderTexture::create(20, 20);
    Sprite* sprite = Sprite::createWithTexture(m_texture);
    sprite->setPosition(4, 4);
    canvas->beginWithClear(0, 0, 0, 0);
    sprite->visitAlone();
    canvas->end();
    cover(m_scene, Color3B::YELLOW);
    // The canvas is shown centred on its position, so its 20 units span 40 to 60. The sprite,
    // centred at (4, 4) inside it, covers 40 to 48. The rest was cleared to transparent and lets
    // the yellow through.
    placed(canvas, {50, 50});
    step();
    EXPECT_EQ(at(41, 46), RED);
    EXPECT_EQ(at(41, 41), BLUE);
    EXPECT_EQ(at(55, 55), Color3B::YELLOW);
}

TEST_F(Drawing, ATileLayerDrawsItsFlipsAfterItsMapHasGone) {
    ASSERT_TRUE(quarters().savePNG(root() + "tile.png"));
    // Plain, then flipped horizontally, vertically and diagonally.
    const WeakHandle<TileMap> map = TileMap::create(put("a.tmx", R"(<map width="4" height="1" tilewidth="8"
        tileheight="8"><tileset firstgid="1" tilewidth="8" tileheight="8"><image source="tile.png"/></tileset>
        <layer name="row"><data encoding="csv">1,2147483649,1073741825,536870913</data></layer></map>)"));
    TileLayer* layer = map->getLayer("row");
    layer->removeFromParent();
    // The layer needs its new parent before the step that lets go of the map, which is held only
    // weakly here.
    placed(layer, {0, 0});
    step();
    ASSERT_FALSE(map);

    // Each sample lies 6 units right and 6 up in its tile, in the top right quarter. The diagonal
    // flip swaps the two axes, which brings the bottom left quarter, blue, to that place.
    const Color3B topRight[] = {GREEN, RED, Color3B::WHITE, BLUE};
    for (int tile = 0; tile < 4; ++tile) {
        EXPECT_EQ(at(8 * tile + 6, 6), topRight[tile]) << tile;
    }
    // The fourth tile starts at x = 24 - 24 = 0, and only its lowest 2 units are inside the
    // window. Its bottom left is green because the diagonal flip brought the top right quarter
    // there.
    layer->setPosition(-24, SIDE - 2);
    EXPECT_EQ(at(1, SIDE - 1), GREEN) << "a tile that only just shows is not culled";
}

TEST_F(Drawing, APictureFileIsDecodedElsewhereAndGoesUpAFewAFrame) {
    TextureCache* textures = TextureCache::getInstance();
    // Uploads whatever is still waiting, without a limit, so that the counts below concern these
    // three pictures alone.
    textures->uploadDecoded(std::numeric_limits<std::size_t>::max());
    const Texture::Work before = Texture::work();
    std::vector<Handle<Texture>> pictures;
    for (const char* file : {"a.png", "b.png", "c.png"}) {
        ASSERT_TRUE(quarters().savePNG(root() + file));
        pictures.emplace_back(textures->addImage(file));
        ASSERT_TRUE(pictures.back());
        EXPECT_EQ(pictures.back()->getContentSize(), Size(8, 8)) << "known before the pixels are";
    }
    ASSERT_TRUE(sys::Work::waitUntilIdle(std::chrono::seconds(30)));
    for (int uploaded = 1; uploaded <= 3; ++uploaded) {
        // The budget is the size of one picture and all three are equally large, so each call
        // uploads exactly one more.
        textures->uploadDecoded(pictures[0]->byteCount());
        EXPECT_EQ(std::ranges::count_if(pictures, &Texture::isUploaded), uploaded);
    }
    placed(Sprite::create("c.png"), {0, 0})->setScale(5);
    EXPECT_EQ(at(1, 38), RED);
    EXPECT_EQ(at(38, 1), Color3B::WHITE);
    // Three pictures were decoded since the count was taken and it has not moved, so it leaves out
    // what the workers decode.
    EXPECT_EQ(Texture::work().decoded, before.decoded);
}

/// Whole, with every checksum right, but with pixel data that no decoder reads.
std::string undecodablePng(std::string bytes) {
    // A PNG chunk is a four-byte big-endian length, a four-byte type, the data and a checksum. The
    // length therefore starts 8 bytes before the data. The input must contain an IDAT chunk.
    const std::size_t data = bytes.find("IDAT") + 4;
    std::size_t length = 0;
    for (std::size_t at = data - 8; at < data - 4; ++at) {
        length = length << 8 | static_cast<unsigned char>(bytes[at]);
    }
    // The length stays as it was, so the chunks behind this one are still found. The filler cannot
    // begin a zlib stream, whose first byte must end in the nibble 8.
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(data), length, '\xAA');
    std::uint32_t crc = ~0u;
    // PNG's CRC-32 covers the type as well as the data, hence the start 4 bytes early. The casts
    // to unsigned char keep bytes above 0x7F from being sign-extended into the upper bits.
    for (std::size_t at = data - 4; at < data + length; ++at) {
        crc ^= static_cast<unsigned char>(bytes[at]);
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320u : 0);
        }
    }
    crc = ~crc;
    for (int shift = 24, at = 0; shift >= 0; shift -= 8, ++at) {
        bytes[data + length + at] = static_cast<char>(crc >> shift & 0xFF);
    }
    return bytes;
}

TEST_F(Drawing, APictureThatOnlyFailsToDecodeIsDrawnBlankAndNamed) {
    ASSERT_TRUE(quarters().savePNG(root() + "whole.png"));
    put("bad.png", undecodablePng(*sys::Files::read(root() + "whole.png")));
    cover(m_scene, Color3B::YELLOW);
    testing::internal::CaptureStderr();
    // The header is still readable, so a sprite is made. The failure shows only later, as a
    // picture that leaves the yellow uncovered, and as the file's name on stderr.
    Sprite* sprite = placed(Sprite::create("bad.png"), {0, 0});
    ASSERT_TRUE(sprite);
    sprite->setScale(5);
    EXPECT_EQ(at(1, 38), Color3B::YELLOW);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("bad.png"));
}

TEST_F(Drawing, ALabelAlignsInItsBoxOnBothAxes) {
    ASSERT_TRUE(quarters().savePNG(root() + "block.png"));
    put("block.fnt", "common lineHeight=4\npage id=0 file=\"block.png\"\nchars count=1\n"
                     "char id=65 x=0 y=0 width=4 height=4 xadvance=4 page=0\n");
    Label* label = placed(Label::createWithBMFont("block.fnt", "A"), {0, 0});
    // The glyph is the red 4 x 4 quarter, in a box of 40 x 40. At the top left, where it starts,
    // it fills x 0 to 3 and y 36 to 39; centred, 18 to 21 on both axes; at the bottom right, x 36
    // to 39 and y 0 to 3.
    label->setDimensions(40, 40);
    EXPECT_EQ(at(1, 38), RED);
    label->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
    EXPECT_EQ(at(19, 20), RED);
    label->setAlignment(TextHAlignment::Right, TextVAlignment::Bottom);
    EXPECT_EQ(at(37, 2), RED);
    EXPECT_EQ(at(1, 38), BLACK);
}

class Caches : public RunningScene {
protected:
    void putPicture(const std::string& name) { ASSERT_TRUE(quarters().savePNG(root() + name)); }

    // Every sheet calls its only frame "shared.png", so that sheets collide, and the rectangle
    // tells whose frame was found. The plist names no picture; the picture beside it has the same
    // stem.
    void putSheet(const std::string& name, const std::string& rect) {
        putPicture(name + ".png");
        const ValueMap frames{{"shared.png", ValueMap{{"frame", rect}}}};
        ASSERT_TRUE(FileUtils::getInstance()->writeToFile({{"frames", frames}}, root() + name + ".plist"));
    }

    TextureCache* m_textures = TextureCache::getInstance();
    SpriteFrameCache* m_frames = SpriteFrameCache::getInstance();
};

TEST_F(Caches, SheetsComeAndGoWithoutTakingEachOthersFrames) {
    putSheet("a", "{{0,0},{4,2}}");
    putSheet("b", "{{1, 2}, {3, 4}}");
    for (const char* sheet : {"a.plist", "b.plist", "a.plist"}) {
        m_frames->addSpriteFramesWithFile(sheet);
    }
    const Handle<Sprite> sprite = Sprite::createWithSpriteFrameName("shared.png");
    EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
    m_frames->removeSpriteFramesFromFile("a.plist");
    // The second removal finds the sheet already gone and must not take the frame of the same name
    // that b still provides.
    m_frames->removeSpriteFramesFromFile("a.plist");
    EXPECT_EQ(m_frames->getSpriteFrameByName("shared.png")->getRect(), Rect(1, 2, 3, 4));

    m_frames->removeSpriteFramesFromFile("b.plist");
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("shared.png"));
    // The earlier lookups succeeded, so only the one after both sheets had gone is recorded as a
    // miss.
    EXPECT_EQ(m_misses, std::vector<std::string>{"shared.png"});
}

TEST_F(Caches, ALoadedSheetIsLookedForAgainWhenTheSearchFoldersChange) {
    putSheet("a", "{{0,0},{4,2}}");
    m_frames->addSpriteFramesWithFile("a.plist");
    ASSERT_TRUE(FileUtils::getInstance()->createDirectory(root() + "update"));
    putSheet("update/a", "{{1,2},{3,4}}");
    // From here the bare name "a.plist" leads to the copy in "update". Adding it again must
    // resolve the name afresh instead of stopping because a sheet of that name is loaded.
    FileUtils::getInstance()->addSearchPath("update", true);
    m_frames->addSpriteFramesWithFile("a.plist");
    EXPECT_TRUE(m_frames->isSpriteFramesWithFileLoaded("update/a.plist"));

    m_frames->removeSpriteFramesFromFile("a.plist");
    m_frames->addSpriteFramesWithFile("a.plist");
    EXPECT_TRUE(m_frames->isSpriteFramesWithFileLoaded("update/a.plist"));
}

TEST_F(Caches, AnAsyncLoadCallsBackOnceForEachRequestInOrder) {
    putPicture("cached.png");
    putPicture("fresh.png");
    m_textures->addImage("cached.png");
    std::vector<Texture*> answers;
    for (const char* file : {"fresh.png", "cached.png", "absent.png", "fresh.png"}) {
        m_textures->addImageAsync(file, [&](Texture* texture) { answers.push_back(texture); });
    }
    ASSERT_TRUE(sys::Work::waitUntilIdle(std::chrono::seconds(30)));
    // The work is finished, but answers are handed out only while frames run, so none has arrived
    // yet.
    EXPECT_TRUE(answers.empty());
    step(3);
    Texture* fresh = m_textures->getTextureForKey("fresh.png");
    ASSERT_TRUE(fresh);
    // The file asked for twice answers twice with one and the same texture, the absent one answers
    // null, and the cached one keeps its turn instead of overtaking.
    EXPECT_EQ(answers, (std::vector<Texture*>{fresh, m_textures->getTextureForKey("cached.png"), nullptr, fresh}));
}

TEST_F(Caches, ABrokenPictureGivesNullAndALineNamingIt) {
    putPicture("whole.png");
    const std::string whole = *sys::Files::read(root() + "whole.png");
    std::string garbled = whole;
    // These bytes lie beyond the 33 bytes of signature and header chunk, so the size stays
    // readable while a checksum no longer fits. undecodablePng() repairs the checksum, and there
    // the sprite is still made.
    garbled.replace(45, 10, 10, '\xAA');
    for (const std::string& bytes :
         {whole.substr(0, whole.size() / 2), garbled, std::string(), std::string("\xFF\xD8\xFF\xD9")}) {
        put("broken.png", bytes);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Sprite::create("broken.png"));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*broken.png\n"));
    }
}

} // namespace
