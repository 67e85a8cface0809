#include "tutorial/story/Story.h"
#include "drive/Gallery.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

namespace drive {
namespace {

/// The story at the caption of one of its entries.
Exhibit story(const std::string& name, Story::Index index, int entry = 0) {
    Exhibit exhibit{"story/" + name, [index, entry](Session& game) {
                        ZVApp::layerManager()->replaceWithLayer(ZVLayerType::Story);
                        ZVApp::layerManager()->loadStory(index, nullptr);
                        for (int skipped = 0; skipped < entry; ++skipped)
                            game.tap("Tap to Continue");
                        game.until("Tap to Continue");
                        game.wait(0.5);
                    }};
    // It has no zone to return to, and no opponent.
    exhibit.playsOn = false;
    return exhibit;
}

void showPrize(Session& game) {
    ZVApp::layerManager()->loadGacha("GachaPremiumRare", {{"textures/story_hero.png", "Knights", 2500, 1}}, true);
    game.until("2,500");
    game.wait(1);
}

const Registered<Exhibit> exhibits[] = {
    story("intro", Story::Intro),
    story("theft", Story::Intro, 1),
    story("clone", Story::PostBattleClone),
    story("titan", Story::PreBattleTitanTortoise, 1),
    story("sea", Story::WorldIntroSea),
    story("seabane", Story::PreBattleSeaBane),
    story("fire", Story::WorldIntroFire),
    story("hydra", Story::PreBattleHydra),
    story("chaos", Story::WorldIntroChaos, 1),
    story("nightmare", Story::PreBattleChaosBoss, 2),
    story("ending", Story::PostBattleChaosBoss),
    Exhibit{"story/prize", showPrize},
};

} // namespace
} // namespace drive
