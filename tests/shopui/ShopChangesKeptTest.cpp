#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "drive/Loadout.h"
#include "shopui/sidebar/ShopSidebarItemNode.h"
#include "shopui/sidebar/ShopSidebarNode.h"
#include "shopui/sidebar/ShopSidebarScrollContent.h"
#include "system/Files.h"
#include "tests/shop/Shopper.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using drive::Session;
using Sequence = ZVTutorial::Sequence;

PlayerItemInventory& items() {
    return *player().getItemInventory();
}

/// How a player leaves the game, each as the desktop host ends it: the loop stops and the game goes to the background,
/// with nothing after that.
enum class Way { WindowClose, Terminate, ExitButton };

void leave(Session& game, Way way) {
    switch (way) {
    case Way::WindowClose:
        game.host().closeWindow();
        break;
    case Way::Terminate: // A signal reaches the loop as the desktop's quit.
        game.host().quit();
        break;
    case Way::ExitButton:
        game.back();
        game.until("Would you like to exit?");
        game.tap("Exit");
        break;
    }
    ASSERT_TRUE(game.host().hasQuit());
    game.host().enterBackground();
}

/// The purse and the equipment.
std::string belongings() {
    std::ostringstream text;
    text << player().getActualSoftCurrency() << " coins, " << player().getActualHardCurrency() << " gems, "
         << items().getEquippedWeapon() << ", " << items().getEquippedShield() << ", " << items().getEquippedBag();
    return text.str();
}

void waitForTheMap(Session& game) {
    game.until([] { return ZVApp::layerManager()->isTopLayer(ZVLayerType::WorldMap); }, "the world map");
    game.untilScreenSettles();
}

/// The shop as a player finds it between the first shop lesson and the magic lesson: gems bought with real money and
/// the next bag with coins, each of which saves at once, then coins bought with gems, which comes last so that nothing
/// after it saves it by the way.
void goShopping(Session& game, const Shopper& shopper) {
    game.tap("m_shopButton");
    game.tap("addHcBtn");
    shopper.tapPack(shop().getHcList().front());
    shopper.payInStore();
    shopper.untilPopup(Popup::Type::None);
    game.tap("bagBtn");
    game.wait(1);
    const std::string bag = items().getEquippedBag();
    game.tap("buyBtn");
    game.until([&bag] { return items().getEquippedBag() != bag; }, "the next bag");
    game.wait(1);
    game.back();
    game.wait(1);

    const int coins = player().getActualSoftCurrency();
    game.tap("addScBtn");
    shopper.tapPack(shop().getScList().front());
    shopper.untilPopup(Popup::Type::None);
    ASSERT_GT(player().getActualSoftCurrency(), coins);
    game.tap("closeBtn");
    waitForTheMap(game);
}

/// The status book's swap, to the first weapon on its list.
void swapWeapon(Session& game) {
    const std::string before = items().getEquippedWeapon();
    drive::openStatusBook(game);
    game.tap("m_weaponSwapButton");
    game.until("EQUIPPED");
    game.wait(1);
    game.tap(game.find<ShopSidebarScrollContent>()->getItemNodes().front());
    game.tap("buyBtn");
    ASSERT_NE(items().getEquippedWeapon(), before);
    game.tap("closeBtn");
    waitForTheMap(game);
}

class ShopChanges : public testing::TestWithParam<Way> {};

// A player still has lessons ahead long after the shop's own: the magic lesson comes in a later zone.
TEST_P(ShopChanges, MadeBetweenLessonsOutlastLeavingTheGame) {
    const TemporaryFolder folder;
    const drive::SessionOptions options{.profile = drive::Profile::Early, .dataFolder = folder.path()};
    const std::string record = std::filesystem::path(folder.path()) / "belongings.txt";
    playOnce(options, [&record](Session& game) {
        const Shopper shopper(game);
        while (player().getCurrentTutorialSequence() != Sequence::MagicPreBattle)
            player().debug__PrevTutorialSequence();
        setPurse(50'000, 2'000);
        player().saveDataLocal();
        const std::string start = belongings();

        goShopping(game, shopper);
        swapWeapon(game);
        ASSERT_NE(belongings(), start);
        std::ofstream(record) << belongings();
        // Long enough for anything that saves later to have done so.
        game.wait(5);
        leave(game, GetParam());
    });
    playOnce(options, [&record](Session&) {
        EXPECT_EQ(belongings(), sys::Files::read(record));
        EXPECT_EQ(player().getCurrentTutorialSequence(), Sequence::MagicPreBattle);
    });
}

INSTANTIATE_TEST_SUITE_P(Leaving, ShopChanges, testing::Values(Way::WindowClose, Way::Terminate, Way::ExitButton),
                         [](const auto& test) {
                             switch (test.param) {
                             case Way::WindowClose:
                                 return "ByClosingTheWindow";
                             case Way::Terminate:
                                 return "ByATerminateSignal";
                             default:
                                 return "ByTheExitButton";
                             }
                         });

} // namespace
