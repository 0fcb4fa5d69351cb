/*
 * Turns a plain-text layout into a PNG picture of a screen, using the pages and JSON descriptions
 * that the atlas baker writes. Draw reads the layout line by line, asks Atlases for the frame a
 * line names, and paints it at once, so later lines cover earlier ones. Positions and sizes stay
 * in canvas units throughout; the matrix set at the start of Draw turns them into image pixels,
 * and DrawPart alone deals with page pixels. Frames borrow their page surfaces from Atlases, which
 * therefore has to outlive them.
 */
#include "tools/atlas/AtlasMock.h"

#include "engine/core/Log.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace Tolvo::Tools {
namespace {

using Engine::Log::Error;

// The height is fixed and the width follows the image's shape, between 4:3 (2048 wide) and 7:3
// (3584 wide).
constexpr double kScreenHeight = 1536;  // canvas units
constexpr double kMinScreenWidth = 2048;
constexpr double kMaxScreenWidth = 3584;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// One baked frame, ready to draw.
struct Frame {
    // Borrowed from the page cache in Atlases, which destroys it.
    cairo_surface_t* page = nullptr;
    double x = 0, y = 0, width = 0, height = 0;  // on the page, pixels
    double scale = 1;                            // pixels per canvas unit on the page
    double spriteWidth = 0, spriteHeight = 0;    // canvas units
    double pivotX = 0, pivotY = 0;
    // Insets from the left, top, right and bottom edges, in canvas units; they stay zero for a
    // sprite without a slice.
    double slice[4] = {0, 0, 0, 0};
};

/// The atlases a layout uses, loaded the first time one of their sprites is named.
class Atlases {
public:
    Atlases(std::filesystem::path directory, double pixelsPerUnit)
        : directory(std::move(directory)), pixelsPerUnit(pixelsPerUnit) {}

    // The part of the name before the first '/' picks the description: "app/star" is looked up in
    // app.json, under its full name. Failures are logged here, so callers need only pass them on.
    std::optional<Frame> Find(const std::string& name) {
        std::string folder = name.substr(0, name.find('/'));
        auto loaded = atlases.find(folder);
        if (loaded == atlases.end()) {
            std::ifstream stream(directory / (folder + ".json"));
            if (!stream) {
                Error("{}: no baked atlas", (directory / (folder + ".json")).string());
                return std::nullopt;
            }
            loaded = atlases.emplace(folder, nlohmann::json::parse(stream)).first;
        }
        const nlohmann::json& atlas = loaded->second;
        // Reading an absent key of a const json object with [] is undefined, so presence has to be
        // checked first, here and for the optional slice below.
        if (!atlas["sprites"].contains(name)) {
            Error("no sprite {} in the {} atlas", name, folder);
            return std::nullopt;
        }
        const nlohmann::json& sprite = atlas["sprites"][name];
        // The smallest scale that still has a pixel for each of the window's.
        std::size_t chosen = 0;
        for (std::size_t i = 0; i < atlas["scales"].size(); ++i) {
            double scale = atlas["scales"][i]["scale"];
            // With scales 1.0 and 0.5, an image 768 pixels high needs 0.5 pixels per unit and
            // takes the half-size frame; one 1000 high needs about 0.65 and keeps full size. When
            // no scale is large enough the first entry stays chosen, which works because the baker
            // lists the largest first.
            if (scale >= pixelsPerUnit && scale < double(atlas["scales"][chosen]["scale"])) {
                chosen = i;
            }
        }
        const nlohmann::json& frame = sprite["frames"][chosen];
        // A frame's page number counts within the page list of its own scale.
        std::string pageName = atlas["scales"][chosen]["pages"][int(frame["page"])];
        Frame result;
        result.page = Page(pageName);
        result.x = frame["rect"][0];
        result.y = frame["rect"][1];
        result.width = frame["rect"][2];
        result.height = frame["rect"][3];
        result.scale = atlas["scales"][chosen]["scale"];
        result.spriteWidth = sprite["size"][0];
        result.spriteHeight = sprite["size"][1];
        result.pivotX = sprite["pivot"][0];
        result.pivotY = sprite["pivot"][1];
        if (sprite.contains("slice")) {
            for (int i = 0; i < 4; ++i) {
                result.slice[i] = sprite["slice"][i];
            }
        }
        return result;
    }

private:
    cairo_surface_t* Page(const std::string& name) {
        auto found = pages.find(name);
        if (found == pages.end()) {
            Surface page(cairo_image_surface_create_from_png((directory / name).c_str()),
                         &cairo_surface_destroy);
            found = pages.emplace(name, std::move(page)).first;
        }
        return found->second.get();
    }

    std::filesystem::path directory;
    double pixelsPerUnit;
    std::map<std::string, nlohmann::json> atlases;
    // Keyed by file name, so sprites that share a page decode it once.
    std::map<std::string, Surface> pages;
};

/// Draws part of a frame (source box in canvas units of the sprite) into a
/// box of the screen (canvas units).
void DrawPart(cairo_t* cairo, const Frame& frame, double sx, double sy, double sw, double sh, double dx,
              double dy, double dw, double dh) {
    // Empty parts are normal: a slice inset of zero gives a row or column with no size, and
    // scaling by it would divide by zero.
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) {
        return;
    }
    cairo_save(cairo);
    // Whole pixels, so that the parts of a nine-slice meet without a seam.
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(cairo, dx, dy, dw, dh);
    // Painting draws the whole page, so this clip is what keeps neighbouring sprites out. It is
    // set before the matrix changes because the box is in canvas units.
    cairo_clip(cairo);
    cairo_translate(cairo, dx, dy);
    // From here one unit is one page pixel. With a frame scale of 0.5, a source 100 units wide
    // covers 50 page pixels; drawn 200 units wide, each is stretched by 4. The next translation
    // then brings the source box's corner to (dx, dy).
    cairo_scale(cairo, dw / (sw * frame.scale), dh / (sh * frame.scale));
    cairo_translate(cairo, -(frame.x + sx * frame.scale), -(frame.y + sy * frame.scale));
    cairo_set_source_surface(cairo, frame.page, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

void DrawSprite(cairo_t* cairo, const Frame& frame, double x, double y, double scale) {
    // Places the pivot, not the corner, at (x, y): with a pivot of 50 and a scale of 2, x = 1000
    // puts the left edge at 900.
    DrawPart(cairo, frame, 0, 0, frame.spriteWidth, frame.spriteHeight, x - frame.pivotX * scale,
             y - frame.pivotY * scale, frame.spriteWidth * scale, frame.spriteHeight * scale);
}

// Corners keep their size, edges stretch along one axis and the middle along both; (x, y) is the
// top-left corner and the pivot is not used. For a sprite 100 wide with side insets 20 and 30,
// drawn 300 wide, the source cuts 0, 20, 70, 100 land on 0, 20, 270, 300. Without insets only the
// middle part has a size, and it stretches the whole sprite.
void DrawSlice(cairo_t* cairo, const Frame& frame, double x, double y, double width, double height) {
    const double w = frame.spriteWidth, h = frame.spriteHeight;
    const double l = frame.slice[0], t = frame.slice[1], r = frame.slice[2], b = frame.slice[3];
    const double sourceX[] = {0, l, w - r, w}, sourceY[] = {0, t, h - b, h};
    const double screenX[] = {x, x + l, x + width - r, x + width},
                 screenY[] = {y, y + t, y + height - b, y + height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            DrawPart(cairo, frame, sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                     sourceY[row + 1] - sourceY[row], screenX[column], screenY[row],
                     screenX[column + 1] - screenX[column], screenY[row + 1] - screenY[row]);
        }
    }
}

// The point of the screen that a layout's x and y are added to. As y runs down, moving up from
// "bottom" takes a negative y.
std::optional<std::pair<double, double>> Anchor(const std::string& name, double width) {
    static const std::map<std::string, std::pair<double, double>> anchors{
        {"centre", {0.5, 0.5}}, {"top", {0.5, 0}},       {"bottom", {0.5, 1}},
        {"left", {0, 0.5}},     {"right", {1, 0.5}},     {"top-left", {0, 0}},
        {"top-right", {1, 0}},  {"bottom-left", {0, 1}}, {"bottom-right", {1, 1}}};
    auto found = anchors.find(name);
    if (found == anchors.end()) {
        return std::nullopt;
    }
    return std::pair{found->second.first * width, found->second.second * kScreenHeight};
}

}  // namespace

AtlasMock::AtlasMock(std::filesystem::path atlasDirectory) : atlasDirectory(std::move(atlasDirectory)) {}

bool AtlasMock::Draw(const std::filesystem::path& layout, int width, int height,
                     const std::filesystem::path& png) const {
    std::ifstream stream(layout);
    if (!stream) {
        Error("{}: cannot be read", layout.string());
        return false;
    }
    double pixelsPerUnit = height / kScreenHeight;
    // An image of 3000x768 has 0.5 pixels per unit and would be 6000 units wide; it is held to
    // 3584, which is 1792 pixels, leaving 604 on each side.
    double screenWidth = std::clamp(width / pixelsPerUnit, kMinScreenWidth, kMaxScreenWidth);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy);
    cairo_t* cairo = cairo_create(surface.get());
    // Bars beyond the widest or narrowest shape, as the renderer leaves them.
    cairo_translate(cairo, (width - screenWidth * pixelsPerUnit) / 2, 0);
    cairo_scale(cairo, pixelsPerUnit, pixelsPerUnit);
    cairo_rectangle(cairo, 0, 0, screenWidth, kScreenHeight);
    // Keeps colour, tile and row out of the bars, which stay transparent as cairo created them.
    cairo_clip(cairo);

    Atlases atlases(atlasDirectory, pixelsPerUnit);
    std::string line;
    bool ok = true;
    // The first line that fails ends the loop.
    for (int number = 1; std::getline(stream, line) && ok; ++number) {
        std::istringstream words(line);
        std::string command, name, anchorName;
        words >> command;
        if (command.empty() || command[0] == '#') {
            continue;
        }
        auto fail = [&](const std::string& text) {
            Error("{}:{}: {}", layout.string(), number, text);
            ok = false;
        };
        if (command == "colour") {
            std::string hex;
            words >> hex;
            unsigned value = 0;
            // The length is checked as well because sscanf alone would accept fewer digits, such
            // as #fff.
            if (hex.size() != 7 || std::sscanf(hex.c_str(), "#%06x", &value) != 1) {
                fail("colour takes #rrggbb");
                continue;
            }
            cairo_set_source_rgb(cairo, ((value >> 16) & 255) / 255.0, ((value >> 8) & 255) / 255.0,
                                 (value & 255) / 255.0);
            cairo_paint(cairo);
            continue;
        }
        words >> name;
        // The sprite is looked up before the command is checked, so an unknown command is reported
        // only when its sprite exists.
        auto frame = atlases.Find(name);
        if (!frame) {
            ok = false;
            continue;
        }
        if (command == "fill") {
            DrawPart(cairo, *frame, 0, 0, frame->spriteWidth, frame->spriteHeight, 0, 0, screenWidth,
                     kScreenHeight);
            continue;
        }
        if (command == "tile") {
            // Copies start at the top-left corner of the screen; the clip cuts those that cross
            // the right and bottom edges.
            for (double y = 0; y < kScreenHeight; y += frame->spriteHeight) {
                for (double x = 0; x < screenWidth; x += frame->spriteWidth) {
                    DrawPart(cairo, *frame, 0, 0, frame->spriteWidth, frame->spriteHeight, x, y,
                             frame->spriteWidth, frame->spriteHeight);
                }
            }
            continue;
        }
        double x = 0, y = 0;
        words >> anchorName >> x >> y;
        auto anchor = Anchor(anchorName, screenWidth);
        if (!words || !anchor) {
            fail(fmt::format("{} takes a sprite, an anchor and x y", command));
            continue;
        }
        x += anchor->first;
        y += anchor->second;
        if (command == "sprite") {
            double scale = 1;
            if (!(words >> scale)) {
                // A failed read can store 0 in scale, so the default is set again.
                scale = 1;
            }
            DrawSprite(cairo, *frame, x, y, scale);
        } else if (command == "row") {
            double step = frame->spriteWidth;
            // Moves the copy at x by whole steps until its left edge lies in (-step, 0], so the
            // row spans the screen and x only shifts its phase. With a step of 100, a left edge at
            // 250 becomes 250 - 3 * 100 = -50.
            double start = x - frame->pivotX - std::ceil((x - frame->pivotX) / step) * step;
            for (double left = start; left < screenWidth; left += step) {
                DrawSprite(cairo, *frame, left + frame->pivotX, y, 1);
            }
        } else if (command == "slice") {
            double w = 0, h = 0;
            if (!(words >> w >> h)) {
                fail("slice takes a width and a height");
                continue;
            }
            DrawSlice(cairo, *frame, x, y, w, h);
        } else {
            fail(fmt::format("unknown command {}", command));
        }
    }
    cairo_destroy(cairo);
    // A layout with a problem writes no picture. The surface outlives the context destroyed above
    // because its unique_ptr still holds it.
    if (ok && cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        Error("{}: cannot be written", png.string());
        ok = false;
    }
    return ok;
}

}  // namespace Tolvo::Tools
