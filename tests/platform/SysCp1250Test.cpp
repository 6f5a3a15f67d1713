/*
 * Checks the conversion between UTF-8 and code page 1250 in both directions, and the character
 * count that goes with it. Converting to the code page never fails: what has no byte there becomes
 * a question mark.
 */
#include <gtest/gtest.h>

#include "platform/sys/Cp1250.h"

namespace plat {
namespace {

TEST(Cp1250, PolishLettersHaveTheirCodePageBytes) {
    const std::string utf8 = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
    const std::string bytes = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
    EXPECT_EQ(Utf8ToCp1250(utf8), bytes);
    EXPECT_EQ(Cp1250ToUtf8(bytes), utf8);
}

TEST(Cp1250, EveryByteSurvivesARoundTrip) {
    std::string all;
    // Zero is left out; the bytes the code page leaves undefined, such as 0x81, are included and
    // must come back unchanged.
    for (int b = 1; b < 256; ++b) all += char(b);
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(all)), all);
    EXPECT_EQ(Cp1250ToUtf8("\x80\x84\x96"), "€„–");
}

TEST(Cp1250, CharactersItCannotHoldBecomeQuestionMarks) {
    struct Case {
        const char* utf8;
        const char* expected;
    } cases[] = {
        {"a中b", "a?b"},           // three-byte character
        {"x😀y", "x?y"},           // four-byte character
        {"é ü ß", "\xE9 \xFC \xDF"},  // Latin letters the page does hold
        {"ñ", "?"},
        {"a\xFF" "b", "a?b"},      // not UTF-8 at all
        {"\xC5", "?"},             // cut-off sequence
        {"\xC0\xAF", "??"},        // overlong '/'
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1250(c.utf8), c.expected) << c.utf8;
}

TEST(Cp1250, LengthCountsCharactersNotBytes) {
    EXPECT_EQ(Utf8Length(""), 0u);
    // Nine of the letters take two bytes, so the text is 26 bytes long but 17 characters.
    EXPECT_EQ(Utf8Length("Zażółć gęślą jaźń"), 17u);
    EXPECT_EQ(Utf8Length("😀"), 1u);
}

}  // namespace
}  // namespace plat
