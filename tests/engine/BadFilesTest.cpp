/*
 * Gives each asset loader an empty file, plain junk and a PNG signature followed by rubbish. A
 * load must give nothing and write a single line to stderr that names the file.
 */
#include "engine/Engine.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/tilemap/TileMap.h"
#include "tests/engine/ContentFolder.h"

#include <gmock/gmock.h>

using namespace engine;

using BadFiles = ContentFolder;

TEST_F(BadFiles, EachKindGivesNothingAndOneLineNamingTheFile) {
    using Load = std::function<bool(const std::string&)>;
    const std::pair<std::string, Load> kinds[] = {
        {"png", [](const auto& file) { return Sprite::create(file) != nullptr; }},
        {"fnt", [](const auto& file) { return Label::createWithBMFont(file, "a") != nullptr; }},
        {"ttf", [](const auto& file) { return Label::createWithTTF("a", file, 20) != nullptr; }},
        {"tmx", [](const auto& file) { return TileMap::create(file) != nullptr; }},
        {"plist", [](const auto& file) { return !FileUtils::getInstance()->getValueMapFromFile(file).empty(); }},
        {"ccbi",
         [](const auto& file) {
             return SceneReader(autoreleased<NodeLoaderLibrary>()).readNodeGraphFromFile(file, nullptr, {}) != nullptr;
         }},
    };
    const std::string contents[] = {"", "junk", "\x89PNG\r\n\x1A\n" + std::string(40, '\xAA')};
    int count = 0;
    for (const auto& [extension, load] : kinds) {
        for (const std::string& bytes : contents) {
            // Six kinds times three contents run from bad1.png to bad18.ccbi. With a new name each
            // time, nothing kept under an earlier name can answer for a later case.
            const std::string file = "bad" + std::to_string(++count) + "." + extension;
            put(file, bytes);
            testing::internal::CaptureStderr();
            EXPECT_FALSE(load(file)) << file;
            // The pattern must match the whole output, so a second line or silence fails.
            EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*" + file + "[^\n]*\n"));
        }
    }
}
