#include "gameserver/Routes.h"

#include "BuildSettings.h"
#include "gameserver/Api.h"
#include "gameserver/Secrets.h"

#include <httplib.h>

namespace gameserver {

namespace {

using httplib::Request;
using httplib::Response;

constexpr std::size_t MAX_BODY_BYTES = 4 << 20;
constexpr const char* CALL_PATH = "/index_registry.php";
constexpr const char* JSON_TYPE = "application/json";

enum Status { BadRequest = 400, Unauthorized = 401, NotFound = 404, PayloadTooLarge = 413, InternalError = 500 };

void refuse(Response& response, Status status, Error error) {
    response.status = status;
    response.set_header("Connection", "close");
    response.set_content(Api::errorAnswer(error), JSON_TYPE);
}

// The library would hold a whole chunked body for any other address, and a copy of a file for each range asked for.
httplib::Server::HandlerResponse screen(const Request& request, Response& response) {
    const bool isCall = request.method == "POST" && request.path == CALL_PATH;
    const bool isFetch = request.method == "GET" || request.method == "HEAD";
    if ((isCall || isFetch) && request.ranges.size() <= 1) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    refuse(response, BadRequest, Error::Malformed);
    return httplib::Server::HandlerResponse::Handled;
}

// Reading the body here keeps the library from percent-decoding it as a form.
void answerCall(Api& api, const Request& request, Response& response, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) {
        return refuse(response, BadRequest, Error::Malformed);
    }
    std::string body;
    const bool complete = read([&body](const char* bytes, std::size_t count) {
        body.append(bytes, count);
        return body.size() <= MAX_BODY_BYTES;
    });
    if (response.status == PayloadTooLarge || body.size() > MAX_BODY_BYTES) {
        return refuse(response, PayloadTooLarge, Error::TooLarge);
    }
    if (!complete) {
        return refuse(response, BadRequest, Error::Malformed);
    }
    response.set_content(api.answer(body, "https://" + request.get_header_value("Host"), request.remote_addr),
                         JSON_TYPE);
}

void sendFile(Response& response, const std::optional<std::filesystem::path>& file, const char* type) {
    if (file && std::filesystem::is_regular_file(*file)) {
        response.set_content(readFile(*file), type);
    } else {
        response.status = NotFound;
    }
}

httplib::Server::Handler withStorageCredentials(httplib::Server::Handler handler) {
    const std::string expected =
        httplib::make_basic_authentication_header(settings::STORAGE_KEY_ID, settings::STORAGE_SECRET_KEY).second;
    return [expected, handler = std::move(handler)](const Request& request, Response& response) {
        if (sameSecret(request.get_header_value("Authorization"), expected)) {
            handler(request, response);
        } else {
            response.status = Unauthorized;
        }
    };
}

void addBundleRoutes(httplib::Server& server, Bundles& bundles) {
    server.Get("/bundles", withStorageCredentials([&bundles](const Request&, Response& response) {
                   Json::Value keys(Json::arrayValue);
                   for (const std::string& key : bundles.keys()) {
                       keys.append(key);
                   }
                   response.set_content(toText(object({{"keys", keys}})), JSON_TYPE);
               }));
    server.Get("/bundles/([^/]+)", withStorageCredentials([&bundles](const Request& request, Response& response) {
                   if (const std::optional<Json::Value> listing = bundles.listing(request.matches[1])) {
                       response.set_content(toText(*listing), JSON_TYPE);
                   } else {
                       response.status = NotFound;
                   }
               }));
    server.Get("/bundles/([^/]+)/(.+)", withStorageCredentials([&bundles](const Request& request, Response& response) {
                   sendFile(response, bundles.file(request.matches[1], request.matches[2]), "application/octet-stream");
               }));
    server.Get(R"(/archives/([^/]+)\.zip)", [&bundles](const Request& request, Response& response) {
        sendFile(response, bundles.archive(request.matches[1]), "application/zip");
    });
}

} // namespace

void addRoutes(httplib::Server& server, Api& api) {
    server.set_payload_max_length(MAX_BODY_BYTES);
    server.set_pre_routing_handler(screen);
    // Without this the library would show the text of an exception to the client.
    server.set_exception_handler([](const Request&, Response& response, const std::exception_ptr&) {
        refuse(response, InternalError, Error::Internal);
    });
    server.Post(CALL_PATH, [&api](const Request& request, Response& response, const httplib::ContentReader& read) {
        answerCall(api, request, response, read);
    });
    server.Get(R"(/portraits/([^/]+)\.png)", [&api](const Request& request, Response& response) {
        sendFile(response, api.portraitFile(request.matches[1]), "image/png");
    });
    addBundleRoutes(server, api.bundles());
}

} // namespace gameserver
