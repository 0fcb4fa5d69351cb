#pragma once
// The size of a laid-out text, for layout rows and scroll views that size
// themselves to their texts, with what the layout found on the way.

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Tolvo::Engine {

/// What measuring a text tells its caller.
struct TextMetrics {
    /// Canvas units: the widest line by the height of all lines, as the fonts
    /// space them (ink may reach a little beyond).
    glm::vec2 size{0, 0};
    int lineCount = 0;
    /// Characters that no face has, drawn as boxes. The renderer also logs a
    /// warning for a text with any.
    int unknownGlyphs = 0;
    /// The faces the layout took its glyphs from, in order of first use.
    std::vector<std::string> fontFamilies;
};

}  // namespace Tolvo::Engine
