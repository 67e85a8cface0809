/*
 * Holds one server call as an API name, arguments and a response, and turns them into JSON for
 * sending or for the log. The three members are the working copy; updateDictorary moves them into
 * the dictionary's own entries, and both ways of writing the envelope run it first.
 */
#include "server/ServerPackage.h"

#include "server/API.h"

using namespace engine;

namespace {

// Blanks the values but keeps the keys, so the log still shows which credentials were present.
JsonDictionary withoutCredentials(JsonDictionary entries) {
    for (const char* key : {"accountToken", "pass", "app", "facebookAccessToken", "accessToken", "deviceToken"}) {
        if (entries.contains(key)) {
            entries.set(key, "");
        }
    }
    return entries;
}

} // namespace

ServerPackage::ServerPackage(std::string api, ValueMap arguments)
    : apiName(std::move(api)), args(std::move(arguments)) {}

std::string ServerPackage::getKeyForError() {
    return "error";
}

bool ServerPackage::hasError() const {
    return getErrorCode() != ServerAPI::Error::None;
}

int ServerPackage::getErrorCode() const {
    return response.getInt(getKeyForError(), ServerAPI::Error::None);
}

// Looks at the envelope's own entries, so a response that was filled only through the member
// counts after updateDictorary has run.
bool ServerPackage::hasResponse() const {
    return contains("response");
}

std::string ServerPackage::getResponseItemStringValue(const std::string& key) const {
    return response.getString(key);
}

std::vector<JsonDictionary> ServerPackage::getResponseRows(const std::string& key) const {
    std::vector<JsonDictionary> rows;
    for (const Value& element : response.getArray(key)) {
        rows.emplace_back(element.asValueMap());
    }
    return rows;
}

void ServerPackage::insertIds(const std::string& key, const std::vector<std::string>& ids) {
    // Ids are neither checked nor compared, so a repeated id is sent twice.
    for (const std::string& id : ids) {
        args.append(key, id);
    }
}

// An empty member adds no key: a call without arguments is written without "args".
void ServerPackage::updateDictorary() {
    if (!apiName.empty()) {
        set("api", apiName);
    }
    if (!args.empty()) {
        set("args", args);
    }
    if (!response.empty()) {
        set("response", response);
    }
}

std::string ServerPackage::toJson() {
    updateDictorary();
    return toString();
}

std::string ServerPackage::getDescription() {
    updateDictorary();
    JsonDictionary shown(getEntries());
    for (const char* part : {"args", "response"}) {
        if (contains(part)) {
            shown.set(part, withoutCredentials(getObject(part)));
        }
    }
    return shown.toStyledString();
}
