#pragma once
// Draws sheet sprites straight from their SVG with librsvg and cairo, so an
// artist sees a rig without baking an atlas. Each sprite is drawn in its own
// space: SVG units, y down, its pivot at the origin. Each is rendered upright
// once into a picture and then drawn turned and stretched, as the game draws
// its baked pictures (librsvg itself fails on turned parts with an opacity).

#include "tools/rig/SpriteSheetIndex.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Tolvo::Tools {

class SpritePainter {
public:
    struct Box {
        double x = 0, y = 0, width = 0, height = 0;  // around the pivot, y down
    };

    /// `pixelsPerUnit`: the resolution of the upright pictures.
    SpritePainter(const SpriteSheetIndex& index, double pixelsPerUnit)
        : index(index), pixelsPerUnit(pixelsPerUnit) {}

    /// The sprite's inked box around its pivot, or nothing for an unknown sprite.
    std::optional<Box> Bounds(std::string_view sprite);
    /// Draws the sprite through the context's current matrix; false if it cannot.
    bool Paint(cairo_t* context, std::string_view sprite);

private:
    struct HandleRelease {
        void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
    };
    struct SurfaceRelease {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    };
    struct Sheet {
        std::unique_ptr<RsvgHandle, HandleRelease> handle;
        RsvgRectangle viewport{};
    };
    struct Picture {
        Box box;  // with a margin for the soft edges
        std::unique_ptr<cairo_surface_t, SurfaceRelease> surface;
    };

    Sheet* OpenSheet(const SheetSprite& sprite);
    const Picture* Render(std::string_view sprite);

    const SpriteSheetIndex& index;
    double pixelsPerUnit;
    std::map<std::string, Sheet> sheets;
    std::map<std::string, Box, std::less<>> boxes;
    std::map<std::string, Picture, std::less<>> pictures;
};

}  // namespace Tolvo::Tools
