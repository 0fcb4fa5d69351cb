#pragma once
// A text drawn into pixels: what a text field uploads as its texture and
// places by its box.

#include "engine/text/TextMetrics.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace Tolvo::Engine {

/// A drawn text and where it lies in the box it was aligned in.
struct TextImage {
    /// Pixels; both 0 when nothing shows (an empty text, only spaces).
    int width = 0;
    int height = 0;
    /// Premultiplied red, green, blue, alpha bytes in that order
    /// (SDL_PIXELFORMAT_RGBA32), rows from the top, width * 4 bytes a row.
    std::vector<std::uint8_t> pixels;
    /// Canvas units: width and height divided by the request's pixel scale.
    glm::vec2 size{0, 0};
    /// Canvas units, x to the right and y down: where the image's top-left
    /// corner lies from the top-left corner of the text's box. The box is the
    /// wrap width (or the text's own width) by the box height (or the text's
    /// own height). The image covers only the ink, so the offset is mostly
    /// positive, and whole pixels, so the glyphs stay sharp when the box's
    /// corner lies on a pixel.
    glm::vec2 offset{0, 0};
    TextMetrics metrics;
};

}  // namespace Tolvo::Engine
