/*
 * Checks how data is converted, parsed, stored and read, from loose values to zip archives. The
 * tests of values, property lists and JSON work in memory, while the Io tests write real files
 * into a temporary folder that serves as the asset root. Search paths, the writable path and the
 * write fault are set on shared services, so they act on every reader and store used afterwards.
 */
#include "engine/io/AssetReader.h"
#include "engine/io/FileUtils.h"
#include "engine/io/JsonDictionary.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "engine/io/ZipArchive.h"
#include "system/Files.h"
#include "tests/engine/ContentFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace engine;
using namespace std::string_literals;

using Io = ContentFolder;

TEST(Value, ConvertsLoosely) {
    struct Case {
        Value value;
        bool flag;
        int number;
        std::string text;
    };
    // Among texts, just "0" and "false" count as false here, and even an empty one is true.
    // "nanny" must not be read as a NaN. 0.1f is 0.100000001 as a double but is still written
    // "0.1", and five billion is held at INT_MAX.
    const Case cases[] = {
        {{}, false, 0, ""},          {12.5, true, 12, "12.5"},
        {0.1f, true, 0, "0.1"},      {100000.0, true, 100000, "100000"},
        {"12.5", true, 12, "12.5"},  {"-7", true, -7, "-7"},
        {"nanny", true, 0, "nanny"}, {"", true, 0, ""},
        {"0", false, 0, "0"},        {"false", false, 0, "false"},
        {true, true, 1, "true"},     {5'000'000'000, true, INT_MAX, "5000000000"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(row.value.asBool(), row.flag) << row.text;
        EXPECT_EQ(row.value.asInt(), row.number) << row.text;
        EXPECT_EQ(row.value.asString(), row.text);
    }
}

TEST(Value, CopiesDeeplyAndTakesItsOwnElement) {
    Value outer = ValueMap{{"inner", ValueMap{{"n", 1}}}};
    Value copy = outer;
    copy.editValueMap()["inner"] = 2;
    // The element lives inside the very map that the assignment replaces, so it must be taken out
    // before the old map is destroyed.
    outer = std::move(outer.editValueMap()["inner"]);
    EXPECT_EQ(outer.asValueMap().getInt("n"), 1);
    EXPECT_EQ(outer.asValueMap().getInt("absent", 9), 9);
}

TEST(PropertyList, RoundTripsAndRefusesEveryTruncation) {
    // Values that are easily lost on the way: markup characters, a carriage return, which XML
    // turns into a line feed unless it is escaped, a lone space, an empty key, and 2.0, which must
    // not come back as an integer.
    const ValueMap map{{"text", "<a & \"b\">\r\né"},
                       {"space", " "},
                       {"", ""},
                       {"big", 5'000'000'000},
                       {"whole", 2.0},
                       {"list", ValueVector{1, true, 0.25, ValueMap{}, Value(ValueVector{})}}};
    const std::string text = PropertyList::write(map);
    EXPECT_TRUE(text.starts_with(R"(<?xml version="1.0" encoding="UTF-8"?>)"));
    EXPECT_EQ(PropertyList::parseMap(text), map);
    // Tries each beginning of the text, from nothing up to all but the last two characters of the
    // closing tag. None may give a partial map.
    for (std::size_t length = 0; length < text.rfind('>'); ++length) {
        ASSERT_TRUE(PropertyList::parse(text.substr(0, length)).isNull()) << length;
    }
    EXPECT_TRUE(PropertyList::parse("<plist><dict><key>a</key></dict></plist>").isNull());
}

TEST(JsonDictionary, WritesInByteOrderAndReadsStrictly) {
    JsonDictionary json;
    ASSERT_TRUE(json.parse(R"({"b": "7", "a": {"z": 1, "Y": [1, "x"]}})"));
    json.append("ids", "p");
    // Capitals come before small letters in byte order, so "Y" precedes "z". Appending to an
    // absent key starts a new array.
    EXPECT_EQ(json.toString(), R"({"a":{"Y":[1,"x"],"z":1},"b":"7","ids":["p"]})"s + '\n');
    // Unlike Value, the dictionary does not convert: the text "7" is no number, and the fallback
    // is given.
    EXPECT_EQ(json.getInt("b", -1), -1);
    EXPECT_EQ(json.getObject("a").getString("z"), "");
    // An array at the root is refused too, and so are 5000 open brackets, which must not exhaust
    // the stack. A failed parse also drops what the dictionary held before.
    for (const std::string& bad : {""s, "[1]"s, "{\"a\":"s, std::string(5000, '[')}) {
        EXPECT_FALSE(json.parse(bad));
        EXPECT_TRUE(json.empty());
    }
}

TEST_F(Io, SearchPathsAreTriedInOrderAndNoMissIsRemembered) {
    auto* files = FileUtils::getInstance();
    files->setSearchPaths({"first", root() + "second/"});
    EXPECT_EQ(files->fullPathForFilename("a.txt"), "");
    // Each file is found as soon as it exists and outranks the one before: the root comes last,
    // then "second", then "first". So an earlier hit is not kept either.
    for (const char* name : {"a.txt", "second/a.txt", "first/a.txt"}) {
        put(name, name);
        EXPECT_EQ(files->getStringFromFile("a.txt"), name);
    }
    // A folder exists but cannot be read as a file.
    EXPECT_TRUE(files->isFileExist("first"));
    EXPECT_FALSE(files->isFileExist(""));
    EXPECT_FALSE(files->readFile("first"));
    EXPECT_FALSE(files->writeStringToFile("x", ""));
}

TEST_F(Io, SettingsSurviveARestartAndAFailedWrite) {
    FileUtils::getInstance()->setWritablePath(root());
    KeyValueStore store;
    store.set("level", 3);
    // The 3 is stored before the fault begins, without a flush. The 4 stays in memory after the
    // failed one, so the second flush writes it without another set.
    sys::Files::setFault([](auto, const auto&) { return true; });
    store.set("level", 4);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(KeyValueStore().getInt("level"), 3);
    sys::Files::setFault({});
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore().getInt("level"), 4);
}

TEST_F(Io, AssetsAreReadInPieces) {
    put("sound/a.bin", "abcdef");
    EXPECT_FALSE(AssetReader::open("sound"));
    const auto asset = AssetReader::open("sound/a.bin");
    // The zeros end the text for the comparison, since only two of the eight bytes get filled.
    char bytes[8] = {};
    EXPECT_EQ(asset->seek(-2, SEEK_END), 4);
    EXPECT_EQ(asset->getRemainingLength(), 2);
    EXPECT_EQ(asset->read(bytes, sizeof bytes), 2u);
    EXPECT_STREQ(bytes, "ef");
}

TEST_F(Io, AssetsAreReadFromManyThreadsWhileTheSearchPathsChange) {
    put("a.bin", "abcdef");
    std::atomic<int> wholeReads = 0;
    {
        // The threads join when the vector goes out of scope, so the count is read only after all
        // 4 * 100 rounds are done.
        std::vector<std::jthread> readers(4);
        for (std::jthread& reader : readers) {
            reader = std::jthread([&] {
                for (int round = 0; round < 100; ++round) {
                    char bytes[8] = {};
                    const auto asset = AssetReader::open("a.bin");
                    wholeReads += asset && asset->read(bytes, sizeof bytes) == 6 && bytes == "abcdef"s;
                }
            });
        }
        for (int round = 0; round < 100; ++round) {
            // None of these folders exists. The file is still found in the asset root, whatever
            // list a reader happens to see.
            FileUtils::getInstance()->setSearchPaths({"folder" + std::to_string(round)});
        }
    }
    EXPECT_EQ(wholeReads, 400);
}

TEST_F(Io, ZipEntriesAreCheckedAgainstTheirChecksum) {
    // One stored entry: "a" holding "hello".
    const std::string entry = "\x0a\0\0\0\0\0\0\0\0\0\x86\xa6\x10\x36\5\0\0\0\5\0\0\0\1\0\0\0"s;
    // The s suffix is needed wherever a literal holds zero bytes, for a plain one would end at the
    // first of them.
    std::string zip = "PK\3\4" + entry + "ahello" + "PK\1\2\x0a\0"s + entry + std::string(14, '\0') + "a" +
                      "PK\5\6\0\0\0\0\1\0\1\0\x2f\0\0\0\x24\0\0\0\0\0"s;
    const auto archive = ZipArchive::open(put("good.zip", zip));
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->getEntryNames(), std::vector{"a"s});
    EXPECT_EQ(archive->read(0), "hello");
    // The length stays the same, so only the checksum gives the damage away. The archive still
    // opens, and the entry fails when it is read.
    zip[zip.find("hello")] = 'j';
    EXPECT_FALSE(ZipArchive::open(put("damaged.zip", zip))->read(0));
    EXPECT_FALSE(ZipArchive::open(put("cut.zip", zip.substr(0, 60))));
    EXPECT_FALSE(ZipArchive::isSafeEntryName("a/../../b"));
    EXPECT_FALSE(ZipArchive::isSafeEntryName("/b"));
    // Two dots are refused as a whole path part, not at the start of a longer name.
    EXPECT_TRUE(ZipArchive::isSafeEntryName("a/..b"));
}
