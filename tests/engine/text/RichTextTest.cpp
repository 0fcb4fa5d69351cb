#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tolvo::Engine;

namespace {

RichTextSpan Span(RichTextStyle style, std::size_t start, std::size_t end, float size = 0,
                  std::uint32_t colour = 0) {
    return RichTextSpan{style, start, end, size, colour};
}

struct Case {
    const char* markup;
    const char* plain;
    std::vector<RichTextSpan> spans;
};

}  // namespace

TEST(RichText, ReadsTagsAndKeepsEverythingElseAsText) {
    using S = RichTextStyle;
    const std::vector<Case> cases = {
        {"plain & <simple> 3 > 2", "plain & <simple> 3 > 2", {}},
        {"a<b>bold</b>c", "aboldc", {Span(S::Bold, 1, 5)}},
        {"<i>x</i>", "x", {Span(S::Italic, 0, 1)}},
        {"<b><size=170%>Head</size></b>\n\n",
         "Head\n\n",
         {Span(S::Bold, 0, 4), Span(S::SizePercent, 0, 4, 170)}},
        {"<size=100%><b>Lead\n</b></size>", "Lead\n", {Span(S::SizePercent, 0, 5, 100), Span(S::Bold, 0, 5)}},
        {"<size=36>x</size><size=1.5>y</size>",
         "xy",
         {Span(S::SizeUnits, 0, 1, 36), Span(S::SizeUnits, 1, 2, 1.5f)}},
        {"<color=#FF8000>o</color>", "o", {Span(S::Colour, 0, 1, 0, 0xFF8000)}},
        // Nested spans of one kind: the inner one is listed later and wins.
        {"<size=50%>a<size=200%>b</size>c</size>",
         "abc",
         {Span(S::SizePercent, 0, 3, 50), Span(S::SizePercent, 1, 2, 200)}},
        // Crossed tags each close their own kind.
        {"<b>a<i>b</b>c</i>", "abc", {Span(S::Bold, 0, 2), Span(S::Italic, 1, 3)}},
        // A tag left open styles the rest; one closed with nothing open is text.
        {"<b>open", "open", {Span(S::Bold, 0, 4)}},
        {"x</b>y</size>", "x</b>y</size>", {}},
        // Unknown tags and values that do not read stay as written.
        {"<u>u</u><B>B</B>", "<u>u</u><B>B</B>", {}},
        {"<size=>a<size=-2>b<size=x%>c<size=1e3>d", "<size=>a<size=-2>b<size=x%>c<size=1e3>d", {}},
        {"<size=0>z</size>", "<size=0>z</size>", {}},
        {"<color=#12345>a<color=red>b<color=#GG0000>c", "<color=#12345>a<color=red>b<color=#GG0000>c", {}},
        // Stray brackets around a real tag.
        {"<<b>x</b>>", "<x>", {Span(S::Bold, 1, 2)}},
        {"a < b", "a < b", {}},
        {"<", "<", {}},
        {"<>", "<>", {}},
        // Empty spans are left out.
        {"<b></b>x", "x", {}},
        // Pango markup means nothing here.
        {"&amp; <span foreground='red'>r</span>", "&amp; <span foreground='red'>r</span>", {}},
        // Multi-byte letters: offsets are bytes.
        {"é<b>ü</b>", "éü", {Span(S::Bold, 2, 4)}},
    };
    for (const Case& c : cases) {
        RichText rich = RichText::Parse(c.markup);
        EXPECT_EQ(rich.plainText, c.plain) << c.markup;
        EXPECT_EQ(rich.spans, c.spans) << c.markup;
    }
}
