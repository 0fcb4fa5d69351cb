/*
 * Fills a map from clip name to clip, first from the shared folder and then from the character's
 * own, where a later clip replaces an earlier one of the same name. A clip that fails to load does
 * not stop the others, but Load then returns nothing.
 */
#include "engine/motion/ClipSet.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Tolvo::Engine {
namespace {

constexpr std::string_view clipExtension = ".yaml";
constexpr std::string_view sharedClipFolder = "clips";

}  // namespace

std::optional<ClipSet> ClipSet::Load(const std::filesystem::path& castFolder, std::string_view character) {
    const std::filesystem::path shared = castFolder / sharedClipFolder;
    std::error_code error;
    if (!std::filesystem::is_directory(shared, error)) {
        Log::Error("{}: the folder of shared clips is missing", shared.string());
        return std::nullopt;
    }
    ClipSet set;
    bool sound = set.LoadFolder(shared);
    // Own clips load second, so that they replace shared ones of their name.
    const std::filesystem::path own = castFolder / character / sharedClipFolder;
    // A missing folder of own clips is no error, unlike the shared one.
    if (std::filesystem::is_directory(own, error)) {
        // LoadFolder stands before `&&` so that it runs, and logs its errors, even when the shared
        // clips have failed.
        sound = set.LoadFolder(own) && sound;
    }
    if (!sound) {
        return std::nullopt;
    }
    return set;
}

bool ClipSet::LoadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == clipExtension) {
            files.push_back(entry.path());
        }
    }
    // A directory is listed in no set order; sorting makes files load and report errors in the
    // same order each time.
    std::sort(files.begin(), files.end());
    bool sound = true;
    for (const auto& file : files) {
        auto clip = ClipData::Load(file);
        if (!clip) {
            sound = false;
            continue;
        }
        // The name is the file name without its extension: `idle.yaml` becomes `idle`.
        clips.insert_or_assign(file.stem().string(), std::move(*clip));
    }
    return sound;
}

const ClipData* ClipSet::Find(std::string_view name) const {
    auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

std::vector<std::string> ClipSet::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips) {
        names.push_back(name);
    }
    return names;
}

}  // namespace Tolvo::Engine
