#include "tools/atlas/AtlasBaker.h"

#include "engine/core/Log.h"
#include "tools/atlas/AtlasPacker.h"
#include "tools/atlas/PngWriter.h"
#include "tools/atlas/SheetReader.h"
#include "tools/atlas/SpriteRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

namespace Tolvo::Tools {
namespace {

using Engine::Log::Error;

constexpr int kPageSize = 4096;  // pixels a side at the most
constexpr int kExtrude = 2;      // pixels of each sprite's edge repeated around it
constexpr int kGap = 2;          // empty pixels between extruded sprites

struct Scale {
    double factor;
    const char* label;  // in page names
};
constexpr std::array<Scale, 2> kScales{{{1.0, "1x"}, {0.5, "05x"}}};

struct BakedSprite {
    std::string name;
    SheetSprite declared;
    RenderedSprite rendered;
    std::array<PackedPlace, kScales.size()> places;
};

std::string Where(const std::string& file, int line) {
    return line > 0 ? fmt::format("{}:{}", file, line) : file;
}

/// Every sheet of the folder, in a fixed order: SVG files whose name does not
/// start with '_'.
std::vector<std::filesystem::path> FindSheets(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> sheets;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        const auto& path = entry.path();
        if (entry.is_regular_file() && path.extension() == ".svg" &&
            !path.filename().string().starts_with("_")) {
            sheets.push_back(path);
        }
    }
    std::sort(sheets.begin(), sheets.end());
    return sheets;
}

/// Copies a frame onto a page at (x, y) and repeats its outermost pixels
/// kExtrude times around it, so that filtering at its edges samples itself.
void Blit(const Image& frame, Image& page, int x, int y) {
    for (int row = -kExtrude; row < frame.Height() + kExtrude; ++row) {
        int sourceRow = std::clamp(row, 0, frame.Height() - 1);
        for (int column = -kExtrude; column < frame.Width() + kExtrude; ++column) {
            int sourceColumn = std::clamp(column, 0, frame.Width() - 1);
            page.At(x + column, y + row) = frame.At(sourceColumn, sourceRow);
        }
    }
}

std::string PageName(const std::string& folder, const Scale& scale, int page) {
    return fmt::format("{}-{}-{}.png", folder, scale.label, page);
}

/// Whether a file name is one of this folder's pages: <folder>-<scale>-<n>.png.
bool IsPageOf(const std::string& name, const std::string& folder) {
    for (const Scale& scale : kScales) {
        std::string prefix = fmt::format("{}-{}-", folder, scale.label);
        if (name.size() > prefix.size() + 4 && name.starts_with(prefix) && name.ends_with(".png")) {
            std::string number = name.substr(prefix.size(), name.size() - prefix.size() - 4);
            return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
        }
    }
    return false;
}

/// Removes pages of this folder left from an earlier bake that had more pages.
void RemoveStalePages(const std::filesystem::path& directory, const std::string& folder,
                      const std::set<std::string>& written) {
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && IsPageOf(name, folder) && !written.contains(name)) {
            std::filesystem::remove(entry.path());
        }
    }
}

/// Reads and draws every sprite of one sheet into sprites; false when the
/// sheet or one of its sprites has a problem, which is logged.
bool BakeSheet(const std::filesystem::path& path, const std::filesystem::path& assetsRoot,
               std::map<std::string, std::string>& firstPlaceOfName, std::vector<BakedSprite>& sprites) {
    std::string file = path.string();
    bool ok = true;
    auto report = [&](int line, const std::string& text) {
        Error("{}: {}", Where(file, line), text);
        ok = false;
    };
    SheetReader sheet(path);
    for (const auto& error : sheet.Errors()) {
        report(error.line, error.text);
    }
    if (sheet.Box().width <= 0) {
        return false;
    }
    SpriteRenderer renderer(path, sheet.Box());
    if (!renderer.LoadError().empty()) {
        report(0, fmt::format("cannot be drawn: {}", renderer.LoadError()));
        return false;
    }
    std::array<double, kScales.size()> factors{};
    std::transform(kScales.begin(), kScales.end(), factors.begin(), [](const Scale& s) { return s.factor; });
    std::string prefix = path.parent_path().lexically_relative(assetsRoot).generic_string();
    for (const auto& declared : sheet.Sprites()) {
        std::string name = prefix + "/" + declared.id;
        auto reportSprite = [&](const std::string& text) {
            report(declared.line, fmt::format("sprite '{}': {}", declared.id, text));
        };
        auto [first, isNew] = firstPlaceOfName.emplace(name, Where(file, declared.line));
        if (!isNew) {
            reportSprite(fmt::format("the name {} is taken already at {}", name, first->second));
            continue;
        }
        auto result = renderer.Render(declared, factors);
        if (auto* text = std::get_if<std::string>(&result)) {
            reportSprite(*text);
            continue;
        }
        BakedSprite sprite{name, declared, std::get<RenderedSprite>(std::move(result))};
        const RenderedSprite& drawn = sprite.rendered;
        if (!AtlasPacker(kPageSize, kGap).Fits(drawn.width + 2 * kExtrude, drawn.height + 2 * kExtrude)) {
            reportSprite(fmt::format("is {}x{} canvas units, larger than a {}x{} page with its padding",
                                     drawn.width, drawn.height, kPageSize, kPageSize));
            continue;
        }
        if (const auto& slice = declared.slice;
            slice && ((*slice)[0] + (*slice)[2] > drawn.width || (*slice)[1] + (*slice)[3] > drawn.height)) {
            reportSprite(fmt::format("its slice insets {} {} {} {} do not fit its trimmed size {}x{}",
                                     (*slice)[0], (*slice)[1], (*slice)[2], (*slice)[3], drawn.width,
                                     drawn.height));
            continue;
        }
        sprites.push_back(std::move(sprite));
    }
    return ok;
}

/// A packer for one page group whose pages hold the fewest pixels: pages as wide as the widest
/// frame would allow up to a full page, the fewest pages first, then the least area. A page is read
/// and held whole, so a tall picture beside short ones must not make a page mostly empty.
AtlasPacker PackNarrowest(const std::vector<BakedSprite*>& order, std::size_t scale) {
    constexpr int widthStep = 64;  // pixels between the page widths tried
    auto padded = [scale](const BakedSprite* sprite, bool width) {
        const Image& frame = sprite->rendered.frames[scale];
        return (width ? frame.Width() : frame.Height()) + 2 * kExtrude;
    };
    int widest = 0;
    for (const BakedSprite* sprite : order) {
        widest = std::max(widest, padded(sprite, true) + 2 * kGap);
    }
    int bestWidth = 0;
    int bestPages = 0;
    long long bestArea = 0;
    for (int width = std::min(kPageSize, (widest + widthStep - 1) / widthStep * widthStep);
         width <= kPageSize;
         width = width == kPageSize ? kPageSize + 1 : std::min(kPageSize, width + widthStep)) {
        AtlasPacker packer(width, kPageSize, kGap);
        for (const BakedSprite* sprite : order) {
            packer.Place(padded(sprite, true), padded(sprite, false));
        }
        long long area = 0;
        for (int page = 0; page < packer.PageCount(); ++page) {
            area += static_cast<long long>(packer.UsedWidth(page)) * packer.UsedHeight(page);
        }
        if (bestWidth == 0 || packer.PageCount() < bestPages ||
            (packer.PageCount() == bestPages && area < bestArea)) {
            bestWidth = width;
            bestPages = packer.PageCount();
            bestArea = area;
        }
    }
    return AtlasPacker(bestWidth, kPageSize, kGap);
}

/// Packs every sprite's frame of one scale onto pages and writes them; the
/// page names, or nullopt when a page cannot be written (which is logged).
/// Each page group gets pages of its own: the shared group's first, then the
/// others by name.
std::optional<nlohmann::json> WriteScale(std::size_t scale, std::vector<BakedSprite>& sprites,
                                         const std::string& folder, const std::filesystem::path& directory,
                                         std::set<std::string>& written) {
    std::map<std::string, std::vector<BakedSprite*>> groups;
    for (auto& sprite : sprites) {
        groups[sprite.declared.pageGroup].push_back(&sprite);
    }
    std::vector<Image> pages;
    for (auto& [group, order] : groups) {
        // Tallest first, then widest, then by name: the same sheets give the same pages.
        std::sort(order.begin(), order.end(), [scale](const BakedSprite* a, const BakedSprite* b) {
            const Image& fa = a->rendered.frames[scale];
            const Image& fb = b->rendered.frames[scale];
            if (fa.Height() != fb.Height()) {
                return fa.Height() > fb.Height();
            }
            if (fa.Width() != fb.Width()) {
                return fa.Width() > fb.Width();
            }
            return a->name < b->name;
        });
        const int firstPage = static_cast<int>(pages.size());
        AtlasPacker packer = PackNarrowest(order, scale);
        for (BakedSprite* sprite : order) {
            const Image& frame = sprite->rendered.frames[scale];
            sprite->places[scale] = packer.Place(frame.Width() + 2 * kExtrude, frame.Height() + 2 * kExtrude);
            sprite->places[scale].page += firstPage;
        }
        for (int page = 0; page < packer.PageCount(); ++page) {
            pages.emplace_back(packer.UsedWidth(page), packer.UsedHeight(page));
        }
        for (BakedSprite* sprite : order) {
            const PackedPlace& place = sprite->places[scale];
            Blit(sprite->rendered.frames[scale], pages[place.page], place.x + kExtrude, place.y + kExtrude);
        }
    }
    nlohmann::json names = nlohmann::json::array();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        std::string name = PageName(folder, kScales[scale], static_cast<int>(page));
        if (std::string error = PngWriter::Write(pages[page], directory / name); !error.empty()) {
            Error("{}: {}", (directory / name).string(), error);
            return std::nullopt;
        }
        written.insert(name);
        names.push_back(name);
    }
    return names;
}

/// One sprite's entry in the atlas description.
nlohmann::json Describe(const BakedSprite& sprite) {
    const RenderedSprite& drawn = sprite.rendered;
    nlohmann::json entry;
    entry["size"] = {drawn.width, drawn.height};
    entry["pivot"] = {sprite.declared.originX - drawn.left, sprite.declared.originY - drawn.top};
    if (sprite.declared.slice) {
        entry["slice"] = *sprite.declared.slice;
    }
    entry["frames"] = nlohmann::json::array();
    for (std::size_t scale = 0; scale < kScales.size(); ++scale) {
        const PackedPlace& place = sprite.places[scale];
        const Image& frame = drawn.frames[scale];
        entry["frames"].push_back(
            {{"page", place.page},
             {"rect", {place.x + kExtrude, place.y + kExtrude, frame.Width(), frame.Height()}}});
    }
    return entry;
}

}  // namespace

AtlasBaker::AtlasBaker(std::filesystem::path assetsRoot, std::string folder)
    : assetsRoot(std::move(assetsRoot)), folder(std::move(folder)) {}

bool AtlasBaker::Bake(const std::filesystem::path& outputDirectory) const {
    std::filesystem::path directory = assetsRoot / folder;
    if (!std::filesystem::is_directory(directory)) {
        Error("{}: no such asset folder", directory.string());
        return false;
    }
    // Every sheet is read, so that all problems are told at once; nothing is
    // written unless there are none.
    std::vector<BakedSprite> sprites;
    std::map<std::string, std::string> firstPlaceOfName;
    bool ok = true;
    for (const auto& path : FindSheets(directory)) {
        ok = BakeSheet(path, assetsRoot, firstPlaceOfName, sprites) && ok;
    }
    if (!ok) {
        return false;
    }

    std::filesystem::create_directories(outputDirectory);
    nlohmann::json atlas{{"scales", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    std::set<std::string> written;
    for (std::size_t scale = 0; scale < kScales.size(); ++scale) {
        auto pages = WriteScale(scale, sprites, folder, outputDirectory, written);
        if (!pages) {
            return false;
        }
        atlas["scales"].push_back({{"scale", kScales[scale].factor}, {"pages", *pages}});
    }
    for (const auto& sprite : sprites) {
        atlas["sprites"][sprite.name] = Describe(sprite);
    }
    RemoveStalePages(outputDirectory, folder, written);

    std::filesystem::path jsonPath = outputDirectory / (folder + ".json");
    std::ofstream json(jsonPath, std::ios::binary | std::ios::trunc);
    json << atlas.dump(1) << '\n';
    if (!json.flush()) {
        Error("{}: cannot be written", jsonPath.string());
        return false;
    }
    return true;
}

}  // namespace Tolvo::Tools
