/*
 * Checks the cipher against fixed values, then by opening what it sealed itself, then with damaged
 * or foreign input, which must give an empty string.
 */
#include "desktop/Cipher.h"

#include <gtest/gtest.h>

using namespace desktop;

// Both values come from Python, whose cipher the content build uses.
TEST(Cipher, AgreesWithAnotherImplementation) {
    EXPECT_EQ(cipher::encrypt("<ZV>120</ZV>", "key"), "SF9VmZgRTP+vadf5rQFw/k+Wi7TuKqH8X3P9ug==");
    EXPECT_EQ(cipher::hashPassword("hunter2", "salt"), "wTMzmpQIbDx4KF4VovaLRzRerMIDnvhUoAgc4UJYxVw=");
}

TEST(Cipher, RoundTripsEveryPaddingAndByte) {
    std::string text;
    // The text grows by one byte a turn, so its lengths meet each base64 remainder and its bytes
    // take each value, zero included.
    for (int length = 0; length < 300; ++length) {
        const std::string sealed = cipher::encrypt(text, "key");
        ASSERT_EQ(cipher::decrypt(sealed, "key"), text);
        ASSERT_EQ(cipher::decrypt(sealed + "\n", "key"), text);
        text += static_cast<char>(length);
    }
}

TEST(Cipher, GivesNothingForWhatItDidNotMake) {
    const std::string sealed = cipher::encrypt("a saved game of some length", "key");
    std::string changed = sealed;
    // Puts in another base64 letter, so the text still decodes and the change itself must be
    // noticed.
    changed[30] = changed[30] == 'A' ? 'B' : 'A';

    EXPECT_EQ(cipher::decrypt(sealed, "other key"), "");
    for (const std::string& bad : {changed, sealed.substr(0, 40), sealed.substr(0, 41), sealed.substr(0, 8),
                                   std::string("===="), std::string(" \n"), std::string("not base64 at all!")})
        EXPECT_EQ(cipher::decrypt(bad, "key"), "") << bad;
}
