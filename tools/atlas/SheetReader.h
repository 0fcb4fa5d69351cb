#pragma once
// Reads the sprite list of one SVG sheet: every direct child <g id="..."> of
// the root <svg> whose id does not start with '_' is a sprite, drawn around
// its own origin (its pivot) and moved into place on the sheet by a
// transform="translate(X Y)". Rendering is left to SpriteRenderer.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tolvo::Tools {

/// One sprite as the sheet declares it.
struct SheetSprite {
    std::string id;
    int line = 0;        // line of its <g> in the sheet
    double originX = 0;  // where its pivot lies on the sheet, canvas units
    double originY = 0;
    std::optional<std::array<double, 4>> slice;  // left, top, right, bottom insets, canvas units
    /// The pages it is packed on: sprites of one page group share pages, and never pages of another
    /// group, so that what is drawn together is held together (data-page on the sprite or the sheet).
    std::string pageGroup;
};

/// What the sheet's root says about its coordinates: the viewBox, which maps
/// user units one to one onto canvas units.
struct SheetBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// A sheet's problem, with the line it was found on (0 for the whole file).
struct SheetError {
    int line = 0;
    std::string text;
};

/// Finds a sheet's sprites and checks that the baker can place them.
class SheetReader {
public:
    /// Reads the sheet. Problems go to Errors(); sprites with problems are left out.
    explicit SheetReader(const std::filesystem::path& file);

    const std::vector<SheetSprite>& Sprites() const { return sprites; }
    const SheetBox& Box() const { return box; }
    /// The page group that the root's data-page gives the sheet's sprites; empty for the shared pages.
    const std::string& PageGroup() const { return pageGroup; }
    const std::vector<SheetError>& Errors() const { return errors; }

    /// The SVG text as read, for the renderer.
    const std::string& Text() const { return text; }

private:
    friend struct SheetParser;

    std::string text;
    SheetBox box;
    std::string pageGroup;
    std::vector<SheetSprite> sprites;
    std::vector<SheetError> errors;
};

}  // namespace Tolvo::Tools
