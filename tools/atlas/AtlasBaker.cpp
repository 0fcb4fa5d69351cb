#include "tools/atlas/AtlasBaker.h"

#include "engine/core/Log.h"
#include "tools/atlas/AtlasPacker.h"
#include "tools/atlas/PngWriter.h"
#include "tools/atlas/SheetReader.h"
#include "tools/atlas/SpriteRenderer.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

namespace Tolvo::Tools {
namespace {

using Engine::Log::Error;

constexpr int kPageSize = 2048;  // pixels a side at the most
constexpr int kExtrude = 2;      // pixels of each sprite's edge repeated around it
constexpr int kGap = 2;          // empty pixels between extruded sprites

struct Scale {
    double factor;
    const char* label;  // in page names
};
constexpr std::array<Scale, 2> kScales{{{1.0, "1x"}, {0.5, "05x"}}};

struct BakedSprite {
    std::string name;
    std::string file;
    int line = 0;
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

/// Removes pages of this folder left from an earlier bake that had more pages.
void RemoveStalePages(const std::filesystem::path& directory, const std::string& folder,
                      const std::set<std::string>& written) {
    std::regex pattern(fmt::format("{}-(1x|05x)-[0-9]+\\.png", folder));
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && std::regex_match(name, pattern) && !written.contains(name)) {
            std::filesystem::remove(entry.path());
        }
    }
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
    bool failed = false;
    auto report = [&](const std::string& file, int line, const std::string& text) {
        Error("{}: {}", Where(file, line), text);
        failed = true;
    };

    std::vector<BakedSprite> sprites;
    std::map<std::string, std::string> firstPlaceOfName;
    std::array<double, kScales.size()> factors{};
    std::transform(kScales.begin(), kScales.end(), factors.begin(), [](const Scale& s) { return s.factor; });

    for (const auto& path : FindSheets(directory)) {
        std::string file = path.string();
        SheetReader sheet(path);
        for (const auto& error : sheet.Errors()) {
            report(file, error.line, error.text);
        }
        if (sheet.Box().width <= 0) {
            continue;
        }
        SpriteRenderer renderer(path, sheet.Box());
        if (!renderer.LoadError().empty()) {
            report(file, 0, fmt::format("cannot be drawn: {}", renderer.LoadError()));
            continue;
        }
        std::string prefix = path.parent_path().lexically_relative(assetsRoot).generic_string();
        for (const auto& declared : sheet.Sprites()) {
            std::string name = prefix + "/" + declared.id;
            auto reportSprite = [&](const std::string& text) {
                report(file, declared.line, fmt::format("sprite '{}': {}", declared.id, text));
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
            BakedSprite sprite{name, file, declared.line, declared,
                               std::get<RenderedSprite>(std::move(result))};
            const RenderedSprite& drawn = sprite.rendered;
            if (!AtlasPacker(kPageSize, kGap).Fits(drawn.width + 2 * kExtrude, drawn.height + 2 * kExtrude)) {
                reportSprite(fmt::format("is {}x{} canvas units, larger than a {}x{} page with its padding",
                                         drawn.width, drawn.height, kPageSize, kPageSize));
                continue;
            }
            if (const auto& slice = declared.slice; slice && ((*slice)[0] + (*slice)[2] > drawn.width ||
                                                              (*slice)[1] + (*slice)[3] > drawn.height)) {
                reportSprite(fmt::format("its slice insets {} {} {} {} do not fit its trimmed size {}x{}",
                                         (*slice)[0], (*slice)[1], (*slice)[2], (*slice)[3], drawn.width,
                                         drawn.height));
                continue;
            }
            sprites.push_back(std::move(sprite));
        }
    }
    if (failed) {
        return false;
    }

    nlohmann::json atlas;
    atlas["scales"] = nlohmann::json::array();
    atlas["sprites"] = nlohmann::json::object();
    std::filesystem::create_directories(outputDirectory);
    std::set<std::string> written;
    for (std::size_t scale = 0; scale < kScales.size(); ++scale) {
        // Tallest first, then widest, then by name: the same sheets give the same pages.
        std::vector<BakedSprite*> order;
        for (auto& sprite : sprites) {
            order.push_back(&sprite);
        }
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
        AtlasPacker packer(kPageSize, kGap);
        for (BakedSprite* sprite : order) {
            const Image& frame = sprite->rendered.frames[scale];
            sprite->places[scale] = packer.Place(frame.Width() + 2 * kExtrude, frame.Height() + 2 * kExtrude);
        }
        std::vector<Image> pages;
        for (int page = 0; page < packer.PageCount(); ++page) {
            pages.emplace_back(packer.UsedWidth(page), packer.UsedHeight(page));
        }
        for (BakedSprite* sprite : order) {
            const PackedPlace& place = sprite->places[scale];
            Blit(sprite->rendered.frames[scale], pages[place.page], place.x + kExtrude, place.y + kExtrude);
        }
        nlohmann::json pageNames = nlohmann::json::array();
        for (int page = 0; page < packer.PageCount(); ++page) {
            std::string name = PageName(folder, kScales[scale], page);
            if (std::string error = PngWriter::Write(pages[page], outputDirectory / name); !error.empty()) {
                Error("{}: {}", (outputDirectory / name).string(), error);
                return false;
            }
            written.insert(name);
            pageNames.push_back(name);
        }
        atlas["scales"].push_back({{"scale", kScales[scale].factor}, {"pages", pageNames}});
    }

    for (const auto& sprite : sprites) {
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
        atlas["sprites"][sprite.name] = entry;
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
