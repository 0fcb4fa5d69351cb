#pragma once
// Draws a still of a screen from baked atlases, as the game would show it in
// a window of a given size, so that an artist can look at the baked art in
// place before any scene exists. The screen is described in a small text
// file, one command a line (a line that starts with '#' is a comment):
//
//   colour #fdf3df                       clears the screen
//   fill NAME                            stretches a sprite over the whole screen
//   tile NAME                            repeats a sprite over the whole screen
//   row NAME ANCHOR X Y                  repeats a sprite along x across the screen
//   sprite NAME ANCHOR X Y [SCALE]       one sprite, its pivot at the anchor plus (X, Y)
//   slice NAME ANCHOR X Y WIDTH HEIGHT   a nine-slice stretched to WIDTH x HEIGHT, its
//                                        top-left corner at the anchor plus (X, Y)
//
// Positions are canvas units, y down. The screen is 1536 units high and as
// wide as the window's shape gives, from 2048 to 3584; ANCHOR is one of
// centre, top, bottom, left, right, top-left, top-right, bottom-left,
// bottom-right. Frames are taken at the smallest baked scale that is not
// smaller than the window's pixels per canvas unit, as the renderer picks.

#include <filesystem>
#include <string>

namespace Tolvo::Tools {

class AtlasMock {
public:
    /// atlasDirectory holds the baked <folder>.json files and their pages.
    explicit AtlasMock(std::filesystem::path atlasDirectory);

    /// Draws the layout into a PNG of width x height pixels; false (with the
    /// problem logged) when the layout or an atlas cannot be used.
    bool Draw(const std::filesystem::path& layout, int width, int height,
              const std::filesystem::path& png) const;

private:
    std::filesystem::path atlasDirectory;
};

}  // namespace Tolvo::Tools
