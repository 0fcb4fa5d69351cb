#include "tools/rig/SpritePainter.h"

#include "engine/core/Log.h"

namespace Tolvo::Tools {

using Engine::Log::Error;

SpritePainter::Sheet* SpritePainter::OpenSheet(const SheetSprite& sprite) {
    const std::string file = sprite.file.string();
    auto found = sheets.find(file);
    if (found != sheets.end()) {
        return found->second.handle ? &found->second : nullptr;
    }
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

bool SpritePainter::Paint(cairo_t* context, std::string_view name) {
    auto box = Bounds(name);
    if (!box) {
        return false;
    }
    if (box->width <= 0 || box->height <= 0) {
        return true;  // nothing inked
    }
    const SheetSprite* sprite = index.Find(name);
    Sheet* sheet = OpenSheet(*sprite);
    const std::string id = "#" + sprite->id;
    // Drawn in place on the whole sheet, moved so that the pivot lands on the
    // origin: librsvg's single-element drawing leaves out every part with an
    // `opacity` (cheeks, glints, shadows), its layer drawing does not.
    cairo_save(context);
    cairo_translate(context, -sprite->pivot.x, -sprite->pivot.y);
    GError* error = nullptr;
    const bool drawn =
        rsvg_handle_render_layer(sheet->handle.get(), context, id.c_str(), &sheet->viewport, &error);
    cairo_restore(context);
    if (!drawn) {
        Error("{}: cannot draw the sprite '{}': {}", sprite->file.string(), sprite->id,
              error ? error->message : "unknown error");
        g_clear_error(&error);
        return false;
    }
    return true;
}

}  // namespace Tolvo::Tools
