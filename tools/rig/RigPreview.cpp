/*
 * Turns a rig and its clips into PNG pictures. A posed frame holds draw items that are already
 * composed, so measuring and painting need nothing more from the clip. Both writers measure all
 * their frames first and pass that one box to WriteCells, which lays out the cells and has
 * PaintFrame draw each of them. Rig space is y up while sprites and pictures are y down; Measure
 * and SpriteMatrix do the flipping.
 */
#include "tools/rig/RigPreview.h"

#include "engine/core/Log.h"
#include "engine/motion/Pose.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Tolvo::Tools {
namespace {

// Room around the character in each cell, and below it for the label (canvas units).
constexpr double cellMargin = 24;
// Added to the cell height only when the picture is labelled.
constexpr double labelHeight = 40;
constexpr double labelSize = 26;
constexpr double groundLineWidth = 3;
// The cream of the cast's card in the look reference, and a quiet ink for labels.
constexpr double background[3] = {0xfd / 255.0, 0xf3 / 255.0, 0xdf / 255.0};
constexpr double ink[3] = {0x8d / 255.0, 0x87 / 255.0, 0xa8 / 255.0};

/// The cairo matrix that draws a sprite (SVG units, y down) through a draw
/// item's transform into the picture: the rig's origin at (originX, originY), y down.
cairo_matrix_t SpriteMatrix(const glm::mat3& m, double scale, double originX, double originY) {
    // A point is flipped to y up, transformed and flipped back, which negates the off-diagonal
    // terms and the vertical shift but not the diagonal. With no turn, scale 2 and a shift of (10,
    // 5), the pivot lands 20 pixels right of the origin and 10 above it.
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, scale * m[0][0], -scale * m[0][1], -scale * m[1][0], scale * m[1][1],
                      scale * m[2][0] + originX, -scale * m[2][1] + originY);
    return matrix;
}

}  // namespace

// The pose starts from rest, so a null clip gives the resting figure and the time is ignored.
RigPreview::Frame RigPreview::Pose(const Engine::ClipData* clip, float time, std::string label) const {
    Engine::Pose pose = Engine::Pose::Rest(rig);
    if (clip) {
        Engine::EvaluateClip(rig, *clip, time, pose);
    }
    return {std::move(label), Engine::ComposeWorld(rig, pose)};
}

// Takes one box around all the frames, so that a movement from frame to frame is not hidden by a
// changing framing.
RigPreview::Bounds RigPreview::Measure(const std::vector<Frame>& frames) {
    constexpr double far = std::numeric_limits<double>::max();
    // Starts inside out, so the first corner measured replaces all four sides.
    Bounds bounds{far, far, -far, -far};
    for (const Frame& frame : frames) {
        for (const Engine::DrawItem& item : frame.items) {
            auto box = painter.Bounds(item.sprite);
            // A sprite that cannot be measured adds nothing to the box.
            if (!box) {
                continue;
            }
            // All four corners are needed because the transform may turn the sprite: a box 10 wide
            // and 20 high takes 20 by 10 after a quarter turn.
            for (double x : {box->x, box->x + box->width}) {
                for (double y : {box->y, box->y + box->height}) {
                    // Sprite space is y down; the transform takes y up.
                    const glm::vec3 p = item.transform * glm::vec3(x, -y, 1);
                    bounds = {std::min(bounds.left, double(p.x)), std::min(bounds.bottom, double(p.y)),
                              std::max(bounds.right, double(p.x)), std::max(bounds.top, double(p.y))};
                }
            }
        }
    }
    // Still inside out means that nothing was measured; the zero box then gives a cell made of
    // margins only.
    if (bounds.left > bounds.right) {
        return {};
    }
    return bounds;
}

void RigPreview::PaintFrame(cairo_t* context, const Frame& frame, double originX, double originY) {
    for (const Engine::DrawItem& item : frame.items) {
        cairo_save(context);
        const cairo_matrix_t matrix = SpriteMatrix(item.transform, pixelsPerUnit, originX, originY);
        // This replaces the context's matrix instead of adding to it, so the origin must be in
        // pixels of the whole picture, not of the cell.
        cairo_set_matrix(context, &matrix);
        painter.Paint(context, item.sprite);  // a failure is logged by the painter
        cairo_restore(context);
    }
}

bool RigPreview::WriteSheet(const std::vector<Frame>& frames, int columns,
                            const std::filesystem::path& file) {
    if (frames.empty()) {
        return false;
    }
    // A lone frame without a label gets no label band; several frames get one even if their labels
    // are empty.
    const bool labelled = frames.size() > 1 || !frames.front().label.empty();
    return WriteCells(frames, columns, Measure(frames), labelled, file);
}

bool RigPreview::WriteStrip(const std::vector<Frame>& frames, const std::filesystem::path& folder,
                            const std::string& stem) {
    // Measured over the whole strip, not per file, so the character does not jump when the
    // pictures are played in turn.
    const Bounds bounds = Measure(frames);
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto file = folder / fmt::format("{}-{:04}.png", stem, i);
        // Stops at the first failure; files written before it stay in the folder.
        if (!WriteCells({frames[i]}, 1, bounds, false, file)) {
            return false;
        }
    }
    return !frames.empty();
}

// The frames must not be empty, or the clamp below would have an upper limit under its lower one.
// Both callers see to that.
bool RigPreview::WriteCells(const std::vector<Frame>& frames, int columns, const Bounds& bounds,
                            bool labelled, const std::filesystem::path& file) {
    columns = std::clamp(columns, 1, static_cast<int>(frames.size()));
    // Rounds up, so a last row that is only partly filled still gets its space: 5 frames in 2
    // columns take (5 + 2 - 1) / 2 = 3 rows.
    const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
    const double cellWidth = (bounds.right - bounds.left + 2 * cellMargin) * pixelsPerUnit;
    const double cellHeight =
        (bounds.top - bounds.bottom + 2 * cellMargin + (labelled ? labelHeight : 0)) * pixelsPerUnit;
    const int width = static_cast<int>(std::ceil(cellWidth * columns));
    const int height = static_cast<int>(std::ceil(cellHeight * rows));
    // Cairo reports a failed creation through the surface's status, not a null pointer, so it
    // comes out as a failed write at the end.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, background[0], background[1], background[2]);
    cairo_paint(cr);
    for (size_t i = 0; i < frames.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const double cellX = cellWidth * static_cast<double>(column);
        const double cellY = cellHeight * static_cast<double>(row);
        // Puts the box's left and top edges one margin inside the cell. For a box from -50 to 50
        // at 2 pixels per unit, the origin is (24 + 50) * 2 = 148 pixels from the cell's left.
        const double originX = cellX + (cellMargin - bounds.left) * pixelsPerUnit;
        const double originY = cellY + (cellMargin + bounds.top) * pixelsPerUnit;
        // The ground the character stands on, so that a hop shows.
        cairo_set_source_rgba(cr, ink[0], ink[1], ink[2], 0.35);
        cairo_set_line_width(cr, groundLineWidth * pixelsPerUnit);
        cairo_move_to(cr, cellX + cellMargin * pixelsPerUnit * 0.5, originY);
        cairo_line_to(cr, cellX + cellWidth - cellMargin * pixelsPerUnit * 0.5, originY);
        cairo_stroke(cr);
        // Painted after the ground line, so the character covers it.
        PaintFrame(cr, frames[i], originX, originY);
        if (labelled) {
            cairo_set_source_rgb(cr, ink[0], ink[1], ink[2]);
            cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, labelSize * pixelsPerUnit);
            cairo_move_to(cr, cellX + cellMargin * pixelsPerUnit,
                          cellY + cellHeight - cellMargin * pixelsPerUnit * 0.6);
            cairo_show_text(cr, frames[i].label.c_str());
        }
    }
    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png(surface.get(), file.string().c_str()) != CAIRO_STATUS_SUCCESS) {
        Engine::Log::Error("{}: cannot write the picture", file.string());
        return false;
    }
    return true;
}

}  // namespace Tolvo::Tools
