/*
 * Checks that broken UTF-8 is replaced and good text left alone, and that code points are appended
 * and excerpts cut correctly.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace Tolvo::Engine;

TEST(Utf8, MakeValidReplacesEveryBadSequenceAndKeepsGoodOnes) {
    // The UTF-8 form of U+FFFD. The table expects one mark for each rejected byte, so a three-byte
    // surrogate gives three.
    const std::string mark = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string valid;
    };
    const Case cases[] = {
        {"Grüße 遊ぶ 🦊", "Grüße 遊ぶ 🦊"},
        {"a\x80z", "a" + mark + "z"},                     // stray continuation byte
        {"a\xC3", "a" + mark},                            // cut short at the end
        {"\xE3\x81z", mark + mark + "z"},                 // cut short before a letter
        {"\xC0\xAF", mark + mark},                        // overlong '/'
        {"\xED\xA0\x80", mark + mark + mark},             // surrogate
        {"\xF4\x90\x80\x80", mark + mark + mark + mark},  // beyond U+10FFFF
        {std::string("a\0b", 3), "a" + mark + "b"},       // NUL
    };
    for (const Case& c : cases) {
        bool changed = false;
        EXPECT_EQ(Utf8::MakeValid(c.text, changed), c.valid);
        // The flag must be set exactly when the text was altered.
        EXPECT_EQ(changed, c.text != c.valid);
    }
}

TEST(Utf8, AppendWritesEachLength) {
    std::string text;
    for (char32_t codePoint : {U'A', U'é', U'遊', U'🦊'}) {
        Utf8::Append(text, codePoint);
    }
    EXPECT_EQ(text, "Aé遊🦊");
    // The limit counts characters, not bytes: these two take six bytes. The dots appear only when
    // something was cut.
    EXPECT_EQ(Utf8::Excerpt("遊ぶ。車", 2), "遊ぶ...");
    EXPECT_EQ(Utf8::Excerpt("ab", 2), "ab");
}
