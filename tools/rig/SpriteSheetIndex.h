#pragma once
// Finds every sprite of the SVG sheets under an assets folder by the sheet
// conventions: each `*.svg` whose name does not start with `_` is a sheet,
// each direct child `<g id="...">` of its root `<svg>` whose id does not
// start with `_` is a sprite named `<folder relative to assets>/<id>`, and
// the `<g>`'s `translate(X Y)` is the sprite's pivot on the sheet.

#include <glm/vec2.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvo::Tools {

struct SheetSprite {
    std::string name;            // "cast/tolvo/head"
    std::string id;              // "head"
    std::filesystem::path file;  // the sheet
    glm::vec2 pivot{0, 0};       // on the sheet, SVG units, y down
    int line = 0;                // of its `<g>` in the sheet
};

class SpriteSheetIndex {
public:
    /// Reads every sheet under the folder. Problems (a sprite name given
    /// twice, a sheet that cannot be read, a sprite moved by something other
    /// than a translate) are collected, not thrown.
    static SpriteSheetIndex Scan(const std::filesystem::path& assetsFolder);

    /// The sprites of one sheet's text, named with the folder prefix; problems are added to `problems`.
    static std::vector<SheetSprite> ReadSheet(std::string_view text, const std::string& prefix,
                                              const std::filesystem::path& file,
                                              std::vector<std::string>& problems);

    const SheetSprite* Find(std::string_view name) const;
    const std::map<std::string, SheetSprite, std::less<>>& Sprites() const { return sprites; }
    const std::vector<std::string>& Problems() const { return problems; }

private:
    std::map<std::string, SheetSprite, std::less<>> sprites;
    std::vector<std::string> problems;
};

}  // namespace Tolvo::Tools
