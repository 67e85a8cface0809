/*
 * Runs the game's asset manager and loader against a real local server and checks what ends up on
 * disk, in the key-value store and in the reported error codes. Bundles reach the game in two
 * ways: a sync fetches a bundle's files one by one into dlc/, and a download fetches one archive
 * and unpacks it. The helpers sync, download and load each wait for the end and turn the callbacks
 * into one outcome, which is empty on success. Tests provoke failures by stopping or replacing the
 * server, changing its content or injecting file faults.
 */
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "server/assets/ZVAssetLoader.h"
#include "server/assets/ZVAssetManager.h"
#include "shell/ZVApp.h"
#include "system/Files.h"
#include "tests/server/ConnectedGame.h"

#include <httplib.h>
#include <minizip/zip.h>

#include <thread>

namespace fs = std::filesystem;
using std::string;
using ZVAsset::ErrorCode;

class Assets : public ConnectedGame {
protected:
    using Outcome = std::optional<ErrorCode>;

    static ZVAssetManager& assets() { return *ZVApp::getAssetManager(); }
    static engine::KeyValueStore& store() { return *engine::KeyValueStore::getInstance(); }
    string data(const string& name) const { return m_game.dataFolder() + name; }

    // While one sync runs, a second is refused, whatever its keys. The error callback is set after
    // the start, so it counts on errors being reported only while the game is stepped below.
    Outcome sync(const std::vector<string>& keys) {
        Outcome outcome;
        EXPECT_TRUE(assets().synchronizeAssets(keys));
        EXPECT_FALSE(assets().synchronizeAssets({"other"}));
        assets().setSyncErrorCallback([&](ErrorCode code, unsigned long long) { outcome = code; });
        m_game.until([] { return !assets().isSynchronizingAssets(); }, "the end of the sync");
        return outcome;
    }

    // Both endings go to the same done: a failure passes its code, and success passes nullopt.
    Outcome download(const string& key) {
        return std::get<0>(await<Outcome>(
            [&](auto done) { assets().downloadBundle(key, done, nullptr, nullptr, [done] { done(std::nullopt); }); }));
    }

    // Goes straight to the loader, past the manager, so that a test can choose the address and the
    // target folder. The key is "fire" whatever the address holds.
    Outcome load(const string& url, const string& folder) {
        return std::get<0>(await<Outcome>([&](auto done) {
            ZVAssetLoader::create(url, "fire", "", "", folder, done, nullptr, [done] { done(std::nullopt); })->start();
        }));
    }

    void publishNewChaos() {
        m_content.write("bundles/chaos/textures/hydra.png", "a newer hydra");
        const string file = m_content.path("bundles/chaos/textures/hydra.png");
        // Two writes in quick succession could carry the same file time, so the new one is moved a
        // minute ahead to be clearly newer.
        fs::last_write_time(file, fs::last_write_time(file) + std::chrono::minutes(1));
        restartServer();
    }
};

TEST_F(Assets, ANewerBundleIsNoticedAtMostEveryTwoHours) {
    store().set("dlcSync", 1);
    EXPECT_TRUE(assets().requiresUpdateForKey("chaos"));
    // A sync without keys covers the bundles too: afterwards neither "chaos" nor "fire" needs an
    // update.
    EXPECT_EQ(sync({}), std::nullopt);
    EXPECT_FALSE(assets().requiresUpdateForKey("chaos"));

    publishNewChaos();
    // 7100 seconds is just short of two hours, so this check leaves the old answer in place. The
    // next 100 seconds make it exactly 7200, and the check goes through.
    m_game.skip(7100);
    assets().checkTimestamps(false);
    EXPECT_FALSE(assets().requiresUpdateForKey("chaos"));
    m_game.skip(100);
    assets().checkTimestamps(false);
    EXPECT_TRUE(assets().requiresUpdateForKey("chaos"));
    EXPECT_FALSE(assets().requiresUpdateForKey("fire"));

    EXPECT_EQ(sync({"chaos"}), std::nullopt);
    EXPECT_EQ(sys::Files::read(data("dlc/textures/hydra.png")), "a newer hydra");
}

TEST_F(Assets, OfflineTheStartGoesOnAndInstalledBundlesStayUsable) {
    sync({"chaos"});
    m_server.reset();
    // The wait ends only if done is called, so the check has to finish even with no server to
    // answer it.
    await<>([](auto done) { assets().checkTimestampsAsync(true, done); });
    EXPECT_FALSE(assets().requiresUpdateForKey("chaos"));
    EXPECT_TRUE(assets().requiresUpdateForKey("fire"));
}

TEST_F(Assets, VerificationForgetsOnlyTheBundleThatLostAFile) {
    sync({"fire", "chaos"});
    assets().verifyAllAssets(true);
    fs::remove(data("dlc/maps/zone 7.tmx"));
    // This comes too soon after the full verification above, so the missing file goes unnoticed.
    assets().verifyAllAssets(false);
    EXPECT_FALSE(assets().requiresUpdateForKey("fire"));

    // With this value stored, the same call does verify again, and finds the loss.
    store().set("dlcNextVerify", "99999999999");
    assets().verifyAllAssets(false);
    EXPECT_TRUE(assets().requiresUpdateForKey("fire"));
    EXPECT_FALSE(assets().requiresUpdateForKey("chaos"));
}

TEST_F(Assets, AFailedSyncNamesItsCauseAndInstallsNothing) {
    EXPECT_EQ(sync({"atlantis"}), ErrorCode::HttpStatus);
    // The code differs from that of an unknown bundle: this key fails validation and is not
    // reported as an HTTP error.
    EXPECT_EQ(sync({"../chaos"}), ErrorCode::Validation);

    // The listing has been made when the download begins, so this file no longer has its hash.
    assets().setSyncStateChangedCallback([&](ZVAsset::State state) {
        if (state == ZVAsset::State::Downloading) {
            m_content.write("bundles/fire/maps/zone 9.tmx", "tampered");
        }
    });
    EXPECT_EQ(sync({"fire"}), ErrorCode::Validation);
    EXPECT_FALSE(fs::exists(data("dlc/maps/zone 9.tmx")));

    // Each file step on a path with this ending fails, which the sync reports as a lack of disk
    // space.
    sys::Files::setFault([](sys::Files::Step, const string& path) { return path.ends_with("hydra.png"); });
    EXPECT_EQ(sync({"chaos"}), ErrorCode::DiskSpace);
    EXPECT_TRUE(assets().requiresUpdateForKey("fire"));
    EXPECT_TRUE(assets().requiresUpdateForKey("chaos"));
}

TEST_F(Assets, NoFileOfABundleShowsBeforeAllOfItHasArrived) {
    // Stays empty if no finished file is ever reported, and the comparison with false below then
    // fails too, so the test cannot pass without having looked.
    std::optional<bool> seenWhileDownloading;
    assets().setSyncProgressCallback([&](long long, long long, int doneFiles, int) {
        if (doneFiles > 0 && !seenWhileDownloading)
            seenWhileDownloading = fs::exists(data("dlc/maps"));
    });
    // The fault hits a single file, so others can arrive before the sync fails.
    sys::Files::setFault([](sys::Files::Step, const string& path) { return path.ends_with("zone 99.tmx"); });
    EXPECT_EQ(sync({"fire"}), ErrorCode::DiskSpace);
    EXPECT_EQ(seenWhileDownloading, false);
    EXPECT_FALSE(fs::exists(data("dlc/maps"))) << "a failed sync left part of its bundle where the game looks";

    sys::Files::setFault({});
    EXPECT_EQ(sync({"fire"}), std::nullopt);
    // The first file, the one that failed before, and the last, as numbering starts at 0.
    for (const int number : {0, 99, ServerContent::FIRE_FILES - 1}) {
        const string name = "zone " + std::to_string(number) + ".tmx";
        EXPECT_EQ(sys::Files::read(data("dlc/maps/" + name)), "map " + std::to_string(number));
    }
    EXPECT_FALSE(assets().requiresUpdateForKey("fire"));
    EXPECT_FALSE(fs::exists(data("dlc/.incoming")));
}

TEST_F(Assets, ASyncEntryThatWouldLeaveItsFolderIsRefused) {
    // It presents the test server's own certificate, so the connection succeeds and the refusal
    // has to come from the listing.
    httplib::SSLServer hostile(m_content.path("data/certificate.pem").c_str(), m_content.path("data/key.pem").c_str());
    hostile.set_keep_alive_max_count(1);
    // The size and hash of the entry match the empty body served for it, which leaves its path as
    // the only reason to refuse it.
    hostile.Get(".*", [](const httplib::Request& request, httplib::Response& response) {
        // The hash is that of no bytes.
        const char* listing = R"({"timestamp":1,"files":[{"path":"../escaped","size":0,
            "sha256":"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"}]})";
        response.set_content(request.path == "/bundles/fire" ? listing : "", "text/plain");
    });
    hostile.set_socket_options([](int socket) {
        const int enabled = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &enabled, sizeof enabled);
    });
    // The port must be free before the other server can bind to it, and the game keeps calling the
    // same port.
    m_server.reset();
    ASSERT_TRUE(hostile.bind_to_port("127.0.0.1", m_port));
    // The thread is joined when it goes out of scope, which would wait forever without the stop
    // below. Checks in between must therefore be EXPECT, since a failed ASSERT would return early.
    const std::jthread serving([&] { hostile.listen_after_bind(); });

    EXPECT_EQ(sync({"fire"}), ErrorCode::Validation);
    EXPECT_FALSE(fs::exists(data("escaped")));
    hostile.stop();
}

TEST_F(Assets, AnArchiveIsUnpackedIndexedAndFoundAgain) {
    EXPECT_EQ(download("atlantis"), ErrorCode::Unavailable);
    EXPECT_EQ(download("chaos"), std::nullopt);
    EXPECT_EQ(assets().activeDownloadCount(), 0);
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile("hydra.png"), "a hydra");
    EXPECT_EQ(store().getString("am_chaos"), "chaos.bundle|");

    // Of these entries only am_chaos survives: am_fire names a bundle that was never downloaded
    // here, and "chaos" lacks the prefix. Stray spaces are tolerated, as the record of am_fire is
    // cleared as well.
    store().set("am_index", " am_fire , chaos,am_chaos,");
    store().set("am_fire", "fire.bundle|");
    assets().initialize();
    EXPECT_EQ(store().getString("am_index"), "am_chaos,");
    EXPECT_EQ(store().getString("am_fire"), "");
    EXPECT_EQ(assets().getPathForKey("chaos"), "chaos.bundle");

    // Without an answer from the server the installed bundle is kept; the same check drops it once
    // the server is back.
    m_server.reset();
    assets().checkForUpdates();
    EXPECT_TRUE(assets().hasBundleForKey("chaos"));
    restartServer();
    assets().checkForUpdates();
    EXPECT_FALSE(assets().hasBundleForKey("chaos"));
}

TEST_F(Assets, AFailedDownloadNamesItsCause) {
    EXPECT_EQ(load(m_server->url() + "/archives/atlantis.zip", data("")), ErrorCode::HttpStatus);
    EXPECT_EQ(store().getString("am_fire_tmp"), "err");
    EXPECT_EQ(load(m_server->url() + "/archives/fire.zip", data("nowhere/")), ErrorCode::CreateFile);
    // The picture downloads without trouble but is no archive, so the failure comes only at
    // unpacking.
    EXPECT_EQ(load(m_server->url() + "/portraits/1.png", data("")), ErrorCode::Unpack);

    // A server that accepts the connection and then says nothing keeps the transfer open.
    httplib::Server silent;
    // The port is bound but nothing ever serves it, so requests go unread.
    const string url = "http://127.0.0.1:" + std::to_string(silent.bind_to_any_port("127.0.0.1")) + "/";
    std::shared_ptr<ZVAssetLoader> loader;
    const auto stopped = await<ErrorCode>([&](auto done) {
        loader = ZVAssetLoader::create(url, "fire", "", "", data(""), done, nullptr, nullptr);
        EXPECT_FALSE(loader->pause());
        loader->start();
        // A transfer can be paused only while it is running, and start may return before that, so
        // this spins until the pause takes hold.
        while (!loader->pause()) {
            std::this_thread::yield();
        }
        EXPECT_TRUE(loader->resume());
        EXPECT_TRUE(loader->stop());
    });
    EXPECT_EQ(std::get<0>(stopped), ErrorCode::Aborted);
    EXPECT_FALSE(loader->pause());
}

TEST_F(Assets, AnArchiveEntryThatWouldLeaveItsFolderFailsTheUnpacking) {
    const auto unpack = [&](const string& name) {
        zipFile archive = zipOpen(data("test.zip").c_str(), APPEND_STATUS_CREATE);
        // A good entry follows the tested one, so an unpacking that reported only its last entry
        // would wrongly succeed.
        for (const string& entry : {name, string("last/")}) {
            zipOpenNewFileInZip(archive, entry.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipCloseFileInZip(archive);
        }
        zipClose(archive, nullptr);
        return ZVAssetManager::decompress(data("test.zip"), data("target/"));
    };
    // The name begins with two dots but is an ordinary file, so a plain search for ".." would
    // refuse too much.
    EXPECT_TRUE(unpack("deep/er/..file"));
    EXPECT_TRUE(fs::exists(data("target/deep/er/..file")));
    // A climb at the front, a climb hidden behind a folder, and a full path. Each leads to the
    // same "escaped" file, so one check afterwards covers them.
    for (const string& name : {string("../escaped"), string("deep/../../escaped"), data("escaped")}) {
        EXPECT_FALSE(unpack(name)) << name;
    }
    EXPECT_FALSE(fs::exists(data("escaped")));
}
