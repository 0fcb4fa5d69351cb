#pragma once
// A rich text of the user interface, split into the letters to show and the
// styled spans over them. Tags: <b>, <i>, <size=N%> (N per cent of the
// field's font size), <size=N> (N canvas units), <color=#rrggbb>, each closed
// by </b>, </i>, </size>, </color>. Anything else, a closing tag with nothing
// open, or a tag whose value does not read, stays in the text as it is
// written; a tag left open styles the rest of the text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvo::Engine {

enum class RichTextStyle { Bold, Italic, SizePercent, SizeUnits, Colour };

/// One styled stretch of a rich text's plain text.
struct RichTextSpan {
    RichTextStyle style = RichTextStyle::Bold;
    std::size_t start = 0;     // byte offset in plainText
    std::size_t end = 0;       // byte offset one past the span
    float size = 0;            // per cent of the font size, or canvas units
    std::uint32_t colour = 0;  // 0xRRGGBB

    bool operator==(const RichTextSpan&) const = default;
};

/// What a rich text shows, for the renderer to turn into styled runs.
class RichText {
public:
    /// Reads the tags of a rich text. Never fails: what is not a tag is text.
    static RichText Parse(std::string_view markup);

    std::string plainText;
    /// Non-empty spans in the order their tags opened; where two spans of the
    /// same kind overlap, the later one wins.
    std::vector<RichTextSpan> spans;
};

}  // namespace Tolvo::Engine
