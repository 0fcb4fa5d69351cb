/*
 * Finds the sprites in a folder of SVG sheets and makes them available by name. Scan walks the
 * folder, has ReadSheet pick the sprites out of each sheet's text, and stores them for Find.
 * ReadSheet is a light tag scanner that tracks only nesting depth, not a full XML parser. Trouble
 * with a single sheet or sprite is added to a list of problems and the scan goes on.
 */
#include "tools/rig/SpriteSheetIndex.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace Tolvo::Tools {
namespace {

constexpr std::string_view sheetExtension = ".svg";
// Marks both sheet files and groups that are left out of the index.
constexpr char helperMark = '_';

std::optional<std::string> Attribute(const std::string& tag, const char* name) {
    // The name goes into the pattern as it is, so it must hold no regex signs. It has to follow
    // white space or the start, so asking for "id" does not match "data-id".
    const std::regex pattern(fmt::format(R"re((?:^|\s){}\s*=\s*(?:"([^"]*)"|'([^']*)'))re", name));
    std::smatch match;
    if (!std::regex_search(tag, match, pattern)) {
        return std::nullopt;
    }
    // Only one of the two groups takes part in a match, depending on the kind of quotes.
    return match[1].matched ? match[1].str() : match[2].str();
}

/// The offset of a `translate(X Y)`, `translate(X, Y)` or `translate(X)`; nothing for any other transform.
std::optional<glm::vec2> Translation(const std::string& transform) {
    // The whole text must match, so "translate(4 5) rotate(30)" gives nothing. A missing second
    // number counts as 0, as SVG has it.
    static const std::regex pattern(
        R"(^\s*translate\s*\(\s*([-+0-9.eE]+)(?:\s*[,\s]\s*([-+0-9.eE]+))?\s*\)\s*$)");
    std::smatch match;
    if (!std::regex_match(transform, match, pattern)) {
        return std::nullopt;
    }
    return glm::vec2(std::stof(match[1].str()), match[2].matched ? std::stof(match[2].str()) : 0.0f);
}

/// Past a comment or character data that starts at `at`; `at` itself for anything else.
size_t SkipUnparsed(std::string_view text, size_t at) {
    for (auto [open, close] : {std::pair{"<!--", "-->"}, std::pair{"<![CDATA[", "]]>"}}) {
        if (text.substr(at).starts_with(open)) {
            const size_t end = text.find(close, at);
            // Without an end mark the rest of the text is skipped, which ends the caller's scan.
            return end == std::string_view::npos ? text.size() : end + std::string_view(close).size();
        }
    }
    return at;
}

int LineAt(std::string_view text, size_t offset) {
    // Lines count from 1, as editors show them.
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

}  // namespace

// A sprite is a named group directly under the root; groups further in are parts of it. In <svg><g
// id="a"><g id="b"/></g></svg> the root is met at depth 0, "a" at 1 and "b" at 2, so only "a" is
// found.
std::vector<SheetSprite> SpriteSheetIndex::ReadSheet(std::string_view text, const std::string& prefix,
                                                     const std::filesystem::path& file,
                                                     std::vector<std::string>& problems) {
    std::vector<SheetSprite> found;
    int depth = 0;  // 1 inside the root <svg>
    size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        // Comments and character data hold no elements.
        if (size_t skipped = SkipUnparsed(text, at); skipped != at) {
            at = skipped;
            continue;
        }
        const size_t end = text.find('>', at);
        if (end == std::string_view::npos) {
            break;
        }
        const std::string tag(text.substr(at + 1, end - at - 1));
        // Kept for the line number, since the scan position moves past the tag before its content
        // is looked at.
        const size_t start = at;
        at = end + 1;
        // Declarations and processing instructions have no closing tag, so they must not change
        // the depth.
        if (tag.empty() || tag[0] == '?' || tag[0] == '!') {
            continue;
        }
        if (tag[0] == '/') {
            --depth;
            continue;
        }
        const bool selfClosing = tag.back() == '/';
        // The slash is among the end marks so that "g/" is still read as "g".
        const std::string element = tag.substr(0, tag.find_first_of(" \t\r\n/"));
        if (depth == 1 && element == "g") {
            auto id = Attribute(tag, "id");
            if (id && !id->empty() && (*id)[0] != helperMark) {
                SheetSprite sprite{.name = prefix.empty() ? *id : prefix + "/" + *id,
                                   .id = *id,
                                   .file = file,
                                   .line = LineAt(text, start)};
                if (auto transform = Attribute(tag, "transform")) {
                    auto offset = Translation(*transform);
                    if (!offset) {
                        problems.push_back(
                            fmt::format("{}:{}: the sprite '{}' should be placed by a translate only",
                                        file.string(), sprite.line, *id));
                    }
                    // A transform that is not a plain translate is reported, but the sprite stays
                    // in the list with its pivot at (0, 0).
                    sprite.pivot = offset.value_or(glm::vec2{});
                }
                found.push_back(std::move(sprite));
            }
        }
        // Raised only after the test above, so that an element is judged by its parent's depth. A
        // self-closing tag has no end tag to lower it again.
        if (!selfClosing) {
            ++depth;
        }
    }
    return found;
}

SpriteSheetIndex SpriteSheetIndex::Scan(const std::filesystem::path& assetsFolder) {
    SpriteSheetIndex index;
    std::vector<std::filesystem::path> sheets;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assetsFolder)) {
        const std::string fileName = entry.path().filename().string();
        if (entry.is_regular_file() && entry.path().extension() == sheetExtension &&
            fileName[0] != helperMark) {
            sheets.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting makes the same sheet win each time when two define
    // one name.
    std::sort(sheets.begin(), sheets.end());
    for (const auto& sheet : sheets) {
        std::ifstream in(sheet, std::ios::binary);
        if (!in) {
            index.problems.push_back(fmt::format("{}: cannot read the sheet", sheet.string()));
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        // The name comes from the folder, not the sheet's file name: group "door" in
        // town/houses.svg becomes "town/door", so two sheets in one folder can clash. A sheet
        // directly in the assets folder gives ".", which stands for no prefix.
        const std::string prefix = sheet.parent_path().lexically_relative(assetsFolder).generic_string();
        for (SheetSprite& sprite :
             ReadSheet(text.str(), prefix == "." ? "" : prefix, sheet, index.problems)) {
            // The first sprite under a name is kept; a later one is only reported, with both
            // places.
            auto [place, added] = index.sprites.try_emplace(sprite.name, sprite);
            if (!added) {
                index.problems.push_back(fmt::format("{}:{}: the sprite '{}' is already in {}:{}",
                                                     sheet.string(), sprite.line, sprite.name,
                                                     place->second.file.string(), place->second.line));
            }
        }
    }
    return index;
}

// Gives null for an unknown name; otherwise the pointer leads into the index, which keeps
// ownership.
const SheetSprite* SpriteSheetIndex::Find(std::string_view name) const {
    auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

}  // namespace Tolvo::Tools
