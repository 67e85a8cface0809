/*
 * Registers the pictures of the story's captions and of the chests that open on a prize. A story
 * exhibit puts up the story layer, loads a sequence and taps on to the wanted entry; a prize
 * exhibit loads a chest's movie with a single item. Both wait for a text on the screen and then a
 * little longer, so that the picture does not hang on a guess at how long the animation before it
 * takes.
 */
#include "tutorial/story/Story.h"
#include "drive/Gallery.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tower/TowerData.h"
#include "tower/TowerLoot.h"

namespace drive {
namespace {

/// The story at the caption of one of its entries.
Exhibit story(const std::string& name, Story::Index index, int entry = 0) {
    Exhibit exhibit{"story/" + name, [index, entry](Session& game) {
                        // The story layer has to be in place before a sequence is loaded into it.
                        ZVApp::layerManager()->replaceWithLayer(ZVLayerType::Story);
                        ZVApp::layerManager()->loadStory(index, nullptr);
                        // Entries count from 0: entry 2 takes two taps and leaves the third
                        // caption standing, and entry 0 takes none.
                        for (int skipped = 0; skipped < entry; ++skipped)
                            game.tap("Tap to Continue");
                        game.until("Tap to Continue");
                        game.wait(0.5);
                    }};
    // It has no zone to return to, and no opponent.
    exhibit.playsOn = false;
    // The flag is set on a named exhibit, which is why this does not return a braced list as prize
    // does.
    return exhibit;
}

/// A chest's movie with a prize that a tower floor gives, shown by its caption.
Exhibit prize(const std::string& name, const std::string& movie, DailyBonusItemInfo item, const std::string& caption) {
    return {"story/" + name, [movie, item, caption](Session& game) {
                PrizeData prize;
                prize.items = {item};
                ZVApp::layerManager()->loadGacha(movie, TowerLoot::movieItems(prize), true);
                // The caption is the text on the screen, not the item's id: "Weapon31" is awaited
                // as "Heartwood Bow", and 280 coins as "280".
                game.until(caption);
                game.wait(1);
            }};
}

const Registered<Exhibit> exhibits[] = {
    story("intro", Story::Intro),
    story("theft", Story::Intro, 1),
    story("forest", Story::WorldIntroForest),
    story("clone", Story::PostBattleClone),
    story("titan", Story::PreBattleTitanTortoise, 1),
    story("sea", Story::WorldIntroSea),
    story("waldo", Story::PostBattleWaldo),
    story("seabane", Story::PreBattleSeaBane),
    story("fire", Story::WorldIntroFire),
    story("mirror", Story::PreBattleDoppleganger),
    story("doppelganger", Story::PreBattleDoppleganger, 1),
    story("hydra", Story::PreBattleHydra),
    story("chaos-door", Story::WorldIntroChaos),
    story("chaos", Story::WorldIntroChaos, 1),
    story("throne", Story::PreBattleChaosBoss),
    story("whisper", Story::PreBattleChaosBoss, 1),
    story("nightmare", Story::PreBattleChaosBoss, 2),
    story("ending", Story::PostBattleChaosBoss),
    story("thanks", Story::PostBattleChaosBoss, 1),
    story("titan-hill", Story::PreBattleTitanTortoise),
    prize("prize-normal", "GachaNormal", {DailyBonusItemType::SoftCurrency, "Coins", 280}, "280"),
    prize("prize-normal-rare", "GachaNormalRare", {DailyBonusItemType::Magic, "Miracle", 2}, "Miracle"),
    prize("prize-premium", "GachaPremium", {DailyBonusItemType::HardCurrency, "Gems", 25}, "25"),
    prize("prize", "GachaPremiumRare", {DailyBonusItemType::Weapon, "Weapon31", 1}, "Heartwood Bow"),
};

} // namespace
} // namespace drive
