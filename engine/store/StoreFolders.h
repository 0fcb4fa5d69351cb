#pragma once

#include <filesystem>

namespace Tolvo::Engine {

/// Where the save store keeps its files: the saved game in one folder, the preferences in another.
struct StoreFolders {
    std::filesystem::path saveFolder;
    std::filesystem::path preferencesFolder;

    /// The user's folders: the saved game in $XDG_DATA_HOME/tolvo (by default ~/.local/share/tolvo),
    /// the preferences in $XDG_CONFIG_HOME/tolvo (by default ~/.config/tolvo).
    static StoreFolders FromEnvironment();
    /// Both under one root folder, as the test driver asks: the saved game in the root itself, the
    /// preferences in its subfolder "preferences".
    static StoreFolders FromRoot(const std::filesystem::path& root);
};

}  // namespace Tolvo::Engine
