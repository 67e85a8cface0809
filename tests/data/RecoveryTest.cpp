/*
 * Plays complete games on one data folder, damages the files between two starts, and checks that
 * the next start brings the player back and says so. The fixture prepares a server copy, a save
 * and an earlier save. `playOnce` runs each game, and `expectBackWhereTheyWere` does the checking
 * after each accident. Where accidents are tried in a row, the folder is copied first and put back
 * after each one, so that none inherits the traces of another.
 */
#include "data/PlayerData.h"
#include "drive/Session.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "system/Files.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

// Whole games on a zone-20 player whose files meet the accidents that befall files, each followed by a new start.

namespace {

namespace fs = std::filesystem;
using drive::Profile;
using drive::Session;

constexpr int REACHED_ZONE = 20;

/// Puts away the popups that greet a returning player.
void untilGreeted(Session& game) {
    game.untilScreenSettles();
    // The popups may come up a little after the screen has settled, so the loop below would find
    // nothing to close if it ran at once.
    game.wait(2);
    while (ZVApp::layerManager()->isShowingPopup())
        ZVApp::layerManager()->terminatePopupNotification();
}

/// A notice waits under the popups that greet a returning player; they are put away as a player would.
void untilToldPastOtherPopups(Session& game, const std::string& notice) {
    game.until(
        [&game, &notice] {
            LayerManager* layers = ZVApp::layerManager();
            // The notice is itself a `GeneralError` popup. Closing that kind along with the
            // greetings would remove the very text being waited for.
            if (layers->isShowingPopup() && !layers->isPopupCurrentlyShown(Popup::Type::GeneralError))
                layers->terminatePopupNotification();
            return game.sees(notice);
        },
        notice);
}

/// A zone-20 player whose progress the server holds too, saved a few times since.
class Recovery : public testing::Test {
protected:
    // The upload gets a second to arrive, and the local save that follows leaves an earlier
    // generation beside the newest. The later tests need all three copies.
    Recovery() {
        playOnce(options(Profile::Middle), [](Session& game) {
            ASSERT_TRUE(ZVApp::playerData()->saveDataLocalAndRemoteAsync());
            game.wait(1);
            ASSERT_TRUE(ZVApp::playerData()->saveDataLocal());
        });
    }

    // Without a profile the game starts from whatever the folder holds, which is what every start
    // after the first one needs.
    drive::SessionOptions options(Profile profile = Profile::None) const {
        return {.profile = profile, .dataFolder = m_folder.path()};
    }

    /// The account's folder: the one that holds a save.
    std::string accountFolder() const {
        for (const auto& entry : fs::directory_iterator(m_folder.path())) {
            if (fs::exists(entry.path() / "player_data.sav"))
                return entry.path().string() + "/";
        }
        ADD_FAILURE() << "no save in " << m_folder.path();
        return {};
    }

    std::string save() const { return accountFolder() + "player_data.sav"; }
    std::string index() const { return m_folder.path() + "account.zvk"; }

    /// Starts again and expects the player on the world map of the zone they had reached, told what the notice says.
    void expectBackWhereTheyWere(const std::string& notice) {
        playOnce(options(), [&notice](Session& game) {
            if (!notice.empty())
                untilToldPastOtherPopups(game, notice);
            EXPECT_TRUE(ZVApp::layerManager()->isTopLayer(ZVLayerType::WorldMap));
            EXPECT_EQ(ZVApp::playerData()->getMaxZone(), REACHED_ZONE);
        });
    }

    /// Puts the files back as they were before the accident.
    void keepACopy() { fs::copy(m_folder.path(), m_copy.path(), fs::copy_options::recursive); }
    void putTheCopyBack() {
        // The folder is emptied first because copying alone would leave behind files that the
        // recovery added.
        fs::remove_all(m_folder.path());
        fs::copy(m_copy.path(), m_folder.path(), fs::copy_options::recursive);
    }

    TemporaryFolder m_folder;
    TemporaryFolder m_copy;
};

// Only the beginning of the sentence, since what follows names a time that differs from run to
// run.
constexpr const char* FROM_THE_EARLIER_COPY = "Your progress was restored from the earlier copy of";
constexpr const char* FROM_THE_SERVER = "Your progress was restored from the server copy of";

TEST_F(Recovery, ADamagedOrLostSaveComesBackFromTheEarlierCopyOrTheServer) {
    const std::string good = sys::Files::read(save()).value();
    std::string flipped = good;
    // Changes a single bit and keeps the length, so neither the size nor a glance at the start of
    // the file gives the damage away.
    flipped[good.size() / 2] ^= 1;
    // Worked out now because `save()` looks for the save file, which some of the accidents remove
    // before they touch this one.
    const std::string previous = save() + ".previous";
    // As long as the earlier copy is whole it is the one to be used. Only the last two accidents
    // spoil it too, and only then may the server's copy be taken.
    const std::pair<std::function<void()>, const char*> accidents[] = {
        {[&] { ASSERT_TRUE(sys::Files::write(save(), flipped)); }, FROM_THE_EARLIER_COPY},
        {[&] { ASSERT_TRUE(sys::Files::write(save(), good.substr(0, 100))); }, FROM_THE_EARLIER_COPY},
        {[&] { ASSERT_TRUE(sys::Files::write(save(), "")); }, FROM_THE_EARLIER_COPY},
        {[&] { ASSERT_TRUE(sys::Files::write(save(), std::string(good.size(), '%'))); }, FROM_THE_EARLIER_COPY},
        {[&] { fs::remove(save()); }, FROM_THE_EARLIER_COPY},
        {[&] { fs::remove(save()), fs::remove(previous); }, FROM_THE_SERVER},
        {[&] { EXPECT_TRUE(sys::Files::write(save(), flipped) && fs::remove(previous)); }, FROM_THE_SERVER},
    };
    const std::string folder = accountFolder();
    keepACopy();
    // The notice is checked as well as the zone: both copies hold the same zone, so the zone alone
    // wouldn't tell which one was loaded.
    for (const auto& [accident, notice] : accidents) {
        accident();
        expectBackWhereTheyWere(notice);
        putTheCopyBack();
    }
    EXPECT_EQ(accountFolder(), folder);
}

TEST_F(Recovery, AnotherAccountsSaveIsNotTakenForThisOnes) {
    const TemporaryFolder other;
    // An empty game is enough here, as starting with a profile leaves a save in the folder.
    playOnce({.profile = Profile::Early, .dataFolder = other.path()}, [](Session&) {});
    std::string otherSave;
    for (const auto& entry : fs::directory_iterator(other.path())) {
        if (fs::exists(entry.path() / "player_data.sav"))
            otherSave = (entry.path() / "player_data.sav").string();
    }
    // This file is undamaged and readable, so only the account it belongs to can show that it is
    // the wrong one. Loading it would put the player at another player's progress.
    fs::copy_file(otherSave, save(), fs::copy_options::overwrite_existing);
    expectBackWhereTheyWere(FROM_THE_EARLIER_COPY);
}

TEST_F(Recovery, ALostOrDamagedAccountIndexLeadsBackToTheAccount) {
    const std::string good = sys::Files::read(index()).value();
    std::string changed = good;
    changed[good.size() / 2] ^= 1;
    // The index is lost, cut in half or changed by one bit. The account's folder is untouched each
    // time, so the way back has to be found from it.
    const std::function<void()> accidents[] = {
        [&] { fs::remove(index()); },
        [&] { ASSERT_TRUE(sys::Files::write(index(), good.substr(0, good.size() / 2))); },
        [&] { ASSERT_TRUE(sys::Files::write(index(), changed)); },
    };
    keepACopy();
    for (const auto& accident : accidents) {
        accident();
        expectBackWhereTheyWere("");
        putTheCopyBack();
    }
}

TEST_F(Recovery, ASaveThatCannotBeWrittenIsToldAndTheProgressIsKeptOnceItCanBe) {
    const std::string witness = m_folder.path() + "coins that were saved";
    for (const auto& [error, notice] : {std::pair{ENOSPC, "Your progress can't be saved: the disk is full."},
                                        {EACCES, "Your progress can't be saved: the folder it is kept in can't be "
                                                 "written to."}}) {
        playOnce(options(), [error, notice, &witness](Session& game) {
            // Greetings are cleared first so that the tap below lands on the notice and not on one
            // of them.
            untilGreeted(game);
            // Only paths ending in ".sav" fail, so the rest of the game goes on writing as usual.
            sys::Files::setFault([](sys::Files::Step, const std::string& path) { return path.ends_with(".sav"); },
                                 error);
            PlayerData* player = ZVApp::playerData();
            player->addSoftCurrency(1000);
            EXPECT_FALSE(player->saveDataLocal());
            game.until(notice);
            game.tap("button");
            game.untilGone(notice);
            player->addSoftCurrency(1000);
            EXPECT_FALSE(player->saveDataLocal());
            // Gives a second notice time to appear; looking at once would prove nothing.
            game.wait(2);
            EXPECT_FALSE(game.sees(notice)) << "told once";

            sys::Files::setFault({});
            EXPECT_TRUE(player->saveDataLocal());
            // Written after the fault is lifted, and overwritten in each round, so it holds the
            // coins of the last good save.
            EXPECT_TRUE(sys::Files::write(witness, std::to_string(player->getActualSoftCurrency())));
        });
    }
    playOnce(options(), [&witness](Session&) {
        // `read` gives an optional, so a missing witness makes the comparison fail and can't pass
        // as an empty text.
        EXPECT_EQ(std::to_string(ZVApp::playerData()->getActualSoftCurrency()), sys::Files::read(witness));
    });
}

} // namespace
