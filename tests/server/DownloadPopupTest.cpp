/*
 * Drives the asset download popup in a session connected to a server that a test can stop. Each
 * test opens the popup for some bundle keys, then either lets the downloads run or hands reports
 * to the synchronizer itself. The popup's callback stores its answer in the fixture, and the tests
 * that close the popup collect it from there. Tests that make their own reports take away the
 * host's sync start before they open the popup, so that no running sync can mix in reports of its
 * own.
 */
#include "engine/ui/ControlButton.h"
#include "java/Bridge.h"
#include "server/assets/AssetDLPopup.h"
#include "server/assets/ZVAssetManager.h"
#include "server/assets/ZVAssetSynchronizer.h"
#include "shell/LayerManager.h"
#include "system/Files.h"
#include "system/Work.h"
#include "tests/server/ConnectedGame.h"

class DownloadPopup : public ConnectedGame {
protected:
    void SetUp() override { m_game.boot(); }

    void open(std::vector<std::string> keys, bool required = false) {
        // The keys go to the asset manager first, because the call that shows the popup carries
        // only its type and the callback.
        assets().setDownloadInfo(std::move(keys), "", "", required);
        ZVApp::layerManager()->showPopupNotification(Popup::Type::AssetDownload,
                                                     [this](int result) { m_results.push_back(result); });
        m_game.until("m_loadingContainer");
        m_game.wait(0.3);
    }

    // Waits for the callback and then for the popup to leave the screen, so that a test can open
    // the popup again at once. A callback that fires twice before the popup has gone fails the
    // size check.
    int result() {
        m_game.until([this] { return !m_results.empty(); }, "the popup's result");
        m_game.untilGone("m_loadingContainer");
        EXPECT_EQ(m_results.size(), 1u);
        // Emptying the list makes the next call wait for a new answer instead of returning this
        // one again.
        return std::exchange(m_results, {}).front();
    }

    /// Leaves the reports to the test.
    static ZVAssetSynchronizer& withoutService() {
        // Must run before open(): with the method gone, the popup's request to start syncing
        // reaches no service.
        java::remove(java::Side::Host, desktop::ACTIVITY, "startSync");
        return *ZVAssetSynchronizer::getInstance();
    }

    static ZVAssetManager& assets() { return *ZVApp::getAssetManager(); }
    // The fill shows progress by the width of its texture rectangle: 19 at 6% and 195 at 62% in
    // the test of a required download.
    engine::Rect bar() { return static_cast<engine::Sprite*>(m_game.find("m_loadingFill"))->getTextureRect(); }
    /// Just inside the main button's left end, clear of its title.
    engine::Color3B mainButtonFace() {
        const engine::Node* button = m_game.find("m_button");
        const engine::Vec2 point = button->convertToWorldSpace({12, button->getContentSize().height / 2});
        const engine::Image picture = m_game.picture();
        // World y counts up from the bottom and picture rows count down from the top. In a picture
        // 720 high, y = 100 is row 619.
        const auto row = static_cast<std::size_t>(picture.getHeight() - 1 - static_cast<int>(point.y));
        // Whole rows come before the point, then the pixels to its left, all times the bytes in a
        // pixel. The next three bytes are red, green and blue.
        const std::size_t at =
            (row * picture.getWidth() + static_cast<std::size_t>(point.x)) * engine::Image::BYTES_PER_PIXEL;
        return {picture.getPixels()[at], picture.getPixels()[at + 1], picture.getPixels()[at + 2]};
    }

    std::vector<int> m_results;
};

TEST_F(DownloadPopup, InstallsBundlesAfterACancelAndAnOutage) {
    open({"chaos", "fire"});
    m_game.until("Downloading...");
    EXPECT_TRUE(m_game.sees("FIRE ZONE"));
    m_game.back();
    EXPECT_EQ(result(), AssetDLPopup::NOT_INSTALLED);
    // A cancel must not mark a bundle as installed, or the second download would have nothing to
    // fetch.
    EXPECT_TRUE(assets().requiresUpdateForKey("chaos"));

    open({"fire", "chaos"});
    m_game.until("Downloading...");
    const engine::Color3B cancel = mainButtonFace();
    EXPECT_GT(cancel.r, cancel.g + 80) << "CANCEL leaves: red";
    // Between two batches of files: an outage that cuts a request short says instead that the download was
    // interrupted.
    ASSERT_TRUE(sys::Work::waitUntilIdle(std::chrono::seconds(30)));
    m_server.reset();
    m_game.until("The server cannot be reached");
    const engine::Color3B retry = mainButtonFace();
    EXPECT_GT(retry.g, retry.b + 60) << "RETRY goes on: gold";
    // The session got its URL when it was built, so the new server has to come up on the port that
    // the first one had.
    restartServer();
    m_game.tap("RETRY");
    m_game.tap("CLOSE");

    EXPECT_EQ(result(), AssetDLPopup::INSTALLED);
    EXPECT_EQ(sys::Files::read(m_game.dataFolder() + "dlc/maps/zone 39.tmx"), "map 39");
    EXPECT_FALSE(assets().requiresUpdateForKey("fire"));
    EXPECT_FALSE(assets().requiresUpdateForKey("chaos"));
}

TEST_F(DownloadPopup, AnOfflinePlayerCanLeaveAfterAFailedRetry) {
    m_server.reset();
    open({"fire"});
    m_game.tap("RETRY");
    m_game.wait(0.5);
    // The cast gives null for a node that is not a ControlButton, and the assertion then ends the
    // test before the pointer is used.
    const auto* giveUp = dynamic_cast<const engine::ControlButton*>(m_game.find("m_cancelDontRetryButton"));
    ASSERT_TRUE(giveUp);
    EXPECT_EQ(giveUp->getTitleColorForState(), engine::Color3B::WHITE) << "a light title on the red face";
    m_game.tap("m_cancelDontRetryButton");
    EXPECT_EQ(result(), AssetDLPopup::NOT_INSTALLED);
}

TEST_F(DownloadPopup, ARetryBeforeTheFailedSyncHasEndedLeavesTheButtonsWorking) {
    ZVAssetSynchronizer& sync = withoutService();
    open({"fire"});
    // 3 << 20 is 3,145,728 bytes, which the popup has to word as 3.0 MB. No closing state follows
    // the error, so both taps on RETRY come while the sync has not ended.
    sync.onError(ZVAsset::ErrorCode::DiskSpace, 3 << 20);
    m_game.until("Free 3.0 MB and try again.");
    m_game.tap("RETRY");
    m_game.tap("RETRY");
    m_game.tap("m_cancelDontRetryButton");
    EXPECT_EQ(result(), AssetDLPopup::NOT_INSTALLED);
}

TEST_F(DownloadPopup, ARequiredDownloadShowsItsProgressAndNoWayOut) {
    ZVAssetSynchronizer& sync = withoutService();
    open({"tower"}, true);
    m_game.until("CHAOS ZONE");

    // One byte short of a megabyte: 1,048,575 / 1024 is 1023.999, which still reads in KB and
    // rounds to 1024.00.
    sync.onInitialization(1'048'575, 3, 12);
    EXPECT_TRUE(m_game.sees("0.00KB / 1024.00KB") && m_game.sees("0 / 3") && m_game.sees("6%"));
    EXPECT_EQ(bar(), engine::Rect(606, 183, 19, 46));

    sync.onStateChanged(ZVAsset::State::Downloading);
    // Half of the bytes and a third of the files give 62%, so the percentage is neither of the two
    // ratios alone.
    sync.onProgress(1 << 20, 2 << 20, 1, 3);
    EXPECT_TRUE(m_game.sees("1.00MB / 2.00MB") && m_game.sees("1 / 3") && m_game.sees("62%"));
    EXPECT_EQ(bar().size.width, 195);
    EXPECT_FALSE(m_game.sees("m_button"));

    // A state that arrives after the error must not take RETRY away again. As the download is
    // required, the button for giving up stays hidden even now.
    sync.onError(ZVAsset::ErrorCode::Validation, 0);
    sync.onStateChanged(ZVAsset::State::Downloading);
    EXPECT_TRUE(m_game.sees("RETRY"));
    EXPECT_FALSE(m_game.sees("m_cancelDontRetryButton"));
}

TEST_F(DownloadPopup, ALoneButtonStandsMidwayBetweenWhatIsLowestAboveItAndThePanelsFoot) {
    ZVAssetSynchronizer& sync = withoutService();
    open({"fire"});
    sync.onInitialization(1 << 20, 3, 12);
    const auto box = [this](const std::string& name) {
        const engine::Node* node = m_game.find(name);
        // Boxes are compared in world space, since the nodes may have different parents.
        return node->getNodeToWorldTransform().apply(engine::Rect(engine::Vec2::ZERO, node->getContentSize()));
    };
    const auto expectMidway = [&](const std::string& state, const std::string& lowestAbove) {
        const engine::Rect button = box("m_button");
        // With the lowest item ending at 200, a button from 120 to 160 and the panel's foot at 80,
        // both gaps are 40. They may differ by up to 4.
        const float above = box(lowestAbove).getMinY() - button.getMaxY();
        const float below = button.getMinY() - box("m_background").getMinY();
        EXPECT_NEAR(above, below, 4) << state;
    };
    sync.onStateChanged(ZVAsset::State::Downloading);
    expectMidway("CANCEL while downloading", "m_fileProgressLabel");
    // The check of the files takes the figures away, and they do not come back.
    sync.onStateChanged(ZVAsset::State::Validating);
    sync.onStateChanged(ZVAsset::State::Complete);
    m_game.until("Ready to explore!");
    ASSERT_FALSE(m_game.sees("m_fileProgressLabel"));
    expectMidway("CLOSE when done", "m_loadingContainer");
}
