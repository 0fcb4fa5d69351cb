// tolvo-rig-preview: shows a character of the cast posed by a clip, drawn
// straight from the SVG sheets, as a contact sheet or a strip of frames.
//
//   tolvo-rig-preview --character tolvo --clip idle --frames 8 --out idle.png
//   tolvo-rig-preview --character tolvo --clip idle --at 0 --at 1.5 --out two.png
//   tolvo-rig-preview --character tolvo --clip tap-jump --strip frames/   # 30 frames a second

#include "engine/core/Log.h"
#include "engine/motion/ClipSet.h"
#include "engine/motion/RigData.h"
#include "tools/rig/RigPreview.h"
#include "tools/rig/SpritePainter.h"
#include "tools/rig/SpriteSheetIndex.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>

using namespace Tolvo;

namespace {

// Used both to count the strip's frames and to time them, so the two must share this one value.
constexpr double stripFramesPerSecond = 30;
constexpr int defaultSheetFrames = 8;
constexpr double pictureOversampling = 2;

// Filled by the option parser in main and then only read. Zero frames means the count was not
// given, and an empty clip, out or strip means that option was left out.
struct Options {
    std::filesystem::path assets = "assets";
    std::string character;
    std::string clip;
    std::vector<float> times;
    int frames = 0;
    int columns = 8;
    double scale = 0.5;
    std::filesystem::path out;
    std::filesystem::path strip;
};

// A clip at 1.5 seconds gives "idle 1.50 s"; with no clip the time is ignored, since the label is
// just "rest".
std::string Label(const std::string& clip, float time) {
    return clip.empty() ? std::string("rest") : fmt::format("{} {:.2f} s", clip, time);
}

/// The times to show: those asked for, or evenly spread over the clip.
std::vector<float> SheetTimes(const Options& options, const Engine::ClipData* clip) {
    // Times asked for win over an even spread. Without a clip there is no length to spread over,
    // so a single frame at 0 is shown.
    if (!options.times.empty() || !clip) {
        return options.times.empty() ? std::vector<float>{0} : options.times;
    }
    const int count = options.frames > 0 ? options.frames : defaultSheetFrames;
    std::vector<float> times;
    times.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the first frame at 0 and the last at the clip's end: 5 frames
        // over 2 seconds fall at 0, 0.5, 1, 1.5 and 2. A single frame would divide zero by zero,
        // so it is pinned to 0.
        times.push_back(count == 1 ? 0
                                   : clip->Length() * static_cast<float>(i) / static_cast<float>(count - 1));
    }
    return times;
}

int Run(const Options& options) {
    const auto castFolder = options.assets / "cast";
    auto rig = Engine::RigData::Load(castFolder / options.character / "rig.yaml");
    auto clips = Engine::ClipSet::Load(castFolder, options.character);
    if (!rig || !clips) {
        return 1;
    }
    const Engine::ClipData* clip = nullptr;
    // An empty clip name leaves the pointer null, which stands for the rest pose from here on; a
    // name that is not found ends the run instead.
    if (!options.clip.empty()) {
        clip = clips->Find(options.clip);
        if (!clip) {
            Engine::Log::Error("{} has no clip '{}'", options.character, options.clip);
            return 1;
        }
    }
    // Problems in the sheets are only warnings, so a fault in one sheet does not stop the preview
    // of a character that does not need it.
    const auto sheets = Tools::SpriteSheetIndex::Scan(options.assets);
    for (const std::string& problem : sheets.Problems()) {
        Engine::Log::Warning("{}", problem);
    }
    // The upright pictures are rendered at twice the output's resolution, for clean turned edges.
    Tools::SpritePainter painter(sheets, options.scale * pictureOversampling);
    Tools::RigPreview preview(*rig, painter, options.scale);
    std::vector<Tools::RigPreview::Frame> frames;
    if (!options.strip.empty()) {
        const float length = clip ? clip->Length() : 0;
        // The extra frame shows the clip's end: 1.5 seconds gives 45 + 1 = 46 frames, the last at
        // 45 / 30 = 1.5. With no clip the length is 0 and one frame is written.
        const int count = std::max(1, static_cast<int>(std::lround(length * stripFramesPerSecond)) + 1);
        for (int i = 0; i < count; ++i) {
            // Each time comes from the index rather than from a running sum, so rounding errors do
            // not build up over a long clip.
            const float time = static_cast<float>(i / stripFramesPerSecond);
            frames.push_back(preview.Pose(clip, time, Label(options.clip, time)));
        }
        std::filesystem::create_directories(options.strip);
        const std::string stem = options.clip.empty() ? options.character : options.clip;
        return preview.WriteStrip(frames, options.strip, stem) ? 0 : 1;
    }
    for (float time : SheetTimes(options, clip)) {
        frames.push_back(preview.Pose(clip, time, Label(options.clip, time)));
    }
    // The sheet is written first and the errors counted after, so errors logged while posing or
    // writing give exit code 1 even when the picture exists.
    return preview.WriteSheet(frames, options.columns, options.out) && Engine::Log::ErrorCount() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Shows a character of the cast posed by a clip, drawn from the SVG sheets."};
    app.add_option("--assets", options.assets, "the assets folder")->capture_default_str();
    app.add_option("--character", options.character, "the character's folder under cast/, such as tolvo")
        ->required();
    app.add_option("--clip", options.clip, "the clip to play; none shows the rig at rest");
    app.add_option("--at", options.times, "a time in seconds to show (may be given several times)");
    app.add_option("--frames", options.frames, "this many frames spread evenly over the clip");
    app.add_option("--columns", options.columns, "frames in a row of the sheet")->capture_default_str();
    app.add_option("--scale", options.scale, "pixels per canvas unit")->capture_default_str();
    auto* out = app.add_option("--out", options.out, "the PNG to write the sheet to");
    auto* strip =
        app.add_option("--strip", options.strip, "a folder to write one PNG per frame at 30 fps into");
    // The parser refuses both outputs together, which leaves only the case of neither to be
    // checked by hand after parsing.
    out->excludes(strip);
    strip->excludes(out);
    CLI11_PARSE(app, argc, argv);
    if (options.out.empty() && options.strip.empty()) {
        std::fputs("Give --out FILE for a sheet or --strip FOLDER for frames.\n", stderr);
        // A wrong call gives 2, while Run gives 1 for work that failed.
        return 2;
    }
    return Run(options);
}
