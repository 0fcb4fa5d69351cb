#pragma once
// Draws sheet sprites straight from their SVG with librsvg and cairo, so an
// artist sees a rig without baking an atlas. Each sprite is drawn in its own
// space: SVG units, y down, its pivot at the origin.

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

    explicit SpritePainter(const SpriteSheetIndex& index) : index(index) {}

    /// The sprite's inked box around its pivot, or nothing for an unknown sprite.
    std::optional<Box> Bounds(std::string_view sprite);
    /// Draws the sprite through the context's current matrix; false if it cannot.
    bool Paint(cairo_t* context, std::string_view sprite);

private:
    struct HandleRelease {
        void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
    };
    struct Sheet {
        std::unique_ptr<RsvgHandle, HandleRelease> handle;
        RsvgRectangle viewport{};
    };

    Sheet* OpenSheet(const SheetSprite& sprite);

    const SpriteSheetIndex& index;
    std::map<std::string, Sheet> sheets;
    std::map<std::string, Box, std::less<>> boxes;
};

}  // namespace Tolvo::Tools
