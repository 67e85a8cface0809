#include "account/AccountManager.h"

#include "engine/io/FileUtils.h"
#include "shell/util/Utils.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t MIN_PASSWORD_LENGTH = 6;

/// The lists end each line with a carriage return and a line feed.
std::vector<std::string> readWordList(const char* name) {
    auto words = Utils::stripComponents(engine::FileUtils::getInstance()->getStringFromFile(name), '\n');
    for (std::string& word : words) {
        if (!word.empty())
            word.pop_back();
    }
    return words;
}

std::string normalised(std::string name) {
    std::erase_if(name, [](char c) { return c == '.' || c == '-' || c == '_' || c == ' '; });
    return Utils::toLowerCase(std::move(name));
}

} // namespace

bool isCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isNumber(char c) {
    return c >= '0' && c <= '9';
}

bool AccountManager::checkEmailFormat(const std::string& email) {
    return !email.empty() && isCharacter(email.front()) && email.find('@') != std::string::npos &&
           email.find('.') != std::string::npos && email.back() != '.';
}

bool AccountManager::checkPasswordFormat(const std::string& password) {
    return std::strlen(password.c_str()) >= MIN_PASSWORD_LENGTH;
}

bool AccountManager::checkDisplayName(const std::string& name) {
    const std::string plain = normalised(name);
    const auto isTheName = [&](const std::string& word) { return word == name || word == plain; };
    const auto isInTheName = [&](const std::string& word) { return plain.find(word) != std::string::npos; };
    return std::ranges::none_of(readWordList("NGWordMatch"), isTheName) &&
           std::ranges::none_of(readWordList("NGWordSub"), isInTheName);
}
