#pragma once

#include "engine/io/JsonDictionary.h"

#include <string>
#include <vector>

/// The envelope of one server call. Its own entries are refreshed from the three members whenever it is written out.
class ServerPackage : public engine::JsonDictionary {
public:
    ServerPackage() = default;
    explicit ServerPackage(std::string api, engine::ValueMap arguments = {});

    static std::string getKeyForError();
    bool hasError() const;
    /// -1 when the answer has none.
    int getErrorCode() const;
    bool hasResponse() const;
    std::string getResponseItemStringValue(const std::string& key) const;
    /// Every element of an array of the answer. One that is not an object gives a row without entries.
    std::vector<engine::JsonDictionary> getResponseRows(const std::string& key) const;
    /// Appends to an array argument. An empty list leaves the key out.
    void insertIds(const std::string& key, const std::vector<std::string>& ids);

    void updateDictorary();
    std::string toJson();
    /// Styled JSON for the log, without the values of credentials.
    virtual std::string getDescription();

    std::string apiName;
    engine::JsonDictionary args;
    engine::JsonDictionary response;
};
