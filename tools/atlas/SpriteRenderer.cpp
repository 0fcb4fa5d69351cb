/*
 * Renders a sprite in two passes. Render asks librsvg for its bounds, draws it at scale 1 over
 * those, and trims to the pixels with alpha; the trimmed box, in canvas units, then fixes the part
 * of the sheet that each frame shows. The frame at scale 1 is cropped from that first drawing and
 * other scales are drawn afresh. Callers check LoadError() first, since Render uses the handle
 * without testing it.
 */
#include "tools/atlas/SpriteRenderer.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace Tolvo::Tools {
namespace {

/// Room left around librsvg's bounds for anti-aliasing, canvas units.
constexpr int kBoundsMargin = 2;
/// The largest drawing, before clipping and trimming, that is rendered at all,
/// canvas units a side.
constexpr int kMaxDrawingSide = 8192;

int FloorEven(double value) {
    // std::floor goes down for negative values too: -3 gives -4, where integer division would give
    // -2.
    return static_cast<int>(std::floor(value / 2)) * 2;
}
int CeilEven(double value) {
    return static_cast<int>(std::ceil(value / 2)) * 2;
}

void FreeHandle(void* handle) {
    if (handle != nullptr) {
        g_object_unref(handle);
    }
}

std::string ElementId(const SheetSprite& sprite) {
    // librsvg looks an element up by its id with a # in front.
    return "#" + sprite.id;
}

/// The smallest box around the pixels with any alpha; empty (width 0) when none.
struct PaintedBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

PaintedBox FindPainted(const Image& image) {
    // Starts inside out, so a 10x10 picture with no paint keeps left 10 and right 0, which Render
    // takes as empty. right and bottom lie one past the last painted pixel.
    PaintedBox box{image.Width(), image.Height(), 0, 0};
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.Alpha(x, y) != 0) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x + 1);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y + 1);
            }
        }
    }
    return box;
}

Image Crop(const Image& image, int left, int top, int width, int height) {
    Image cropped(width, height);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = image.Data() + std::size_t(top + y) * image.Width() + left;
        std::copy_n(row, width, &cropped.At(0, y));
    }
    return cropped;
}

}  // namespace

SpriteRenderer::SpriteRenderer(const std::filesystem::path& file, const SheetBox& box)
    : handle(nullptr, &FreeHandle), box(box) {
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_file(file.c_str(), &error));
    if (!handle) {
        loadError = error ? error->message : "librsvg cannot load it";
        g_clear_error(&error);
    }
}

SpriteRenderer::~SpriteRenderer() = default;

bool SpriteRenderer::Draw(const SheetSprite& sprite, double scale, int left, int top, Image& image) const {
    // Cairo draws straight into image's own pixels, so the stride is four bytes a pixel with no
    // padding, and image has to start out transparent.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.Data()), CAIRO_FORMAT_ARGB32, image.Width(), image.Height(),
        image.Width() * 4);
    cairo_t* cairo = cairo_create(surface);
    // Scale comes first so that left and top stay in canvas units: with left 10 and scale 0.5, x
    // 30 on the sheet lands on pixel (30 - 10) * 0.5 = 10.
    cairo_scale(cairo, scale, scale);
    cairo_translate(cairo, -left, -top);
    // The viewport is the sheet's viewBox, so user units stay canvas units.
    RsvgRectangle viewport{box.x, box.y, box.width, box.height};
    GError* error = nullptr;
    bool drawn = rsvg_handle_render_layer(handle.get(), cairo, ElementId(sprite).c_str(), &viewport, &error);
    g_clear_error(&error);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return drawn;
}

std::variant<RenderedSprite, std::string> SpriteRenderer::Render(const SheetSprite& sprite,
                                                                 std::span<const double> scales) const {
    RsvgRectangle viewport{box.x, box.y, box.width, box.height};
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), ElementId(sprite).c_str(), &viewport, &ink,
                                            &logical, &error)) {
        std::string text = fmt::format("cannot be measured: {}", error ? error->message : "unknown error");
        g_clear_error(&error);
        return text;
    }
    if (ink.width <= 0 || ink.height <= 0) {
        return std::string("is empty: it draws nothing");
    }
    // Rounds outwards: ink from 11.3 to 31.3 spans 9.3 to 33.3 with the margin, giving left 8 and
    // width 34 - 8 = 26.
    int left = FloorEven(ink.x - kBoundsMargin);
    int top = FloorEven(ink.y - kBoundsMargin);
    int width = CeilEven(ink.x + ink.width + kBoundsMargin) - left;
    int height = CeilEven(ink.y + ink.height + kBoundsMargin) - top;
    // Tested before the picture is allocated; at the limit it takes 8192 * 8192 * 4 bytes, or 256
    // MiB.
    if (width > kMaxDrawingSide || height > kMaxDrawingSide) {
        return fmt::format("draws over {}x{} canvas units before clipping, more than {} a side", width,
                           height, kMaxDrawingSide);
    }

    Image full(width, height);
    if (!Draw(sprite, 1.0, left, top, full)) {
        return std::string("cannot be drawn");
    }
    PaintedBox painted = FindPainted(full);
    if (painted.right <= painted.left || painted.bottom <= painted.top) {
        return std::string("is empty: nothing of it is painted");
    }
    // Even edges on the sheet: the box is then whole pixels at half size too.
    RenderedSprite rendered;
    // With left 8 and paint from pixel 3 to 23, the box runs from 10 to 32 and is 22 wide, so 11
    // pixels at half size. The drawing's own edges are even, so rounding out never leaves it and
    // Crop stays inside.
    rendered.left = left + FloorEven(painted.left);
    rendered.top = top + FloorEven(painted.top);
    rendered.width = left + CeilEven(painted.right) - rendered.left;
    rendered.height = top + CeilEven(painted.bottom) - rendered.top;

    for (double scale : scales) {
        if (scale == 1.0) {
            rendered.frames.push_back(
                Crop(full, rendered.left - left, rendered.top - top, rendered.width, rendered.height));
            continue;
        }
        Image frame(static_cast<int>(std::lround(rendered.width * scale)),
                    static_cast<int>(std::lround(rendered.height * scale)));
        if (!Draw(sprite, scale, rendered.left, rendered.top, frame)) {
            return fmt::format("cannot be drawn at scale {}", scale);
        }
        rendered.frames.push_back(std::move(frame));
    }
    return rendered;
}

}  // namespace Tolvo::Tools
