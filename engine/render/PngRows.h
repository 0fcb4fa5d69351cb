#pragma once
// Reads a PNG file a band of rows at a time.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Tolvo::Engine {

/// Reads a PNG picture row by row as straight-alpha RGBA, 8 bits a channel, for the texture that shows
/// it: a large atlas page goes to the graphics card a band at a time, so the whole picture is never held
/// in memory a second time beside the card's copy. Any colour type and depth is widened to RGBA as the
/// image library widens it; an interlaced file cannot be read row by row and is refused at `Open`.
class PngRows {
public:
    PngRows();
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    /// Opens the file and reads its header; false with the reason in `error` when it is missing, is no
    /// PNG, is damaged or is interlaced.
    bool Open(const std::string& path, std::string& error);
    int Width() const { return width; }
    int Height() const { return height; }
    /// Reads the next rows into `rgba`, as many as it holds (whole rows of Width() * 4 bytes) up to the
    /// last; the number read, 0 at the end, or -1 with the reason in `error` when the file is damaged.
    int Read(std::span<std::uint8_t> rgba, std::string& error);

private:
    struct Reader;
    std::unique_ptr<Reader> reader;
    int width = 0;
    int height = 0;
    int nextRow = 0;
};

}  // namespace Tolvo::Engine
