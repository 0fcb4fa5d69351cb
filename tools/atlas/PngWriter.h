#pragma once
// Writes a baked page as a PNG file with straight (not premultiplied) alpha,
// the same bytes for the same picture, and quickly: a page is millions of
// pixels and the build writes it on every change of a sheet.

#include "tools/atlas/Image.h"

#include <filesystem>
#include <string>

namespace Tolvo::Tools {

class PngWriter {
public:
    /// Writes image to path; an error text when that fails, else empty.
    static std::string Write(const Image& image, const std::filesystem::path& path);
};

}  // namespace Tolvo::Tools
