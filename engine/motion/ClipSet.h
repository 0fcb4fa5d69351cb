#pragma once
// The clips one character can play, by name: the clips all characters share
// (`<cast>/clips/<name>.yaml`) and the character's own habits
// (`<cast>/<character>/clips/<name>.yaml`), an own clip replacing a shared
// one of the same name.

#include "engine/motion/ClipData.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvo::Engine {

class ClipSet {
public:
    /// Loads every clip of the character from the cast folder (such as
    /// "assets/cast"). A character without a folder of its own clips has only
    /// the shared ones. Logs every error of every file and returns nothing
    /// if a clip could not be read or the shared folder is missing.
    static std::optional<ClipSet> Load(const std::filesystem::path& castFolder, std::string_view character);

    /// The clip of that name, or null.
    const ClipData* Find(std::string_view name) const;
    /// Every clip's name, sorted.
    std::vector<std::string> Names() const;

private:
    bool LoadFolder(const std::filesystem::path& folder);

    std::map<std::string, ClipData, std::less<>> clips;
};

}  // namespace Tolvo::Engine
