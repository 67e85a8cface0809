#pragma once

#include "engine/io/Value.h"

#include <map>
#include <string>
#include <vector>

/// The localised texts of the user interface.
class ZVStrings {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "en";

    /// Files by language code.
    static const std::map<std::string, std::string> SUPPORTED_LOCALIZABLE_FILE_LOOKUP;
    static const std::map<std::string, std::string> SUPPORTED_TIP_LOCALIZABLE_FILE_LOOKUP;

    /// Of a map from language code to text: the text in the device's language, else the English one.
    static std::string localizedText(const engine::ValueMap& texts);

    ZVStrings() = default;
    explicit ZVStrings(const std::string& language);

    void setLanguage(const std::string& language);
    /// A key without a text comes back behind the language code, so that the gap shows on screen.
    std::string stringForKey(const std::string& key) const;
    std::string getRandomBattleLoadingText() const;

    static std::string getLocalizableTipsPath();
    static std::string getLocalizableTipsPath(const std::string& language);

private:
    std::string m_language = DEFAULT_LANGUAGE;
    std::map<std::string, std::string> m_table;
    std::vector<std::string> m_battleLoadingTexts;
};
