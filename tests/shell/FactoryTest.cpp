/*
 * Boots the whole game and opens its screens, popups and alerts by type, checking that each brings
 * up the right class; the later tests look at the titles and text of the error popup and the
 * general alerts. One session serves a whole test, and a popup is found by searching the
 * notification layer, so whatever a round opens has to be closed before the next begins.
 * Measurements are taken from the real layout, once it has come to rest where movement would
 * matter.
 */
#include "data/PlayerData.h"
#include "drive/Arena.h"
#include "drive/Gallery.h"
#include "drive/TowerVisit.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "liveops/TriggeredPopupManager.h"
#include "map/session/ZoneSessionData.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/popups/GeneralErrorPopup.h"
#include "shell/popups/NotificationLayer.h"
#include "shell/popups/PopupBase.h"
#include "shell/scenes/ZVLoaderLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The attribute is handed to the popup as it opens and stays empty for those that need none.
struct PopupCase {
    int type;
    std::string className;
    engine::Value attribute = {};
};

/// The real screens and popups. The session fails on any scene, member, frame or text that one of them lacks.
class Factories : public testing::Test {
protected:
    Factories() { game.boot(); }

    static LayerManager& layers() { return *ZVApp::layerManager(); }
    // typeid on the dereferenced node gives the class it was created as, not Node. A null node
    // yields a word that matches no class, so a popup that failed to open shows up as a plain
    // mismatch.
    static std::string classOf(const engine::Node* node) {
        return node ? ZVLoaderLibrary::classNameOf(typeid(*node)) : "nothing";
    }

    // Returns the first popup among the layer's children, skipping anything else there, or null.
    // If two were up at once it could name the wrong one, which is why the tests close each popup
    // first.
    static PopupBase* shownPopup() {
        for (engine::Node* child : layers().getNotificationLayer()->getChildren()) {
            if (auto* popup = dynamic_cast<PopupBase*>(child)) {
                return popup;
            }
        }
        return nullptr;
    }

    drive::Session game{{.profile = drive::Profile::Middle}};
};

} // namespace

TEST_F(Factories, EveryScreenTypeOpensItsClass) {
    using enum ZVLayerType;
    ZVApp::playerData()->setCurrentZone(4);
    drive::showScreen(game, ZoneMap);
    EXPECT_EQ(classOf(layers().peekTopLayer()), "ZoneMapLayer");
    drive::startBattle(game, {.monster = drive::contentIds("characters").front()});
    EXPECT_EQ(classOf(layers().peekTopLayer()), "BattleLayer");

    // The tower is the first screen in the list below, so it has to be ready before the loop
    // starts.
    drive::prepareTower(game, "forest");
    const std::pair<ZVLayerType, std::string> screens[] = {
        {Tower, "TowerLayer"}, {WorldMap, "WorldMapLayer"}, {Shop, "ShopLayer"},
        {Work, "WorkLayer"},   {Account, "AccountLayer"},   {ZVLayerType::Story, "StoryLayer"}};
    for (const auto& [type, className] : screens) {
        drive::showScreen(game, type);
        EXPECT_EQ(classOf(layers().peekTopLayer()), className);
    }
}

TEST_F(Factories, EveryPopupTypeOpensItsClass) {
    // Three popups close at once unless they have something to tell.
    PlayerData* player = ZVApp::playerData();
    player->getZoneSessionData()->rewardsQueue.push_back(
        {ZoneSession::RewardType::Magic, true, engine::Value("Berserk")});
    player->setSgIdJustUnblocked("gate_forest_0");
    ZVApp::getTriggeredPopupManager()->startTriggeredPopupSequence(TriggeredPopupManager::Placement::OnZoneMapResume);
    game.until([] { return layers().isPopupCurrentlyShown(Popup::Type::DailyBonus); }, "the daily bonus");
    // The flow ends before its popup is closed, so none is left running that could put another
    // popup in the way of the table.
    ZVApp::getTriggeredPopupManager()->terminateFlow();
    layers().terminatePopupNotification();

    // By number, since the server's configuration names popups so.
    const PopupCase cases[] = {
        {1, "RefillChipPopup"},
        {2, "CurrencyPopup"},
        {3, "CurrencyPopup"},
        {4, "InsufficientPopup"},
        {5, "InsufficientScPopup"},
        {6, "RefillEnergyPopup"},
        {7, "RefillEnergyFreePopup"},
        {8, "MagicUnlockedPopup"},
        {9, "ZoneRewardsPopup"},
        {10, "LootPopup"},
        {12, "SpecialMonsterPopup"},
        {13, "MessagesPopup"},
        {14, "BonusCardPopup"},
        {15, "RequestPopup"},
        {16, "RequestPopup"},
        {17, "RequestPopup"},
        {18, "SettingPopup"},
        {19, "SocialGatePopup"},
        {20, "DailyRequestPopup"},
        {21, "SocialGateUnblockPopup"},
        {22, "FBLoginPopup"},
        {23, "RatingPopup"},
        {24, "AssetDLPopup"},
        {25, "CongratulationsPopup"},
        {26, "LoginAlertPopup"},
        {27, "DailyBonusPopup"},
        {28, "VideoADsPopup", "GET_COINS"},
        {29, "PushEnable"},
        {30, "GCLinkDialog"},
        {31, "FBLinkDialog"},
        {32, "LinkDialog"},
        {33, "FBLoginIncentivePopup"},
        {34, "NewsPopup"},
        {35, "PlayHavenPopup"},
        {36, "FBInvitePopup"},
        {38, "InfiniteEnergyUpsellPopup"},
        {39, "LowHealthPopup"},
        {40, "GeneralErrorPopup", "Title|Message"},
        {41, "TowerPopup", "forest"},
        {42, "ItemInfoPopup"},
        {43, "MagicInfoPopup"},
        {44, "TowerLeaderboard"},
        {45, "TowerUpdatePopup", 3},
        {46, "TowerLockedPopup", "water,20"},
        {47, "GuestResumePopup"},
        {48, "SecureGuestAccountPopup"},
        {49, "GameModeHelpPopup", "SHIFT"},
        {50, "TowerTutorialPopup"},
        {51, "TowerLockPopup", "Tower"},
    };
    // The table has no rows for 11 and 37. Several numbers share a class, such as 15, 16 and 17,
    // so the class alone doesn't tell which type was opened.
    for (const PopupCase& row : cases) {
        // Adds the type number to failures reported from anywhere inside the round, where the
        // class name alone would be ambiguous.
        SCOPED_TRACE(row.type);
        layers().showPopupNotification(static_cast<Popup::Type>(row.type), {}, row.attribute);
        EXPECT_EQ(classOf(shownPopup()), row.className);
        // Gives the popup half a second to run, so that trouble after opening surfaces under its
        // own number.
        game.wait(0.5);
        // Repeated until none is left, because closing one popup may leave another showing, and
        // the next row needs an empty layer.
        while (layers().isShowingPopup()) {
            layers().terminatePopupNotification();
        }
    }
}

TEST_F(Factories, EveryAlertTypeOpensItsClass) {
    for (int type = 1; type <= 25; ++type) {
        // Types 21 to 24 are general alerts and the rest are transaction alerts, apart from 13,
        // which has a class of its own. So 22 expects GeneralAlertPopup and 2 expects
        // TransactionAlertPopup.
        const bool general = type >= 21 && type <= 24;
        const std::string others = general ? "GeneralAlertPopup" : "TransactionAlertPopup";
        drive::showAlert(game, static_cast<Popup::AlertType>(type));
        EXPECT_EQ(classOf(shownPopup()), type == 13 ? "InfiniteEnergyPuchasedPopup" : others) << type;
        layers().closeAlertProcessingPopup(false);
    }
}

TEST_F(Factories, TheErrorPopupTakesItsTextAloneOrWithARibbon) {
    // The bar separates the title from the message. The same text goes in bare and then inside a
    // map that also names a ribbon, and both must show the same two pieces.
    const engine::Value attributes[] = {
        "PROGRESS RESTORED|Your progress was restored.",
        engine::ValueMap{{GeneralErrorPopup::TEXT, "PROGRESS RESTORED|Your progress was restored."},
                         {GeneralErrorPopup::RIBBON, "ribbon_blue.png"}},
    };
    for (const engine::Value& attribute : attributes) {
        drive::showPopup(game, Popup::Type::GeneralError, attribute);
        EXPECT_TRUE(game.sees("PROGRESS RESTORED"));
        EXPECT_TRUE(game.sees("Your progress was restored."));
        game.tap("button");
        // Closing takes time, and the next round would otherwise find the old popup's text still
        // on the screen.
        game.until([] { return !ZVApp::layerManager()->isShowingPopup(); }, "the popup to close");
    }
}

TEST_F(Factories, TheErrorPopupsMessageStandsAsABlockInTheMiddleUnderItsTitle) {
    // Its lines keep to the left, so the ink of the message is what must stand in the middle.
    const char* messages[] = {"Short.", "The server did not answer. Please check your connection and try again."};
    for (const char* message : messages) {
        drive::showPopup(game, Popup::Type::GeneralError, std::string("CONNECTION PROBLEM|") + message);
        // Lets the popup come to rest, since both the label's corners and the picture are taken
        // from where it stands at that moment.
        game.wait(1);
        const engine::Node* body = game.find("bodyLabel");
        ASSERT_NE(body, nullptr);
        // The label's own corners are turned into world positions, so any scale or shift of its
        // parents is included.
        const engine::Vec2 low = body->convertToWorldSpace({0, 0});
        const engine::Vec2 high = body->convertToWorldSpace(engine::Vec2(body->getContentSize()));
        const engine::Image picture = game.picture();
        const auto pixels = picture.getPixels();
        // Inside the popup's frame, which the box of a short message may reach past.
        const int insideLeft = static_cast<int>(ZVApp::screenCenter().x) - 200;
        const int insideRight = static_cast<int>(ZVApp::screenCenter().x) + 200;
        // Both start beyond the opposite edge, so the first inked pixel sets both. If none is
        // found, right stays below left and the assertion stops the test before a meaningless
        // middle is compared.
        int left = picture.getWidth();
        int right = -1;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            // Rows are stored from the top and y rises from the bottom, so the row is counted back
            // from the last one.
            const int row = picture.getHeight() - 1 - y;
            for (int x = std::max(static_cast<int>(low.x), insideLeft);
                 x < std::min(static_cast<int>(high.x), insideRight); ++x) {
                const std::size_t at =
                    (static_cast<std::size_t>(row) * picture.getWidth() + x) * engine::Image::BYTES_PER_PIXEL;
                // The message's brown, not the ink of the frame and ribbon around it.
                if (pixels[at] + pixels[at + 1] + pixels[at + 2] < 300 && pixels[at] > pixels[at + 2] + 15) {
                    // A brown such as (90, 60, 30) gets here, with a sum of 180 and red 60 above
                    // blue. Black fails the second test because its red doesn't exceed its blue,
                    // and white fails the first with 765.
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        ASSERT_GT(right, left) << message;
        // The middle comes from the outermost ink on either side: ink from 150 to 490 gives 320.
        // Short and long messages must both land within 3 units of the centre.
        EXPECT_NEAR((left + right) / 2.0, ZVApp::screenCenter().x, 3) << message;
        game.tap("button");
        game.until([] { return !ZVApp::layerManager()->isShowingPopup(); }, "the popup to close");
    }
}

TEST_F(Factories, EveryGeneralAlertStandsUnderATitledRibbon) {
    using Popup::AlertType;
    const std::pair<AlertType, const char*> titles[] = {{AlertType::NotEnoughCoins, "NOT ENOUGH COINS"},
                                                        {AlertType::ZoneNotAvailable, "ZONE CLOSED"},
                                                        {AlertType::BagNotAvailable, "NOT RIGHT NOW"},
                                                        {AlertType::ShopLockedInTutorial, "SHOP LOCKED"}};
    for (const auto& [type, title] : titles) {
        drive::showAlert(game, type);
        EXPECT_TRUE(game.sees(title)) << title;
        // One title at a time: the header, or the ribbon's own label when there is no header.
        EXPECT_NE(game.sees("headerLabel"), game.sees("ribbonLabel")) << title;
        // The alert must be gone before the next round, or its labels could satisfy that round's
        // checks.
        layers().closeAlertProcessingPopup(false);
    }
}

// How tall a title's capitals stand on the screen, shrunk to fit as they are, in world units.
float capitalHeight(const engine::Node* node) {
    // A missing node, one that isn't a label, or a label without a font gives 0, which the
    // comparison in the test below can't mistake for a real title.
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (!label || !label->getFont()) {
        return 0;
    }
    // Measures how long one unit of the label's height is in the world, which takes in the scale
    // of the label and its parents.
    const float worldUnit = label->convertToWorldSpace({0, 1}).y - label->convertToWorldSpace({0, 0}).y;
    // N stands for the capitals. A glyph 40 high, fitted at 0.5 and drawn at a world scale of 1.5,
    // stands 40 * 0.5 * 1.5 = 30 high.
    return label->getFont()->getGlyph(U'N').size.height * label->getFitScale() * worldUnit;
}

TEST_F(Factories, TheErrorPopupsTitleIsWrittenAsBigAsTheAlertsTitles) {
    // A short title, which no ribbon shrinks.
    drive::showAlert(game, Popup::AlertType::BagNotAvailable);
    // Measured while the alert is still up, because the label is looked up on the screen.
    const float alertTitle = capitalHeight(game.find("NOT RIGHT NOW"));
    layers().closeAlertProcessingPopup(false);
    ASSERT_GT(alertTitle, 0);

    drive::showPopup(game, Popup::Type::GeneralError, std::string("NOT SAVED|Your progress can't be saved."));
    EXPECT_NEAR(capitalHeight(game.find("NOT SAVED")), alertTitle, 0.5);
}
