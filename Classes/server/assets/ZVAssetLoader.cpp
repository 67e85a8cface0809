/*
 * Downloads a zipped bundle with libcurl on a thread of its own, unpacks it into the storage
 * folder and reports on the engine thread. start records the status and launches
 * downloadAndUnpack, whose result is posted back to finish. pause, resume and stop only set flags;
 * the transfer acts on them in its progress function, because the curl handle belongs to the
 * worker thread. The loader has to be owned by a shared_ptr, as start takes a further hold on it.
 */
#include "server/assets/ZVAssetLoader.h"

#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "server/assets/ZVAssetManager.h"
#include "shell/AndroidUtil.h"
#include "shell/ZVApp.h"
#include "shell/ZVThread.h"

#include <curl/curl.h>

#include <array>
#include <fstream>
#include <utility>

using namespace engine;
using ZVAsset::ErrorCode;

namespace {

constexpr long CONNECT_TIMEOUT_SECONDS = 5;
constexpr long LOW_SPEED_BYTES_PER_SECOND = 1;
// Together with the limit above: a transfer that stays below 1 byte per second for 5 seconds is
// given up.
constexpr long LOW_SPEED_SECONDS = 5;
constexpr curl_off_t PERCENT = 100;

/// Shared by all loaders.
std::atomic<curl_off_t> lastPercentage = 0;

// Results without a case, such as a timeout or a failed write, count as Transfer.
ErrorCode errorFor(CURLcode result) {
    switch (result) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
        return ErrorCode::Connection;
    case CURLE_HTTP_RETURNED_ERROR:
        return ErrorCode::HttpStatus;
    case CURLE_ABORTED_BY_CALLBACK:
        return ErrorCode::Aborted;
    default:
        return ErrorCode::Transfer;
    }
}

} // namespace

/// One transfer. A handle may be used by one thread only, so pausing is a flag that the progress function acts on.
struct ZVAssetLoader::Transfer {
    ZVAssetLoader& loader;
    CURL* handle;
    std::ofstream& file;
    // What curl was last told, while the loader's m_paused is what has been asked for.
    bool paused = false;

    CURLcode perform() {
        curl_easy_setopt(handle, CURLOPT_URL, loader.m_package.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");
        // Makes a status of 400 or above fail the transfer; otherwise the server's error page
        // would be stored as the zip file.
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, write);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        // Progress reports are off by default, and without them neither pausing nor stopping would
        // take effect.
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, progress);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
        // Keeps libcurl from using signals for timeouts, which does not work well with several
        // threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
        limitLowSpeed(true);
        trustServerCertificate();
        return curl_easy_perform(handle);
    }

    void trustServerCertificate() {
        // Without a path, curl keeps its default certificates. libcurl copies the string, so the
        // local path may end with this function.
        const std::string path = AndroidUtil::callActivity<std::string>("getServerCertificate").value_or("");
        if (!path.empty()) {
            curl_easy_setopt(handle, CURLOPT_CAINFO, path.c_str());
            curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
        }
    }

    // Nothing arrives during a pause, so the limit would end a paused transfer after 5 seconds.
    // Zero turns it off.
    void limitLowSpeed(bool limited) {
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limited ? LOW_SPEED_BYTES_PER_SECOND : 0L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, limited ? LOW_SPEED_SECONDS : 0L);
    }

    void followPause() {
        // Acts only when the request and curl's state differ. libcurl goes on calling the progress
        // function during a pause, which is how a resume gets noticed.
        if (paused != loader.m_paused) {
            paused = !paused;
            limitLowSpeed(!paused);
            curl_easy_pause(handle, paused ? CURLPAUSE_ALL : CURLPAUSE_CONT);
        }
    }

    void reportProgress(curl_off_t received, curl_off_t total) {
        // Whole percents: 1500000 of 4000000 gives 37. The caller makes sure that total is not 0.
        const curl_off_t percentage = received * PERCENT / total;
        // Posts only when the whole percent changes, which keeps frequent progress calls from
        // flooding the engine thread.
        if (lastPercentage.exchange(percentage) != percentage) {
            postToEngineThread([&delegate = loader.m_delegate, received, total] {
                delegate.onProgress(static_cast<double>(received), static_cast<double>(total));
            });
        }
    }

    // libcurl passes 1 as the unnamed item size, so count is in bytes. Returning 0 for a non-empty
    // block makes it end the transfer, which is reported as Transfer.
    static std::size_t write(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::ofstream& output = static_cast<Transfer*>(transfer)->file;
        return output.write(bytes, static_cast<std::streamsize>(count)) ? count : 0;
    }

    static int progress(void* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        if (self.loader.m_aborted) {
            // A nonzero value makes curl_easy_perform return CURLE_ABORTED_BY_CALLBACK, which
            // errorFor turns into Aborted.
            return 1;
        }
        self.followPause();
        // The total is 0 until the size is known, and stays so if the server never names it.
        if (total > 0) {
            self.reportProgress(received, total);
        }
        return 0;
    }
};

std::shared_ptr<ZVAssetLoader> ZVAssetLoader::create(const std::string& url, const std::string& name,
                                                     const std::string& version, const std::string& checksum,
                                                     const std::string& storageFolder,
                                                     ZVAsset::LoadErrorCallback onError,
                                                     ZVAsset::LoadProgressCallback onProgress,
                                                     ZVAsset::LoadCallback onUnzip, ZVAsset::LoadCallback onSuccess) {
    return std::make_shared<ZVAssetLoader>(
        Package{url, name, version, checksum, storageFolder},
        ZVAssetLoaderDelegate(std::move(onError), std::move(onProgress), std::move(onUnzip), std::move(onSuccess)));
}

std::shared_ptr<ZVAssetLoader>
ZVAssetLoader::create(const std::string& url, const std::string& name, const std::string& version,
                      const std::string& checksum, const std::string& storageFolder, ZVAsset::LoadErrorCallback onError,
                      ZVAsset::LoadProgressCallback onProgress, ZVAsset::LoadCallback onSuccess) {
    return create(url, name, version, checksum, storageFolder, std::move(onError), std::move(onProgress), nullptr,
                  std::move(onSuccess));
}

ZVAssetLoader::ZVAssetLoader(Package package, ZVAssetLoaderDelegate delegate)
    : m_package(std::move(package)), m_delegate(std::move(delegate)) {}

std::string ZVAssetLoader::getDownloadStatusKey(const std::string& name) {
    return "am_" + name + "_" + TEMP_FILE_SUFFIX;
}

// The folder is joined without a separator, so it needs its own trailing slash for the file to
// land inside it.
std::string ZVAssetLoader::getTempFilename() const {
    return m_package.storageFolder + m_package.name + "_" + TEMP_FILE_SUFFIX + ".zip";
}

bool ZVAssetLoader::start() {
    const std::string status = KeyValueStore::getInstance()->getString(getDownloadStatusKey(m_package.name));
    // A stored status other than the error value blocks a start only while some download is
    // active, so a leftover "downloading" entry does not lock the bundle for good.
    if (m_started ||
        (!status.empty() && status != STATUS_VALUE_ERROR && ZVApp::getAssetManager()->activeDownloadCount() > 0)) {
        return false;
    }
    m_started = true;
    m_paused = false;
    m_aborted = false;
    setStatus(DownloadStatus::Downloading);

    // The thread hands its hold on the loader to its last report, so the loader always ends on the engine thread.
    const auto hold = std::make_shared<std::shared_ptr<ZVAssetLoader>>(shared_from_this());
    const auto postFinish = [hold](Failure failure) {
        // The exchange empties the shared slot, and the temporary keeps the loader alive until
        // finish returns, even if a callback drops the owner's pointer.
        postToEngineThread([hold, failure] { std::exchange(*hold, nullptr)->finish(failure); });
    };
    // A thread that cannot be started is reported through the same path, so the caller gets true
    // here and the error later.
    if (!ZVThread::execute("bundle download", [this, postFinish] { postFinish(downloadAndUnpack()); })) {
        postFinish(ErrorCode::Transfer);
    }
    return true;
}

// The exchange tells whether anything changed: a second pause in a row returns false.
bool ZVAssetLoader::pause() {
    return m_started && m_transferring && !m_paused.exchange(true);
}

bool ZVAssetLoader::resume() {
    return m_started && m_transferring && m_paused.exchange(false);
}

// Callbacks are invalidated even when nothing runs. A running transfer ends at its next progress
// call, and finish then still runs with Aborted.
bool ZVAssetLoader::stop(bool invalidateCallbacks) {
    if (invalidateCallbacks) {
        m_delegate.invalidateCallbacks();
    }
    if (!m_started.exchange(false)) {
        return false;
    }
    m_aborted = true;
    m_paused = false;
    return true;
}

void ZVAssetLoader::setStatus(DownloadStatus status) const {
    // The enum value is the index, so the order here must match that of DownloadStatus.
    constexpr std::array VALUES{STATUS_VALUE_DOWNLOADING, STATUS_VALUE_DECOMPRESSING, STATUS_VALUE_DONE,
                                STATUS_VALUE_ERROR};
    KeyValueStore::getInstance()->set(getDownloadStatusKey(m_package.name), VALUES[static_cast<std::size_t>(status)]);
    KeyValueStore::getInstance()->flush();
}

void ZVAssetLoader::finish(Failure failure) {
    // Cleared before the callbacks, so that one of them can call start again.
    m_started = false;
    if (failure) {
        setStatus(DownloadStatus::Error);
        m_delegate.onError(*failure);
        return;
    }
    setStatus(DownloadStatus::Done);
    // Added before onSuccess, so the callback can already look for the bundle's files.
    FileUtils::getInstance()->addSearchPath(m_package.storageFolder, true);
    m_delegate.onSuccess();
}

// Runs on the worker thread, so status changes and onUnzip are posted to the engine thread.
// Capturing this is enough because start's hold lasts until finish.
ZVAssetLoader::Failure ZVAssetLoader::downloadAndUnpack() {
    postToEngineThread([this] { setStatus(DownloadStatus::Downloading); });
    if (const Failure failure = download()) {
        return failure;
    }
    postToEngineThread([this] {
        setStatus(DownloadStatus::Decompressing);
        m_delegate.onUnzip();
    });
    if (!ZVAssetManager::decompress(getTempFilename(), m_package.storageFolder)) {
        return ErrorCode::Unpack;
    }
    return std::nullopt;
}

ZVAssetLoader::Failure ZVAssetLoader::download() {
    // Starts over from an empty file. The stream is local, so it is flushed and closed before
    // downloadAndUnpack opens the zip.
    std::ofstream file(getTempFilename(), std::ios::binary | std::ios::trunc);
    if (!file) {
        return ErrorCode::CreateFile;
    }
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle) {
        return ErrorCode::Transfer;
    }
    // pause and resume are accepted only between these two assignments, while there is a transfer
    // to act on.
    m_transferring = true;
    const CURLcode result = Transfer{*this, handle.get(), file}.perform();
    m_transferring = false;
    return result == CURLE_OK ? Failure() : errorFor(result);
}
