/*
 * Turns markup into plain text and a list of styled spans in one pass. An opening tag adds a span
 * and puts its index on a stack; a closing tag ends the innermost open span that it matches;
 * whatever is not a tag is copied as text. Span bounds are byte offsets into plainText, taken from
 * its length when the tag is read, so tags themselves take up no room in them.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Tolvo::Engine {
namespace {

constexpr std::string_view sizePrefix = "size=";
constexpr std::string_view colourPrefix = "color=#";
constexpr std::size_t colourDigits = 6;

/// A positive decimal number such as 170 or 1.5, and nothing else.
std::optional<float> ReadSize(std::string_view digits) {
    // std::from_chars would also accept forms such as "1e5" or "inf", so the characters are
    // checked first.
    bool onlyDigits =
        std::all_of(digits.begin(), digits.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    if (digits.empty() || digits.front() == '.' || !onlyDigits) {
        return std::nullopt;
    }
    float value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A second point stops the parse early, so "1.2.3" fails on end; "0" fails on the last test.
    if (error != std::errc() || end != digits.data() + digits.size() || !(value > 0)) {
        return std::nullopt;
    }
    return value;
}

// Takes exactly six hex digits, in either case, as one number: "ff8000" gives 0xFF8000, while
// "ff80zz" stops early and is refused.
std::optional<std::uint32_t> ReadColour(std::string_view hex) {
    if (hex.size() != colourDigits) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (error != std::errc() || end != hex.data() + hex.size()) {
        return std::nullopt;
    }
    return value;
}

/// An opening tag's style and value, if the tag's inside is one.
std::optional<RichTextSpan> ReadOpening(std::string_view inside) {
    RichTextSpan span;
    if (inside == "b") {
        span.style = RichTextStyle::Bold;
    } else if (inside == "i") {
        span.style = RichTextStyle::Italic;
    } else if (inside.starts_with(sizePrefix)) {
        std::string_view value = inside.substr(sizePrefix.size());
        bool percent = value.ends_with('%');
        if (percent) {
            value.remove_suffix(1);
        }
        std::optional<float> size = ReadSize(value);
        if (!size) {
            return std::nullopt;
        }
        span.style = percent ? RichTextStyle::SizePercent : RichTextStyle::SizeUnits;
        span.size = *size;
    } else if (inside.starts_with(colourPrefix)) {
        std::optional<std::uint32_t> colour = ReadColour(inside.substr(colourPrefix.size()));
        if (!colour) {
            return std::nullopt;
        }
        span.style = RichTextStyle::Colour;
        span.colour = *colour;
    } else {
        return std::nullopt;
    }
    return span;
}

/// Whether a closing tag's name closes a span of this style.
bool Closes(std::string_view name, RichTextStyle style) {
    switch (style) {
        case RichTextStyle::Bold:
            return name == "b";
        case RichTextStyle::Italic:
            return name == "i";
        case RichTextStyle::SizePercent:
        case RichTextStyle::SizeUnits:
            return name == "size";
        case RichTextStyle::Colour:
            return name == "color";
    }
    return false;
}

/// Reads rich text left to right, keeping the spans still open.
class Reader {
public:
    explicit Reader(std::string_view markup) : markup(markup) {}

    RichText Read() {
        std::size_t position = 0;
        while (position < markup.size()) {
            std::size_t close =
                markup[position] == '<' ? markup.find('>', position + 1) : std::string_view::npos;
            if (close != std::string_view::npos && Tag(markup.substr(position + 1, close - position - 1))) {
                position = close + 1;
            } else {
                // Only one character is copied, so the search resumes right behind a refused '<'.
                // In "a < b <i>c</i>" the first '<' pairs with the '>' of "<i>" and stays text,
                // yet "<i>" is still read as a tag.
                result.plainText.push_back(markup[position]);
                ++position;
            }
        }
        // Spans without a closing tag run to the end of the text.
        for (std::size_t index : open) {
            Finish(index);
        }
        // Removal has to wait until here, because open holds indexes into spans that an earlier
        // removal would shift.
        std::erase_if(result.spans, [](const RichTextSpan& span) { return span.start >= span.end; });
        return std::move(result);
    }

private:
    /// Applies a tag and tells whether it was one.
    bool Tag(std::string_view inside) {
        if (inside.starts_with('/')) {
            std::string_view name = inside.substr(1);
            // Tags may overlap: in "<b><i>x</b>y</i>" the "</b>" passes over the open italic span,
            // which goes on to cover y.
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (Closes(name, result.spans[*it].style)) {
                    Finish(*it);
                    // The base of a reverse iterator lies one element behind it, so the next one's
                    // base is the element itself.
                    open.erase(std::next(it).base());
                    return true;
                }
            }
            return false;
        }
        std::optional<RichTextSpan> span = ReadOpening(inside);
        if (!span) {
            return false;
        }
        span->start = result.plainText.size();
        open.push_back(result.spans.size());
        result.spans.push_back(*span);
        return true;
    }

    void Finish(std::size_t index) { result.spans[index].end = result.plainText.size(); }

    std::string_view markup;
    RichText result;
    std::vector<std::size_t> open;  // indexes into result.spans, innermost last
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    return Reader(markup).Read();
}

}  // namespace Tolvo::Engine
