/*
 * Holds the interface texts of one language and hands them out by key. setLanguage fills the table
 * and then picks the battle loading texts out of it; a default-constructed object has no texts
 * until that call. The static functions work without a table and go by the device's language.
 */
#include "data/content/ZVStrings.h"

#include "data/content/ContentFile.h"
#include "engine/io/Device.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"
#include "system/Report.h"

using namespace engine;

const std::map<std::string, std::string> ZVStrings::SUPPORTED_LOCALIZABLE_FILE_LOOKUP = {
    {DEFAULT_LANGUAGE, "plist/localizable/strings_en.plist"}};

const std::map<std::string, std::string> ZVStrings::SUPPORTED_TIP_LOCALIZABLE_FILE_LOOKUP = {
    {DEFAULT_LANGUAGE, "plist/localizable/strings_tips_en.plist"}};

std::string ZVStrings::localizedText(const ValueMap& texts) {
    return texts.getString(Device::getLanguageCode(), texts.getString(DEFAULT_LANGUAGE));
}

ZVStrings::ZVStrings(const std::string& language) {
    setLanguage(language);
}

void ZVStrings::setLanguage(const std::string& language) {
    const bool supported = SUPPORTED_LOCALIZABLE_FILE_LOOKUP.contains(language);
    // Once texts are loaded, the current language is not read again and an unsupported one changes
    // nothing. With an empty table the load goes ahead, with English in place of an unsupported
    // language, so a load that gave no texts is repeated on the next call.
    if (!m_table.empty() && (language == m_language || !supported)) {
        return;
    }
    m_language = supported ? language : DEFAULT_LANGUAGE;
    m_table.clear();
    for (const auto& [key, text] : readContentFile(SUPPORTED_LOCALIZABLE_FILE_LOOKUP.at(m_language))) {
        m_table.emplace_hint(m_table.end(), key, text.asString());
    }

    m_battleLoadingTexts.clear();
    // Numbering starts at 0 and ends at the first gap: with texts 0, 1 and 3, only 0 and 1 are
    // collected.
    for (int number = 0;; ++number) {
        const auto found = m_table.find(ZVPrint::stringWithFormat("loading_battle_text_%d", number));
        if (found == m_table.end()) {
            break;
        }
        m_battleLoadingTexts.push_back(found->second);
    }
}

std::string ZVStrings::stringForKey(const std::string& key) const {
    if (const auto found = m_table.find(key); found != m_table.end()) {
        return found->second;
    }
    sys::Report::missing(sys::Report::Missing::StringKey, key);
    // With language "en", the missing key "title" gives "en_title".
    return m_language + "_" + key;
}

std::string ZVStrings::getRandomBattleLoadingText() const {
    if (m_battleLoadingTexts.empty()) {
        return {};
    }
    return m_battleLoadingTexts[Utils::randomInt(0, static_cast<int>(m_battleLoadingTexts.size()) - 1)];
}

std::string ZVStrings::getLocalizableTipsPath() {
    return getLocalizableTipsPath(Device::getLanguageCode());
}

std::string ZVStrings::getLocalizableTipsPath(const std::string& language) {
    const auto& files = SUPPORTED_TIP_LOCALIZABLE_FILE_LOOKUP;
    return files.at(files.contains(language) ? language : DEFAULT_LANGUAGE);
}
