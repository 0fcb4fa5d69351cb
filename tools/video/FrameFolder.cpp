/*
 * Turns a folder of numbered pictures into an ordered list of paths once, in the constructor, and
 * decodes a picture only when it is asked for. The constructor takes the number out of each PNG's
 * name, sorts by it and refuses repeats and gaps, so an index into the list is a position in play
 * order. Loading then gives tightly packed RGBA rows whatever pixel format the file had.
 */
#include "tools/video/FrameFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>

namespace Tolvo::Tools {
namespace {

/// The last run of digits in a file name's stem, if it has one.
std::optional<long long> NumberIn(const std::string& stem) {
    // Searching backwards finds the last digit first, so "take2-frame-0012" gives 12 and not 2.
    auto end = std::find_if(stem.rbegin(), stem.rend(), [](unsigned char c) { return std::isdigit(c); });
    if (end == stem.rend()) {
        return std::nullopt;
    }
    auto start = std::find_if(end, stem.rend(), [](unsigned char c) { return !std::isdigit(c); });
    // The base of a reverse iterator lies one place after the character it points to, so these two
    // bounds enclose exactly the run of digits.
    std::string digits(start.base(), end.base());
    // Fifteen digits fit in a long long, so stoll cannot overflow. Leading zeros count towards the
    // limit, and a longer run is treated as no number, which the constructor reports.
    if (digits.size() > 15) {
        return std::nullopt;
    }
    return std::stoll(digits);
}

bool IsPng(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png";
}

}  // namespace

FrameFolder::FrameFolder(const std::string& folder) {
    // With an error code the test answers false for a missing path instead of throwing its own
    // exception, so the message below is used.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a folder", folder));
    }
    // A directory is listed in no set order; the map sorts by value, so "10.png" comes after
    // "2.png".
    std::map<long long, std::filesystem::path> numbered;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file() || !IsPng(entry.path())) {
            continue;
        }
        std::optional<long long> number = NumberIn(entry.path().stem().string());
        if (!number) {
            throw std::runtime_error(fmt::format("frame \"{}\" has no number", entry.path().string()));
        }
        // Names such as "1.png" and "01.png" collide here. The failed insertion keeps the earlier
        // path, which lets the message name both files.
        auto [at, added] = numbered.emplace(*number, entry.path());
        if (!added) {
            throw std::runtime_error(fmt::format("frames \"{}\" and \"{}\" have the same number {}",
                                                 at->second.string(), entry.path().string(), *number));
        }
    }
    if (numbered.empty()) {
        throw std::runtime_error(fmt::format("folder \"{}\" holds no PNG frames", folder));
    }
    // Numbering may start anywhere, but 5, 6, 8 fails with 7 named as the missing frame.
    long long expected = numbered.begin()->first;
    for (const auto& [number, path] : numbered) {
        if (number != expected) {
            throw std::runtime_error(fmt::format("folder \"{}\" has no frame numbered {}", folder, expected));
        }
        files.push_back(path);
        ++expected;
    }
}

RgbaImage FrameFolder::Load(std::size_t index) const {
    const std::string path = PathAt(index).string();
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        throw std::runtime_error(fmt::format("frame \"{}\" cannot be read: {}", path, IMG_GetError()));
    }
    // RGBA32 means R, G, B, A in byte order on any machine, as RgbaImage promises.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        throw std::runtime_error(fmt::format("frame \"{}\" cannot be converted: {}", path, SDL_GetError()));
    }
    RgbaImage image;
    image.width = converted->w;
    image.height = converted->h;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    SDL_LockSurface(converted);
    // A surface row may be longer than width * 4 bytes, so rows are copied one by one to leave out
    // the extra bytes.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(y) * image.width * 4,
                    static_cast<const std::uint8_t*>(converted->pixels) +
                        static_cast<std::ptrdiff_t>(y) * converted->pitch,
                    static_cast<std::size_t>(image.width) * 4);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return image;
}

}  // namespace Tolvo::Tools
