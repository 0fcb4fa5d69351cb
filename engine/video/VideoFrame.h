#pragma once

#include <cstdint>
#include <vector>

namespace Tolvo::Engine {

/// One decoded picture of a video, ready to upload into a texture: 8-bit R, G, B, A in that order in
/// memory (SDL_PIXELFORMAT_RGBA32), rows from top to bottom with no padding. Videos are opaque, so
/// alpha is 255 and the colours are premultiplied as they stand.
struct VideoFrame {
    int width = 0;   // pixels
    int height = 0;  // pixels
    /// Which frame of the clip this is, counted from 0; -1 before the first is decoded.
    int index = -1;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    int Pitch() const { return width * 4; }  // bytes from one row to the next
};

}  // namespace Tolvo::Engine
