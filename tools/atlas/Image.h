#pragma once
// A picture in memory as the baker handles it: premultiplied ARGB pixels,
// one 32-bit word each, rows packed without gaps (cairo's ARGB32 layout).

#include <cstdint>
#include <vector>

namespace Tolvo::Tools {

class Image {
public:
    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height, 0) {}

    int Width() const { return width; }
    int Height() const { return height; }
    std::uint32_t& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    std::uint8_t Alpha(int x, int y) const { return At(x, y) >> 24; }
    std::uint32_t* Data() { return pixels.data(); }
    const std::uint32_t* Data() const { return pixels.data(); }

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace Tolvo::Tools
