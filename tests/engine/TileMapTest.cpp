/*
 * Parses a small tile map with three layers and an object group, first as plain data through
 * TileMapInfo and then as nodes through TileMap. The text is kept in one constant, which the last
 * test damages in one place at a time.
 */
#include "engine/tilemap/TileMap.h"
#include "tests/engine/WidgetStage.h"

using namespace engine;

namespace {

using TileMaps = WidgetStage;

const std::string MAP = R"(<map width="2" height="2" tilewidth="32" tileheight="32">
<tileset firstgid="1" tilewidth="32" tileheight="32"><image source="../white.png"/></tileset>
<layer name="background"><data encoding="csv">1,0,
2147483650,99</data></layer>
<layer name="hidden" visible="0"><data encoding="base64">AQAAAAAAAAACAACAYwAAAA==</data></layer>
<layer name="foreground"><data encoding="csv">1,1,1,1</data></layer>
<objectgroup name="spots"><object name="enemy_0" x="10" y="4" width="8" height="20">
<properties><property name="spotID" value="7"/></properties></object></objectgroup></map>)";

} // namespace

TEST_F(TileMaps, ParseToRawIdsInEitherEncoding) {
    put("maps/a.tmx", MAP);
    const auto map = TileMapInfo::load("maps/a.tmx");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->tilesets.at(0).sourceImage, root() + "white.png");
    // 2147483650 is 2^31 + 2, the horizontal flip flag with id 2. Parsing leaves the flag in, and
    // also keeps 99, although the 64 x 64 picture holds only four tiles.
    EXPECT_EQ(map->layers.at(0).tiles, (std::vector<std::uint32_t>{1, 0, TileFlags::flippedHorizontally | 2, 99}));
    EXPECT_EQ(map->layers.at(1).tiles, map->layers.at(0).tiles);
    EXPECT_FALSE(map->layers.at(1).visible);
}

TEST_F(TileMaps, GiveObjectsInNodeSpaceAndLayersThatOutliveThem) {
    const WeakHandle<TileMap> map = TileMap::create(put("maps/a.tmx", MAP));
    const ValueMap spot = map->getObjectGroup("spots")->getObject("enemy_0");
    // The file counts y downwards from the top of the map, nodes count upwards: 2 * 32 - 4 - 20 =
    // 40 is the lower edge of the object.
    EXPECT_EQ(Vec2(spot.getFloat("x"), spot.getFloat("y")), Vec2(10, 40));
    EXPECT_EQ(spot.getInt("spotID"), 7);
    for (TileLayer* layer : map->getLayers()) {
        layer->removeFromParent();
        show(layer);
    }
    play(0.1f);
    EXPECT_FALSE(map);
    // The map text has three layers, but the hidden one gets no node.
    EXPECT_EQ(m_scene->getChildrenCount(), 2u);
    EXPECT_EQ(m_scene->getChildByName("foreground")->getContentSize(), Size(64, 64));
}

TEST_F(TileMaps, RefuseDamagedFiles) {
    const std::pair<std::string, std::string> damages[] = {{"</map>", ""},
                                                           {"1,1,1,1", "1,1,1"},
                                                           {"1,0,", "1,x,"},
                                                           {"width=\"2\"", "width=\"-2\""},
                                                           {"\"1\" tilewidth=\"32\"", "\"1\" tilewidth=\"0\""}};
    for (const auto& [sound, damaged] : damages) {
        // Only the first occurrence is replaced, so "width" here is the map's own. A text that is
        // not in MAP makes replace() throw, so a case cannot pass with an undamaged map.
        EXPECT_FALSE(TileMap::create(put("bad.tmx", std::string(MAP).replace(MAP.find(sound), sound.size(), damaged))))
            << damaged;
    }
}
