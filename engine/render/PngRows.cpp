/*
 * Decodes a PNG through libpng into RGBA rows, as many per call as the caller's buffer holds. Open
 * checks the signature, sets up the conversions and publishes the size; Read then continues from
 * the row where the last call stopped. The Reader owns the file and libpng's structures, and its
 * callbacks carry bytes in and error messages out. A libpng error jumps back into ReadHeader or
 * ReadRow, which turn it into false.
 */
#include "engine/render/PngRows.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <fstream>

namespace Tolvo::Engine {

namespace {

constexpr std::size_t signatureBytes = 8;
constexpr int bytesPerPixel = 4;
constexpr png_byte opaque = 0xff;

}  // namespace

/// libpng's state for one file. libpng reports an error by jumping back to the last setjmp, so each
/// call into it is made from a small function below that sets one and holds nothing that must be
/// destroyed.
struct PngRows::Reader {
    std::ifstream file;
    png_structp png = nullptr;
    png_infop info = nullptr;
    char message[256] = {};

    ~Reader() {
        if (png) {
            // Reached after a failed Open too, when the info structure may not have been made.
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        }
    }

    static void OnRead(png_structp png, png_bytep data, png_size_t bytes) {
        auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
        reader->file.read(reinterpret_cast<char*>(data), static_cast<std::streamsize>(bytes));
        if (reader->file.gcount() != static_cast<std::streamsize>(bytes)) {
            // png_error does not return: it goes through OnError and jumps out of the libpng call
            // that wanted the bytes.
            png_error(png, "the file is cut short");
        }
    }

    static void OnError(png_structp png, png_const_charp text) {
        auto* reader = static_cast<Reader*>(png_get_error_ptr(png));
        // The text is copied into a fixed buffer because the jump below runs no destructors, so a
        // std::string in use here could leak. This function must not return to libpng.
        std::snprintf(reader->message, sizeof reader->message, "%s", text ? text : "damaged");
        png_longjmp(png, 1);
    }
    // Warnings (an unknown colour profile and the like) do not stop the reading.
    static void OnWarning(png_structp, png_const_charp) {}
};

namespace {

/// Reads the header and asks for RGBA with 8 bits a channel; false when libpng reported an error.
bool ReadHeader(png_structp png, png_infop info, bool& interlaced) {
    // setjmp gives 0 when first called and a nonzero value when an error jumps back here.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    // Open has already read these bytes from the file, so libpng must not expect them again.
    png_set_sig_bytes(png, static_cast<int>(signatureBytes));
    png_read_info(png, info);
    const png_byte colourType = png_get_color_type(png, info);
    interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    png_set_strip_16(png);
    png_set_packing(png);
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (colourType == PNG_COLOR_TYPE_GRAY) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) {
        png_set_tRNS_to_alpha(png);
    }
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    // Fills in alpha only for pictures with neither an alpha channel nor a tRNS chunk, which has
    // become alpha above. An RGB picture thus gets a fourth byte of 0xff.
    if ((colourType & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(png, info, PNG_INFO_tRNS) == 0) {
        png_set_filler(png, opaque, PNG_FILLER_AFTER);
    }
    // Makes the row size and bit depth that Open asks for describe the converted rows rather than
    // those in the file.
    png_read_update_info(png, info);
    return true;
}

/// Reads one row into `row`; false when libpng reported an error.
bool ReadRow(png_structp png, png_bytep row) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_row(png, row, nullptr);
    return true;
}

}  // namespace

// Defined here because the unique_ptr needs the complete Reader, which the header only declares.
PngRows::PngRows() = default;
PngRows::~PngRows() = default;

bool PngRows::Open(const std::string& path, std::string& error) {
    // Replaces any earlier picture. The size stays zero until the end of Open, so Read refuses to
    // work after a failed one.
    reader = std::make_unique<Reader>();
    width = 0;
    height = 0;
    nextRow = 0;
    reader->file.open(path, std::ios::binary);
    if (!reader->file) {
        error = "cannot open it";
        return false;
    }
    png_byte signature[signatureBytes] = {};
    reader->file.read(reinterpret_cast<char*>(signature), signatureBytes);
    if (reader->file.gcount() != static_cast<std::streamsize>(signatureBytes) ||
        png_sig_cmp(signature, 0, signatureBytes) != 0) {
        error = "it is not a PNG";
        return false;
    }
    reader->png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, reader.get(), Reader::OnError, Reader::OnWarning);
    reader->info = reader->png ? png_create_info_struct(reader->png) : nullptr;
    // A failed read structure leaves info null as well, so one test covers both.
    if (!reader->info) {
        error = "out of memory";
        return false;
    }
    png_set_read_fn(reader->png, reader.get(), Reader::OnRead);
    bool interlaced = false;
    if (!ReadHeader(reader->png, reader->info, interlaced)) {
        error = reader->message;
        return false;
    }
    if (interlaced) {
        error = "it is interlaced";
        return false;
    }
    const png_uint_32 columns = png_get_image_width(reader->png, reader->info);
    const png_uint_32 rows = png_get_image_height(reader->png, reader->info);
    // Confirms that the conversions gave four bytes a pixel, as Read spaces its rows by that: 100
    // pixels must make 400 bytes.
    if (png_get_rowbytes(reader->png, reader->info) != std::size_t{columns} * bytesPerPixel ||
        png_get_bit_depth(reader->png, reader->info) != 8) {
        error = "its pixels cannot be read as RGBA";
        return false;
    }
    width = static_cast<int>(columns);
    height = static_cast<int>(rows);
    return true;
}

int PngRows::Read(std::span<std::uint8_t> rgba, std::string& error) {
    if (!reader || !reader->png || width <= 0) {
        error = "no picture is open";
        return -1;
    }
    const std::size_t rowBytes = std::size_t{static_cast<unsigned>(width)} * bytesPerPixel;
    int read = 0;
    // Only whole rows are written: at 400 bytes a row, a buffer of 1000 takes two and its last 200
    // bytes stay untouched. A buffer shorter than one row gives 0, just as the end of the picture
    // does.
    for (std::size_t at = 0; at + rowBytes <= rgba.size() && nextRow < height; at += rowBytes) {
        if (!ReadRow(reader->png, rgba.data() + at)) {
            error = reader->message;
            // Rows already read in this call are not reported; the caller sees only the failure.
            return -1;
        }
        ++nextRow;
        ++read;
    }
    return read;
}

}  // namespace Tolvo::Engine
