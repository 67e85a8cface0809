/*
 * Checks what happens when a screen change needs content that is not there or not loaded yet. The
 * bundle tests replace the lookup so that the only zone needs a chosen bundle, request a screen,
 * and answer the download popup by calling its callback directly. The tileset tests push the zone
 * map and look at the texture cache once the pictures have had time to load. Both groups check the
 * layer manager's state, and most of them also that the screen takes taps again.
 */
#include "ShellFixture.h"
#include "data/PlayerData.h"
#include "data/content/ZVLookup.h"
#include "engine/Engine.h"
#include "shell/util/Utils.h"
#include "system/Files.h"

using namespace engine;
using Screen = ZVLayerType;

class BundleCheck : public ShellFixture {
protected:
    BundleCheck() : ShellFixture({.profile = drive::Profile::Early}) {}

    /// Puts the whole world into that bundle.
    static void requireBundle(const std::string& key) {
        *ZVApp::getLookup() = ZVLookup(ValueMap{{"Maps", ValueMap{{"zone_order", ValueVector{"forest"}},
                                                                  {"zone_bounds_min", ValueVector{0}},
                                                                  {"zone_bounds", ValueVector{99}},
                                                                  {"zone_bundles", ValueMap{{"forest", key}}}}}});
    }

    // Stands in for the player and the download: 1 lets the change go on, 0 cancels it. A failed
    // assertion here leaves only this helper, and the test that called it runs on.
    void closeDownload(int result) {
        game.wait(1);
        ASSERT_EQ(layers().currentPopupType(), Popup::Type::AssetDownload);
        popup[Popup::Type::AssetDownload]->doCallback(result);
        game.wait(2);
    }
};

TEST_F(BundleCheck, TheChangeWaitsForTheDownload) {
    requireBundle("absent");
    layers().stackLayer(Screen::Shop);
    EXPECT_EQ(layers().getTopLayerType(), Screen::Work);
    // Changed before the popup closes, so that the zone no longer needs the absent bundle when the
    // waiting change goes on.
    requireBundle("APP");
    closeDownload(1);
    EXPECT_EQ(layers().getTopLayerType(), Screen::Shop);
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(BundleCheck, ACancelledDownloadLeavesNothingQueuedAndTheScreenInCharge) {
    requireBundle("absent");
    layers().stackLayer(Screen::Shop);
    closeDownload(0);
    // A change left in the queue could still open the shop later, although the player had
    // cancelled.
    EXPECT_EQ(layers().getQueuedLayerType(), Screen::None);
    EXPECT_TRUE(layers().validate(screen[Screen::Work]));
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(BundleCheck, ADownloadBehindAnotherPushIsNotHiddenByTheLoadingLayer) {
    requireBundle("absent");
    layers().pushLayer(Screen::Title);
    // Pushed with no step in between, so the download is asked for while the change to the title
    // is still under way.
    layers().pushLayer(Screen::Shop);
    closeDownload(0);
    EXPECT_EQ(screen[Screen::Title]->starts, 1);
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(BundleCheck, TheDownloadIsOfferedAfterAForcedSignIn) {
    layers().switchToAccountLogin();
    // The sign-in screen has to settle before the lookup changes, so that only the push of the
    // world map meets the absent bundle.
    game.untilScreenSettles();
    requireBundle("absent");
    layers().pushLayer(Screen::WorldMap);
    EXPECT_EQ(layers().currentPopupType(), Popup::Type::AssetDownload);
}

using TilesetCheck = ShellFixture;

TEST_F(TilesetCheck, TheZoneOpensWhenItsPicturesAreInEvenIfOneIsBroken) {
    const std::string folder = FileUtils::getInstance()->getWritablePath() + "dlc/maps/zones/";
    const std::string map = Utils::stringWithFormat("zone%d.tmx", ZVApp::playerData()->getCurrentZone());
    ASSERT_TRUE(sys::Files::createFolders(folder));
    ASSERT_TRUE(Image(1, 1, {0, 0, 0, 255}, false).savePNG(folder + "good.png"));
    // The name promises a picture but the content is plain text, so the file is found and then
    // fails to decode.
    ASSERT_TRUE(sys::Files::write(folder + "broken.png", "no picture"));
    // Each tileset holds one tile, and each layer uses one of them: tile 1 from the good picture
    // and tile 2 from the broken one. Both pictures are thus really needed.
    ASSERT_TRUE(sys::Files::write(folder + map,
                                  R"(<map orientation="orthogonal" width="1" height="1" tilewidth="1" tileheight="1">
        <tileset firstgid="1" tilewidth="1" tileheight="1"><image source="good.png"/></tileset>
        <tileset firstgid="2" tilewidth="1" tileheight="1"><image source="broken.png"/></tileset>
        <layer width="1" height="1"><data encoding="csv">1</data></layer>
        <layer width="1" height="1"><data encoding="csv">2</data></layer></map>)"));

    layers().pushLayer(Screen::ZoneMap);
    // The push does not switch at once: the old screen stays on top while the pictures load.
    EXPECT_EQ(layers().getTopLayerType(), Screen::Work);
    game.wait(2);
    EXPECT_EQ(layers().getTopLayerType(), Screen::ZoneMap);
    // The cache key is the path without the download folder in front.
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey("maps/zones/good.png"), nullptr);
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(TilesetCheck, ANewZoneReleasesUnusedPicturesButNotTheWorldMaps) {
    constexpr const char* EARLIER_ZONE = "maps/zones/zone3_background.png";
    constexpr const char* HELD = "maps/zones/zone4_background.png";
    constexpr const char* WORLD = "maps/world/environment_3_background.png";
    TextureCache* textures = TextureCache::getInstance();
    // The handles returned here are not kept, so afterwards nothing in this test holds these two
    // pictures.
    ASSERT_TRUE(textures->addImage(EARLIER_ZONE) && textures->addImage(WORLD));
    // This handle keeps the picture in use, so the release must spare it although it belongs to
    // another zone.
    const Handle<Texture> held = textures->addImage(HELD);
    game.step();

    ZVApp::playerData()->setCurrentZone(5);
    layers().pushLayer(Screen::ZoneMap);
    game.wait(2);
    EXPECT_EQ(layers().getTopLayerType(), Screen::ZoneMap);
    EXPECT_EQ(textures->getTextureForKey(EARLIER_ZONE), nullptr);
    EXPECT_EQ(textures->getTextureForKey(HELD), held.get());
    // Nothing here holds the world map's picture either; it has to survive because of what it is.
    EXPECT_NE(textures->getTextureForKey(WORLD), nullptr);
}
