#pragma once
// Bakes one top-level folder of the assets into an atlas: every sprite of
// every sheet in it, at full and half size, trimmed by alpha and packed into
// pages of at most 4096x4096 pixels with padding and edge extrusion (the
// sprites of a page group on pages of their own), and a description
// <folder>.json that the renderer reads:
//
//   {"scales": [{"scale": 1.0, "pages": ["app-1x-0.png"]}, {"scale": 0.5, "pages": ["app-05x-0.png"]}],
//    "sprites": {"app/star": {"size": [w, h], "pivot": [px, py], "slice": [l, t, r, b],
//                             "frames": [{"page": 0, "rect": [x, y, w, h]}, ...]}}}
//
// size, pivot and slice are canvas units; the pivot is measured from the
// trimmed picture's top-left corner, y down, and slice insets from its edges.
// frames[i] belongs to scales[i]; its rect is in pixels of that scale's page.
// Problems are logged as errors by file, line and sprite id, and then nothing
// is written.

#include <filesystem>
#include <string>

namespace Tolvo::Tools {

class AtlasBaker {
public:
    /// assetsRoot holds the folders; folder is one of them ("app", "cast").
    AtlasBaker(std::filesystem::path assetsRoot, std::string folder);

    /// Writes the atlas into outputDirectory; false when any sheet has a problem.
    bool Bake(const std::filesystem::path& outputDirectory) const;

private:
    std::filesystem::path assetsRoot;
    std::string folder;
};

}  // namespace Tolvo::Tools
