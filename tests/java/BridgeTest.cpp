#include "java/Bridge.h"

#include <gtest/gtest.h>

TEST(Bridge, FindsAMethodByClassNameAndSignature) {
    java::defineMethod("a/B", "repeat", [](const std::string& text, int count) { return java::Strings(count, text); });

    EXPECT_TRUE(java::exists(java::Side::Host, "a/B", "repeat", "(Ljava/lang/String;I)[Ljava/lang/String;"));
    EXPECT_EQ(java::call<java::Strings>("a/B", "repeat", "x", 2), (java::Strings{"x", "x"}));

    EXPECT_FALSE(java::call<java::Strings>("a/C", "repeat", "x", 2));
    EXPECT_FALSE(java::call<java::Strings>("a/B", "repeat", "x", 2.0f));
    EXPECT_FALSE(java::call("a/B", "repeat", "x", 2));
    EXPECT_FALSE(java::callNative<java::Strings>("a/B", "repeat", "x", 2));
}

TEST(Bridge, ANativeMayReplaceItselfWhileItRuns) {
    std::string calls;
    java::registerNative("a/B", "done", [&calls, word = std::string(40, 'a')] {
        java::registerNative("a/B", "done", [&calls] { calls += "b"; });
        calls += word.back();
    });

    EXPECT_TRUE(java::callNative("a/B", "done"));
    EXPECT_TRUE(java::callNative("a/B", "done"));
    EXPECT_EQ(calls, "ab");
}
