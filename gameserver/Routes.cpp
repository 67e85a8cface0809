/*
 * Turns each HTTP request into a response. A POST to the call path hands its body to the Api,
 * while a GET or HEAD is matched against the file paths and then cut to the range it asks for.
 * Other requests are refused as malformed. The Router's own members do not change between
 * requests: it refers to the Api and keeps the storage credentials, encoded once. The function
 * returned by routes wraps it, so that a standard exception from any step becomes a 500 answer.
 */
#include "gameserver/Routes.h"

#include "BuildSettings.h"
#include "gameserver/Api.h"
#include "gameserver/Secrets.h"
#include "system/Report.h"

#include <openssl/evp.h>

#include <charconv>
#include <regex>

namespace gameserver {

namespace {

constexpr const char* CALL_PATH = "/index_registry.php";
constexpr const char* JSON_TYPE = "application/json";
constexpr std::string_view BYTES_UNIT = "bytes=";

enum Status {
    Ok = 200,
    PartialContent = 206,
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    RangeNotSatisfiable = 416,
    InternalError = 500
};

// Unlike notFound, a refusal carries an error body and asks for the connection to be closed.
HttpResponse refusal(Status status, Error error) {
    return {.status = status, .contentType = JSON_TYPE, .body = Api::errorAnswer(error), .close = true};
}

HttpResponse content(std::string body, const char* type) {
    return {.contentType = type, .body = std::move(body)};
}

HttpResponse notFound() {
    return {.status = NotFound};
}

// Ranges are separated by commas, so "bytes=0-1,5-6" counts as 2. No range header counts as 0.
std::size_t rangeCount(const std::string& range) {
    return range.empty() ? 0 : 1 + std::count(range.begin(), range.end(), ',');
}

std::optional<std::size_t> numberIn(std::string_view text) {
    std::size_t number = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be digits that fit: "12x", "+5", an empty text and an overflowing number
    // all give nothing.
    if (text.empty() || error != std::errc() || stop != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// One range of bytes, "bytes=A-B", "bytes=A-" or "bytes=-N", cuts a whole answer down; one that cannot be read is
// ignored, as the standard allows.
void applyRange(const std::string& range, HttpResponse& response) {
    // Only a complete 200 answer is cut; a 404 or 401 passes through unchanged.
    if (range.empty() || response.status != Ok || !range.starts_with(BYTES_UNIT)) {
        return;
    }
    const std::string_view bounds = std::string_view(range).substr(BYTES_UNIT.size());
    const std::size_t dash = bounds.find('-');
    if (dash == std::string_view::npos) {
        return;
    }
    const std::optional<std::size_t> first = numberIn(bounds.substr(0, dash));
    const std::optional<std::size_t> last = numberIn(bounds.substr(dash + 1));
    const std::size_t size = response.body.size();
    std::size_t begin = 0;
    std::size_t end = size;
    if (first) {
        begin = *first;
        // The last position is inclusive in the header, but end is exclusive. With a body of 100
        // bytes, "10-19" gives 10 and 20, "90-500" is held to 90 and 100, and "10-" runs to 100.
        end = last ? std::min(*last + 1, size) : size;
    } else if (last) {
        // The last N bytes: "-30" of 100 begins at 70, and an N above the size takes the whole
        // body rather than wrapping below zero.
        begin = size - std::min(*last, size);
    } else {
        return;
    }
    if (begin >= end) {
        response = {.status = RangeNotSatisfiable, .contentRange = "bytes */" + std::to_string(size)};
        return;
    }
    response.status = PartialContent;
    // Back to an inclusive end: begin 10 and end 20 of 100 read "bytes 10-19/100".
    response.contentRange =
        "bytes " + std::to_string(begin) + "-" + std::to_string(end - 1) + "/" + std::to_string(size);
    response.body = response.body.substr(begin, end - begin);
}

HttpResponse answerCall(Api& api, const HttpRequest& request) {
    // A form upload is refused before the Api sees its body.
    if (request.contentType.starts_with("multipart/form-data")) {
        return refusal(BadRequest, Error::Malformed);
    }
    return content(api.answer(request.body, "https://" + request.host, request.address), JSON_TYPE);
}

HttpResponse fileAnswer(const std::optional<std::filesystem::path>& file, const char* type) {
    // An empty path and a path without a regular file both end in 404. A file that is there but
    // cannot be read makes readFile throw, which ends in a 500.
    if (file && std::filesystem::is_regular_file(*file)) {
        return content(readFile(*file), type);
    }
    return notFound();
}

std::string basicCredentials(const std::string& user, const std::string& password) {
    const std::string plain = user + ":" + password;
    // Base64 turns each started group of 3 bytes into 4 characters, so 5 bytes need 4 * ((5 + 2) /
    // 3) = 8. EVP_EncodeBlock also writes a closing zero, which falls on the string's own
    // terminator.
    std::string encoded(4 * ((plain.size() + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                    reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()));
    return "Basic " + encoded;
}

class Router {
public:
    explicit Router(Api& api)
        : m_api(api), m_storageCredentials(basicCredentials(settings::STORAGE_KEY_ID, settings::STORAGE_SECRET_KEY)) {}

    HttpResponse operator()(const HttpRequest& request) const {
        const bool isCall = request.method == "POST" && request.path == CALL_PATH;
        const bool isFetch = request.method == "GET" || request.method == "HEAD";
        // One range at most: each would be a copy of the file.
        if (!(isCall || isFetch) || rangeCount(request.range) > 1) {
            return refusal(BadRequest, Error::Malformed);
        }
        if (isCall) {
            return answerCall(m_api, request);
        }
        HttpResponse response = fetch(request);
        // The range is applied after the whole body was read, and to JSON listings as well as
        // files. Calls returned above and ignore it.
        applyRange(request.range, response);
        return response;
    }

private:
    // The order decides who needs credentials: portraits and archives are answered before the
    // check, and unknown paths get 404 without it. Everything under /bundles passes the check
    // first, so a new bundle path belongs in bundleAnswer.
    HttpResponse fetch(const HttpRequest& request) const {
        std::smatch match;
        if (std::regex_match(request.path, match, PORTRAIT)) {
            return fileAnswer(m_api.portraitFile(match[1]), "image/png");
        }
        if (std::regex_match(request.path, match, ARCHIVE)) {
            return fileAnswer(m_api.bundles().archive(match[1]), "application/zip");
        }
        // The slash in the prefix keeps out paths such as "/bundlesX".
        if (request.path != "/bundles" && !request.path.starts_with("/bundles/")) {
            return notFound();
        }
        if (!sameSecret(request.authorization, m_storageCredentials)) {
            return {.status = Unauthorized};
        }
        return bundleAnswer(request.path);
    }

    HttpResponse bundleAnswer(const std::string& path) const {
        Bundles& bundles = m_api.bundles();
        std::smatch match;
        if (path == "/bundles") {
            Json::Value keys(Json::arrayValue);
            for (const std::string& key : bundles.keys()) {
                keys.append(key);
            }
            return content(toText(object({{"keys", keys}})), JSON_TYPE);
        }
        // BUNDLE allows no further slash, so it cannot take a file's path: "/bundles/a" lists a,
        // while "/bundles/a/b/c" asks for file "b/c" of a.
        if (std::regex_match(path, match, BUNDLE)) {
            const std::optional<Json::Value> listing = bundles.listing(match[1]);
            return listing ? content(toText(*listing), JSON_TYPE) : notFound();
        }
        if (std::regex_match(path, match, BUNDLE_FILE)) {
            return fileAnswer(bundles.file(match[1], match[2]), "application/octet-stream");
        }
        return notFound();
    }

    inline static const std::regex PORTRAIT{R"(/portraits/([^/]+)\.png)"};
    inline static const std::regex ARCHIVE{R"(/archives/([^/]+)\.zip)"};
    inline static const std::regex BUNDLE{"/bundles/([^/]+)"};
    inline static const std::regex BUNDLE_FILE{"/bundles/([^/]+)/(.+)"};

    Api& m_api;
    const std::string m_storageCredentials;
};

} // namespace

Responder routes(Api& api) {
    // The lambda owns its Router, but the Router only refers to the Api, which must outlive the
    // returned Responder.
    return [router = Router(api)](HttpRequest& request) {
        try {
            return router(request);
        } catch (const std::exception& failure) {
            // The text of an exception is for the log, never for the client.
            sys::Report::warning(std::string("a server request failed: ") + failure.what());
            return refusal(InternalError, Error::Internal);
        }
    };
}

} // namespace gameserver
