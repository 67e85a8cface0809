/*
 * Checks that saved values and the device token are enciphered at rest and come back intact, and
 * that a failed load or write is named by a code. A session plays the host, providing the data
 * folder, the file faults and the Java side that encryption calls. The code passed to a write is
 * input as well as output, so it has to be cleared between attempts.
 */
#include "drive/Session.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "shell/AndroidUtil.h"
#include "shell/VersionUtil.h"
#include "shell/util/ZVCrypto.h"
#include "system/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using testing::HasSubstr;
using testing::Not;
using Code = ICrypto::EncryptionType;

class Crypto : public testing::Test {
protected:
    // Must stay above path, whose initialiser asks it for the data folder; members are built in
    // the order they are declared.
    drive::Session host;
    ZVCrypto crypto;
    const ValueMap saved = {{"gems", "secret"}};
    const std::string path = host.dataFolder() + "file.sav";
};

TEST_F(Crypto, TaggedValuesSurviveMissingTags) {
    // An end tag that stands before the start tag is passed over, and a missing tag leaves that
    // side of the text open.
    for (const char* plain : {"<ZV>120</ZV>", "120</ZV>junk", "</ZV><ZV>120", "120"}) {
        EXPECT_EQ(crypto.decryptWithTags(crypto.encrypt(plain)), "120") << plain;
    }
}

TEST_F(Crypto, TheLoaderTakesPlainListsAndNamesWhatFails) {
    const std::string list = PropertyList::write(saved);
    // A plain list, even amid junk, reports the same success code as an encrypted one.
    const std::pair<std::string, Code> cases[] = {
        {"junk" + list + "junk", Code::Base64AndAES256},
        {crypto.encrypt(list), Code::Base64AndAES256},
        {"", Code::ErrorMalformedPropertyListString},
        {crypto.encrypt(list).substr(4), Code::ErrorMalformedPropertyListString},
        {list.substr(0, list.size() - 4), Code::ErrorMalformedPropertyListString},
    };
    for (const auto& [text, expected] : cases) {
        Code code{};
        EXPECT_EQ(crypto.loadValueMapFromEncryptedString(text, code),
                  ICrypto::isFailure(expected) ? ValueMap() : saved);
        EXPECT_EQ(code, expected) << text;
    }
    Code code{};
    crypto.loadEncryptedValueMapFromFile(path, code);
    EXPECT_EQ(toString(code), "ErrorFileNotFound");
}

TEST_F(Crypto, AFailedWriteIsReportedAndKeepsTheOldFile) {
    ASSERT_TRUE(crypto.writeEncryptedValueMapToFile(saved, path));
    EXPECT_THAT(*sys::Files::read(path), Not(HasSubstr("secret")));

    Code code{};
    sys::Files::setFault([](sys::Files::Step step, const std::string&) { return step == sys::Files::Step::Write; });
    EXPECT_FALSE(crypto.writeEncryptedValueMapToFile({}, path, code));
    EXPECT_EQ(code, Code::ErrorFileWrite);

    // The fault is gone, but code still holds ErrorFileWrite from the attempt before, and that
    // alone stops this write.
    sys::Files::setFault({});
    EXPECT_FALSE(crypto.writeEncryptedValueMapToFile({}, path, code)) << "a failure code refuses the write";

    code = {};
    java::remove(java::Side::Host, AndroidUtil::getAppMainActivityName(), "encryptString");
    EXPECT_FALSE(crypto.writeEncryptedValueMapToFile({}, path, code));
    EXPECT_EQ(code, Code::ErrorAES256Encrypt);
    // Three attempts to write an empty map have failed, so the first map must still be there.
    EXPECT_EQ(crypto.loadEncryptedValueMapFromFile(path), saved);
}

TEST_F(Crypto, TheDeviceTokenIsStoredEncipheredAndAnOldPlainOneIsStillRead) {
    EXPECT_EQ(VersionUtil::getDeviceToken(), ".");
    VersionUtil::setDeviceToken("token-1234");
    EXPECT_THAT(KeyValueStore::getInstance()->getString("deviceToken"), Not(HasSubstr("token-1234")));
    EXPECT_EQ(VersionUtil::getDeviceToken(), "token-1234");

    KeyValueStore::getInstance()->set("deviceToken", "older");
    EXPECT_EQ(VersionUtil::getDeviceToken(), "older");
}
