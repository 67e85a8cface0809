/*
 * Downloads the game's extra content step by step and tells the game of each stage. A sync goes
 * from start() through fetchListings, rounds of fetchSomeFiles and validateFiles to
 * writeManifests. run() puts a step on the worker and posts its result to the host, where either
 * the next handler or fail() takes over. Each sync has its own installer, and cancelling that
 * installer makes its late results count for nothing.
 */
#include "desktop/Host.h"
#include "desktop/http/BundleInstaller.h"
#include "desktop/http/JobQueue.h"
#include "java/Bridge.h"
#include "shell/util/Utils.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

namespace desktop {

namespace {

using ZVAsset::State;
using Failure = std::optional<BundleInstaller::Failure>;
using Step = void (BundleInstaller::*)();

// Turns a thrown Failure into a value that the worker can hand to the host's thread. Other
// exceptions pass through.
Failure attempt(BundleInstaller& installer, Step step) {
    try {
        (installer.*step)();
        return std::nullopt;
    } catch (const BundleInstaller::Failure& failure) {
        return failure;
    }
}

void report(State state) {
    java::callNative(ACTIVITY, "onSyncStateChanged", static_cast<int>(state));
}

/// Installs downloadable content. The installer's steps run on a worker; between them the engine thread tells the game
/// how far it has come and starts the next.
class ContentSync : public Service {
public:
    explicit ContentSync(Host& host)
        : m_host(host), m_folder(host.dataFolder() + "dlc/"), m_client(host.serverUrl(), host.serverCertificate()) {
        java::defineMethod(ACTIVITY, "startSync",
                           [this](const std::string& prefixes, const std::string& keyId, const std::string& secret) {
                               start(Utils::stripComponents(prefixes, ','), keyId + ":" + secret);
                           });
        java::defineMethod(ACTIVITY, "cancelSync", [this] { cancel(); });
        java::defineMethod(ACTIVITY, "cleanupSync", [this] { abandon(); });
        java::defineMethod(ACTIVITY, "getDownloadManifestFiles", [this] { return manifestNames(); });
    }

    ~ContentSync() override { abandon(); }

private:
    void start(std::vector<std::string> keys, const std::string& credentials) {
        // A sync still under way is dropped without an onSyncEnd.
        abandon();
        m_installer = std::make_shared<BundleInstaller>(m_client, credentials, m_folder, std::move(keys));
        run(&BundleInstaller::fetchListings, &ContentSync::listingsFetched);
        report(State::Initialization);
    }

    void listingsFetched() {
        // Progress is read before the next step is queued, while the worker is not yet changing
        // it. The game is told last, because it may call cancelSync from the callback, which
        // empties m_installer.
        const BundleInstaller::Progress progress = m_installer->progress();
        run(&BundleInstaller::fetchSomeFiles, &ContentSync::filesFetched);
        java::callNative(ACTIVITY, "onSyncInitialization", progress.totalBytes, progress.totalFiles,
                         std::max(progress.totalFiles, 1));
        report(State::Downloading);
    }

    void filesFetched() {
        const BundleInstaller::Progress progress = m_installer->progress();
        // With 3 of 10 files done another round is queued; with 10 of 10 validation follows.
        const bool complete = progress.doneFiles == progress.totalFiles;
        if (complete) {
            run(&BundleInstaller::validateFiles, &ContentSync::filesValidated);
        } else {
            run(&BundleInstaller::fetchSomeFiles, &ContentSync::filesFetched);
        }
        java::callNative(ACTIVITY, "onSyncProgress", progress.doneBytes, progress.totalBytes, progress.doneFiles,
                         progress.totalFiles);
        if (complete) {
            report(State::Validating);
        }
    }

    // On this thread, so that a manifest never appears after the game has cancelled and deleted it.
    void filesValidated() {
        if (const Failure failure = attempt(*m_installer, &BundleInstaller::writeManifests)) {
            fail(*failure);
        } else {
            // The installer goes before the game hears of the end, so that a sync started from the
            // callback is not the one abandoned.
            abandon();
            endWith(State::Complete);
        }
    }

    void cancel() {
        if (m_installer) {
            abandon();
            // Posted, so that the game is not called back from inside its own cancelSync. Without
            // a sync nothing is reported.
            m_host.post([] { endWith(State::Cancelled); });
        }
    }

    void fail(const BundleInstaller::Failure& failure) {
        abandon();
        java::callNative(ACTIVITY, "onSyncError", static_cast<int>(failure.code), failure.bytes);
        java::callNative(ACTIVITY, "onSyncEnd");
    }

    static void endWith(State state) {
        report(state);
        java::callNative(ACTIVITY, "onSyncEnd");
    }

    // Does not wait for the worker: a step that is running keeps the installer alive through its
    // own shared pointer.
    void abandon() {
        if (m_installer) {
            m_installer->cancel();
            m_installer.reset();
        }
    }

    void run(Step step, void (ContentSync::*next)()) {
        m_worker.add([this, installer = m_installer, step, next] {
            m_host.post([this, installer, next, failure = attempt(*installer, step)] {
                // Cancelling a sync also empties or replaces m_installer, so the handlers below,
                // which use it, must not run for an old one.
                if (installer->isCancelled()) {
                    return;
                }
                if (failure) {
                    fail(*failure);
                } else {
                    (this->*next)();
                }
            });
        });
    }

    std::string manifestNames() const {
        // The set puts the names in alphabetical order, whatever order the folder gives them in. A
        // folder that does not exist gives an empty list.
        std::set<std::string> names;
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder, missing)) {
            if (entry.path().extension() == BundleInstaller::MANIFEST_EXTENSION) {
                names.insert(entry.path().filename());
            }
        }
        std::string list;
        for (const std::string& name : names) {
            list += (list.empty() ? "" : ",") + name;
        }
        return list;
    }

    Host& m_host;
    const std::string m_folder;
    HttpClient m_client;
    /// Null between syncs.
    std::shared_ptr<BundleInstaller> m_installer;
    // Declared last and so destroyed first: its destructor waits for the remaining jobs, which
    // still use the client and the host.
    JobQueue m_worker;
};

const ServiceRegistration<ContentSync> registration;

} // namespace

} // namespace desktop
