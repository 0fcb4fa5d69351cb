/*
 * Measures and draws sprites from their SVG sheets, loading, measuring and rendering on first use
 * and keeping the results in three maps. Paint asks Render for an upright picture, Render asks
 * Bounds for its size, and both reach the sheet through OpenSheet. The maps are never cleared, and
 * a std::map does not move its elements, so the pointers handed between these methods stay valid
 * as long as the painter. The index is held by reference and must outlive it.
 */
#include "tools/rig/SpritePainter.h"

#include "engine/core/Log.h"

#include <cmath>

namespace Tolvo::Tools {

using Engine::Log::Error;

SpritePainter::Sheet* SpritePainter::OpenSheet(const SheetSprite& sprite) {
    const std::string file = sprite.file.string();
    auto found = sheets.find(file);
    if (found != sheets.end()) {
        return found->second.handle ? &found->second : nullptr;
    }
    // The entry is made before loading, so a sheet that fails stays in the map with an empty
    // handle: later calls return null without reading the file or logging again.
    Sheet& sheet = sheets[file];
    GError* error = nullptr;
    sheet.handle.reset(rsvg_handle_new_from_file(file.c_str(), &error));
    if (!sheet.handle) {
        Error("{}: cannot read the sheet: {}", file, error ? error->message : "unknown error");
        g_clear_error(&error);
        return nullptr;
    }
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength width{}, height{};
    rsvg_handle_get_intrinsic_dimensions(sheet.handle.get(), &hasWidth, &width, &hasHeight, &height,
                                         &hasViewBox, &sheet.viewport);
    if (!hasViewBox) {
        // Without a viewBox, user units are the sheet's own pixels.
        double pixelWidth = 0, pixelHeight = 0;
        rsvg_handle_get_intrinsic_size_in_pixels(sheet.handle.get(), &pixelWidth, &pixelHeight);
        sheet.viewport = {0, 0, pixelWidth, pixelHeight};
    }
    return &sheet;
}

// Successful boxes are kept; a failure is not, so it is tried again on the next call.
std::optional<SpritePainter::Box> SpritePainter::Bounds(std::string_view name) {
    if (auto known = boxes.find(name); known != boxes.end()) {
        return known->second;
    }
    const SheetSprite* sprite = index.Find(name);
    Sheet* sheet = sprite ? OpenSheet(*sprite) : nullptr;
    if (!sheet) {
        return std::nullopt;
    }
    // The layer's box is on the sheet, where the pivot is known; the element's own box forgets it.
    const std::string id = "#" + sprite->id;
    // The ink rectangle takes in strokes, which the logical one leaves out, so only the ink is
    // used.
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(sheet->handle.get(), id.c_str(), &sheet->viewport, &ink, &logical,
                                            &error)) {
        Error("{}: cannot measure the sprite '{}': {}", sprite->file.string(), sprite->id,
              error ? error->message : "unknown error");
        g_clear_error(&error);
        return std::nullopt;
    }
    // The viewport is the viewBox itself, so the box is in the sheet's user units.
    const Box box{ink.x - sprite->pivot.x, ink.y - sprite->pivot.y, ink.width, ink.height};
    boxes.emplace(std::string(name), box);
    return box;
}

const SpritePainter::Picture* SpritePainter::Render(std::string_view name) {
    if (auto known = pictures.find(name); known != pictures.end()) {
        return &known->second;
    }
    auto box = Bounds(name);
    if (!box) {
        Error("the sprite '{}' is not in the sheets", name);
        return nullptr;
    }
    // A margin of a unit keeps the soft edges.
    const Box framed{std::floor(box->x) - 1, std::floor(box->y) - 1, std::ceil(box->width) + 3,
                     std::ceil(box->height) + 3};
    // Three units are added to each size: one for the margin on either side and one for what
    // flooring the corner may take away. A box from 2.7 to 12.9 becomes 1 to 15. The pixel size is
    // rounded up so that no part of a unit is cut off.
    Picture picture{framed,
                    std::unique_ptr<cairo_surface_t, SurfaceRelease>(cairo_image_surface_create(
                        CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(framed.width * pixelsPerUnit)),
                        static_cast<int>(std::ceil(framed.height * pixelsPerUnit))))};
    const SheetSprite* sprite = index.Find(name);
    // Neither lookup can be null here, since a box exists only for a sprite that was found in a
    // sheet that opened.
    Sheet* sheet = OpenSheet(*sprite);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(picture.surface.get()),
                                                               cairo_destroy);
    // The scale comes first so that the shift below is in sheet units. With the pivot at 100 and
    // the frame starting at -20, the shift is -80 and the pivot lands 20 units into the picture.
    cairo_scale(context.get(), pixelsPerUnit, pixelsPerUnit);
    cairo_translate(context.get(), -framed.x - sprite->pivot.x, -framed.y - sprite->pivot.y);
    // Drawn in place on the whole sheet: librsvg's single-element drawing
    // leaves out every part with an `opacity`, its layer drawing does not.
    const std::string id = "#" + sprite->id;
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(sheet->handle.get(), context.get(), id.c_str(), &sheet->viewport, &error)) {
        Error("{}: cannot draw the sprite '{}': {}", sprite->file.string(), sprite->id,
              error ? error->message : "unknown error");
        g_clear_error(&error);
        return nullptr;
    }
    cairo_surface_flush(picture.surface.get());
    // Stored only once drawn, so a failed drawing is never served as a finished picture.
    return &pictures.emplace(std::string(name), std::move(picture)).first->second;
}

bool SpritePainter::Paint(cairo_t* context, std::string_view name) {
    const Picture* picture = Render(name);
    if (!picture) {
        return false;
    }
    cairo_save(context);
    // The shift is in sprite units and must come before the shrinking, which turns the picture's
    // pixels back into units. The size on the page therefore does not depend on this painter's
    // resolution.
    cairo_translate(context, picture->box.x, picture->box.y);
    cairo_scale(context, 1 / pixelsPerUnit, 1 / pixelsPerUnit);
    cairo_set_source_surface(context, picture->surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_GOOD);
    cairo_paint(context);
    cairo_restore(context);
    return true;
}

}  // namespace Tolvo::Tools
