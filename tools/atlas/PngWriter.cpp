#include "tools/atlas/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace Tolvo::Tools {
namespace {

// zlib's best level with the Paeth filter: pages come out a quarter smaller
// than at level 3 (the installed game is mostly pages), and reading them back
// is as quick.
constexpr int kCompressionLevel = 9;

/// One row of premultiplied ARGB words as straight RGBA bytes.
void Unpremultiply(const std::uint32_t* source, int width, png_byte* row) {
    for (int x = 0; x < width; ++x) {
        std::uint32_t pixel = source[x];
        unsigned alpha = pixel >> 24;
        unsigned channels[3] = {(pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff};
        for (int c = 0; c < 3; ++c) {
            row[4 * x + c] = alpha == 0 ? 0 : static_cast<png_byte>((channels[c] * 255 + alpha / 2) / alpha);
        }
        row[4 * x + 3] = static_cast<png_byte>(alpha);
    }
}

struct FileCloser {
    // The deleter of the file's one owner, the unique_ptr below.
    void operator()(std::FILE* file) const { std::fclose(file); }  // NOLINT(cppcoreguidelines-owning-memory)
};

}  // namespace

std::string PngWriter::Write(const Image& image, const std::filesystem::path& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        return "cannot be opened for writing";
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return "out of memory";
    }
    std::vector<png_byte> row(std::size_t(image.Width()) * 4);
    // libpng reports its failures by jumping back here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "cannot be written";
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, image.Width(), image.Height(), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kCompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
    png_write_info(png, info);
    for (int y = 0; y < image.Height(); ++y) {
        Unpremultiply(image.Data() + std::size_t(y) * image.Width(), image.Width(), row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    if (std::fflush(file.get()) != 0 || std::ferror(file.get())) {
        return "cannot be written";
    }
    return "";
}

}  // namespace Tolvo::Tools
