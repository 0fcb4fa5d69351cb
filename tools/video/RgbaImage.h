#pragma once

#include <cstdint>
#include <vector>

namespace Tolvo::Tools {

/// A picture as the video encoder takes it: 8-bit R, G, B, A in memory order, rows top to bottom,
/// width * 4 bytes each.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace Tolvo::Tools
