/*
 * Downloads bundles in stages and puts them in place only once they are complete. The listings
 * come first and fill the file list, the timestamps and the totals that the later stages work
 * from. Files are then fetched a few at a time into a folder set aside, checked again by hash, and
 * finally moved into place before the manifests are written. The stages must run in that order,
 * with the fetching repeated until the done count reaches the total. A stage that fails throws a
 * Failure carrying an error code.
 */
#include "desktop/http/BundleInstaller.h"

#include "engine/io/JsonDictionary.h"
#include "engine/io/ZipArchive.h"
#include "shell/util/ZVCrypto.h"
#include "system/Files.h"

#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

namespace desktop {

namespace {

namespace fs = std::filesystem;
using engine::JsonDictionary;
using ZVAsset::ErrorCode;

// Bounds the work of one call, so that the caller gets control back between steps: ten files take
// three calls, of 4, 4 and 2.
constexpr int FILES_PER_STEP = 4;
constexpr std::chrono::minutes FILE_TIMEOUT(10);
constexpr std::int64_t MAX_FILE_BYTES = 1 << 30;
/// Where files gather out of the game's sight, inside the content folder so that they can be moved into it whole.
constexpr const char* INCOMING_FOLDER = ".incoming/";

void require(bool condition, ErrorCode otherwise) {
    if (!condition) {
        throw BundleInstaller::Failure{otherwise};
    }
}

// Gives two lowercase digits, high half first: 47 is 2 * 16 + 15 and becomes "2f".
std::string hexOf(unsigned char byte) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    return {DIGITS[byte / DIGITS.size()], DIGITS[byte % DIGITS.size()]};
}

// The result is compared as text with the hash in the listing, so a listing has to use lowercase
// digits to match.
std::string sha256Of(const std::string& bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    std::string text;
    for (const unsigned char byte : digest) {
        text += hexOf(byte);
    }
    return text;
}

// Slashes stay as they are because they separate the parts of the path. Every other byte outside
// letters, digits, dot, underscore and hyphen becomes a percent sign and two digits, so "a b"
// turns into "a%20b".
std::string escapedPath(const std::string& path) {
    std::string escaped;
    // Read as unsigned, since std::isalnum is undefined for negative values other than EOF.
    for (const unsigned char character : path) {
        const bool plain = std::isalnum(character) || std::string_view("/._-").find(character) != std::string::npos;
        escaped += plain ? std::string(1, static_cast<char>(character)) : "%" + hexOf(character);
    }
    return escaped;
}

// Paths come from the server and are appended to the content folder, so an empty one, one with a
// zero byte or one the archive rules reject is refused.
bool staysInFolder(const std::string& path) {
    return !path.empty() && path.find('\0') == std::string::npos && engine::ZipArchive::isSafeEntryName(path);
}

JsonDictionary parsed(const std::string& text) {
    JsonDictionary object;
    require(object.parse(text), ErrorCode::Validation);
    return object;
}

} // namespace

BundleInstaller::BundleInstaller(HttpClient& client, std::string credentials, std::string folder,
                                 std::vector<std::string> keys)
    : m_client(client), m_credentials(std::move(credentials)), m_folder(std::move(folder)), m_keys(std::move(keys)) {}

void BundleInstaller::fetchListings() {
    // With no keys given, the server's full list takes their place, and the later stages see it as
    // if the caller had asked for it.
    if (m_keys.empty()) {
        m_keys = parsed(fetch("/bundles")).getStrings("keys");
    }
    for (const std::string& key : m_keys) {
        fetchListing(key);
    }
    prepareFolder();
}

void BundleInstaller::fetchListing(const std::string& key) {
    // A key becomes part of a URL and the name of a manifest directly inside the content folder,
    // so it may not contain a slash.
    require(staysInFolder(key) && key.find_first_of("/,") == std::string::npos, ErrorCode::Validation);
    const JsonDictionary listing = parsed(fetch("/bundles/" + key));
    require(listing.contains("timestamp"), ErrorCode::Validation);
    m_timestamps[key] = listing.getInt64("timestamp");
    for (const JsonDictionary& entry : listing.getObjects("files")) {
        const File file{key, entry.getString("path"), entry.getInt64("size"), entry.getString("sha256")};
        // Bounding the size here, before it is added, keeps a negative or huge entry from
        // distorting the totals behind the progress and the disk space check.
        require(staysInFolder(file.path) && file.size >= 0 && file.size <= MAX_FILE_BYTES, ErrorCode::Validation);
        m_files.push_back(file);
        m_progress.totalBytes += file.size;
        ++m_progress.totalFiles;
    }
}

void BundleInstaller::prepareFolder() const {
    require(sys::Files::createFolders(m_folder), ErrorCode::DiskSpace);
    std::error_code error;
    const fs::space_info space = fs::space(m_folder, error);
    // If the free space can't be read, the check is skipped, and a full disk shows up later as a
    // failed write.
    if (!error && space.available < static_cast<std::uintmax_t>(m_progress.totalBytes)) {
        throw Failure{ErrorCode::DiskSpace, m_progress.totalBytes};
    }
    // A half-updated bundle must not pass for the version it was before.
    for (const std::string& key : m_keys) {
        fs::remove(manifestPath(key), error);
    }
}

void BundleInstaller::fetchSomeFiles() {
    // The last step may be shorter, and a call after the last file does nothing.
    const int last = std::min(m_progress.doneFiles + FILES_PER_STEP, m_progress.totalFiles);
    while (m_progress.doneFiles < last) {
        const File& file = m_files[m_progress.doneFiles];
        if (!isInstalled(file)) {
            install(file);
        }
        // Files already on disk count as done too, so progress reaches the total either way. When
        // install() throws, both counts stay put and the next call starts with the same file.
        m_progress.doneBytes += file.size;
        ++m_progress.doneFiles;
    }
}

void BundleInstaller::install(const File& file) {
    const std::string bytes = fetch("/bundles/" + file.bundle + "/" + file.path);
    // Checked before anything is written, so a damaged download never reaches the disk.
    require(sha256Of(bytes) == file.sha256, ErrorCode::Validation);
    const fs::path target = incomingPath(file);
    require(sys::Files::createFolders(target.parent_path()) && sys::Files::write(target, bytes), ErrorCode::DiskSpace);
}

bool BundleInstaller::holds(const std::string& path, const File& file) {
    const std::optional<std::string> bytes = sys::Files::read(path);
    return bytes && sha256Of(*bytes) == file.sha256;
}

// A file counts as present in its final place or set aside, as long as its contents match the
// listing; an older version of it fails the hash and is fetched anew.
bool BundleInstaller::isInstalled(const File& file) const {
    return holds(m_folder + file.path, file) || holds(incomingPath(file), file);
}

void BundleInstaller::validateFiles() {
    // Starting from empty lets validation be repeated without listing a file twice.
    m_incoming.clear();
    for (const File& file : m_files) {
        if (!holds(m_folder + file.path, file)) {
            // Missing from both places, or changed since it was fetched: the whole validation
            // fails before any file has been moved.
            require(holds(incomingPath(file), file), ErrorCode::Validation);
            m_incoming.push_back(file.path);
        }
    }
}

// Until now the game has seen none of the new files, so no half-fetched bundle is ever read.
void BundleInstaller::writeManifests() {
    // Relies on the list made by validateFiles(); files that were already in their final place are
    // not in it and stay untouched.
    for (const std::string& path : m_incoming) {
        const fs::path target = m_folder + path;
        std::error_code error;
        require(sys::Files::createFolders(target.parent_path()), ErrorCode::DiskSpace);
        fs::rename(m_folder + INCOMING_FOLDER + path, target, error);
        require(!error, ErrorCode::DiskSpace);
    }
    std::error_code error;
    // Clears whatever is still set aside, such as leftovers of an earlier attempt. A failure here
    // is ignored, as the bundles are complete without it.
    fs::remove_all(m_folder + INCOMING_FOLDER, error);
    // Manifests come after all the moves, so a failed move leaves none of these bundles marked as
    // installed.
    for (const auto& [key, timestamp] : m_timestamps) {
        engine::ValueMap paths;
        for (const File& file : m_files) {
            if (file.bundle == key) {
                paths[file.path] = file.path;
            }
        }
        const engine::ValueMap manifest{{"timestamp", timestamp}, {"files", paths}};
        require(ZVCrypto().writeEncryptedValueMapToFile(manifest, manifestPath(key)), ErrorCode::DiskSpace);
    }
}

std::string BundleInstaller::incomingPath(const File& file) const {
    return m_folder + INCOMING_FOLDER + file.path;
}

std::string BundleInstaller::manifestPath(const std::string& key) const {
    return m_folder + key + MANIFEST_EXTENSION;
}

std::string BundleInstaller::fetch(const std::string& path) {
    // Stops before a new request starts; the request also carries the flag, for a cancel that
    // comes while it is under way.
    require(!m_cancelled, ErrorCode::Aborted);
    HttpAnswer answer = m_client.send({.url = m_client.serverUrl() + escapedPath(path),
                                       .credentials = m_credentials,
                                       .timeout = FILE_TIMEOUT,
                                       .cancelled = [this] { return m_cancelled.load(); }});
    // The order matters: the two outcomes with codes of their own are sorted out first, and any
    // other failure is reported as a connection error.
    require(answer.outcome != HttpAnswer::Outcome::Unreachable, ErrorCode::Unavailable);
    require(answer.outcome != HttpAnswer::Outcome::Refused, ErrorCode::HttpStatus);
    require(answer.succeeded(), ErrorCode::Connection);
    return std::move(answer.body);
}

} // namespace desktop
