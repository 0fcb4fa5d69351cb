#pragma once
// Poses a character's rig by one of its clips and paints the frames: one
// picture of several moments side by side (a contact sheet), or a strip of
// single frames at a steady rate, for an artist checking a movement.

#include "engine/motion/ClipSet.h"
#include "engine/motion/DrawItem.h"
#include "engine/motion/RigData.h"
#include "tools/rig/SpritePainter.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Tolvo::Tools {

class RigPreview {
public:
    struct Frame {
        std::string label;
        std::vector<Engine::DrawItem> items;
    };

    RigPreview(const Engine::RigData& rig, SpritePainter& painter, double pixelsPerUnit)
        : rig(rig), painter(painter), pixelsPerUnit(pixelsPerUnit) {}

    /// The rig posed by the clip at a time, or at rest when there is no clip.
    Frame Pose(const Engine::ClipData* clip, float time, std::string label) const;
    /// Paints the frames in rows of `columns` cells of one size into a PNG; false on failure.
    bool WriteSheet(const std::vector<Frame>& frames, int columns, const std::filesystem::path& file);
    /// Writes each frame to its own PNG, `<stem>-0000.png` on, all framed alike; false on failure.
    bool WriteStrip(const std::vector<Frame>& frames, const std::filesystem::path& folder,
                    const std::string& stem);

private:
    struct Bounds {
        double left = 0, bottom = 0, right = 0, top = 0;  // rig space, y up
    };
    Bounds Measure(const std::vector<Frame>& frames);
    bool WriteCells(const std::vector<Frame>& frames, int columns, const Bounds& bounds, bool labelled,
                    const std::filesystem::path& file);
    void PaintFrame(cairo_t* context, const Frame& frame, double originX, double originY);

    const Engine::RigData& rig;
    SpritePainter& painter;
    double pixelsPerUnit;
};

}  // namespace Tolvo::Tools
