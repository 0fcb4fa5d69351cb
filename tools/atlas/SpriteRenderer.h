#pragma once
// Draws the sprites of one sheet with librsvg, each by itself at each scale
// the atlas is baked at, trimmed by alpha. librsvg's bounds ignore clip
// paths, so the picture is drawn over its unclipped bounds and then trimmed
// to what is really painted.

#include "tools/atlas/Image.h"
#include "tools/atlas/SheetReader.h"

#include <librsvg/rsvg.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Tolvo::Tools {

/// A sprite drawn and trimmed. The trimmed box lies on even canvas units, so
/// that the half-size frame covers exactly the same part of the sheet.
struct RenderedSprite {
    int left = 0;  // trimmed box on the sheet, canvas units
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<Image> frames;  // one for each scale, each width * scale by height * scale pixels
};

class SpriteRenderer {
public:
    /// Loads the sheet for drawing; LoadError() tells whether that failed.
    SpriteRenderer(const std::filesystem::path& file, const SheetBox& box);
    ~SpriteRenderer();
    SpriteRenderer(const SpriteRenderer&) = delete;
    SpriteRenderer& operator=(const SpriteRenderer&) = delete;

    const std::string& LoadError() const { return loadError; }

    /// Draws one sprite at each scale (the first must be 1); an error text when
    /// it is empty or cannot be drawn.
    std::variant<RenderedSprite, std::string> Render(const SheetSprite& sprite,
                                                     std::span<const double> scales) const;

private:
    bool Draw(const SheetSprite& sprite, double scale, int left, int top, Image& image) const;

    std::unique_ptr<RsvgHandle, void (*)(void*)> handle;
    SheetBox box;
    std::string loadError;
};

}  // namespace Tolvo::Tools
