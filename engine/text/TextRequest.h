#pragma once
// What a text field asks the text renderer to draw or measure. Two equal
// requests give the same picture, so the renderer keeps its work by the
// whole request.

#include <glm/vec4.hpp>

#include <cstddef>
#include <string>

namespace Tolvo::Engine {

enum class TextAlignment { Left, Centre, Right };
enum class TextVerticalAlignment { Top, Middle, Bottom };

/// One text as a text field of the user interface holds it.
struct TextRequest {
    /// UTF-8. A line feed starts a new line; a carriage return shows nothing.
    std::string text;
    /// Reads the tags that RichText lists; off, every character shows as written.
    bool richText = false;
    /// Canvas units: the height of the font's em square.
    float fontSize = 48;
    /// Pixels per canvas unit: 0.625 for a 960-pixel-high window on the 1536-unit-high screen.
    float pixelScale = 1;
    bool bold = false;
    /// Red, green, blue, alpha from 0 to 1, not premultiplied. Each colour is
    /// its own picture: fade or tint a shown text when drawing it instead.
    glm::vec4 colour{1, 1, 1, 1};
    /// BCP 47, such as "ja-JP" or "ar-SA": picks the faces and the glyph forms.
    std::string language = "en-US";
    /// Lays the lines out right to left: neutral characters at a line's ends
    /// follow the right-to-left order. Alignment does not change with it.
    bool rightToLeft = false;
    /// Canvas units; 0 keeps each line whole. Words longer than the width are broken.
    float wrapWidth = 0;
    TextAlignment alignment = TextAlignment::Left;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Top;
    /// Canvas units: the box the text is aligned in vertically; 0 is the text's own height.
    float boxHeight = 0;
    /// Distance of the baselines as a multiple of the fonts' line height.
    float lineSpacing = 1;

    bool operator==(const TextRequest&) const = default;
};

/// Hashes every field of a request, for the renderer's cache.
struct TextRequestHash {
    std::size_t operator()(const TextRequest& request) const;
};

}  // namespace Tolvo::Engine
