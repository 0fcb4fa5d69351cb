#include "engine/store/StoreFolders.h"

#include <cstdlib>

namespace Tolvo::Engine {
namespace {

constexpr const char* gameFolderName = "tolvo";

/// An XDG base folder: the variable when it holds an absolute path (relative ones are to be ignored),
/// else the fallback under the home folder.
std::filesystem::path BaseFolder(const char* variable, const std::filesystem::path& fallbackUnderHome) {
    if (const char* value = std::getenv(variable); value != nullptr) {
        std::filesystem::path path(value);
        if (path.is_absolute()) {
            return path;
        }
    }
    const char* home = std::getenv("HOME");
    std::filesystem::path homeFolder = home != nullptr && *home != '\0' ? home : ".";
    return homeFolder / fallbackUnderHome;
}

}  // namespace

StoreFolders StoreFolders::FromEnvironment() {
    return {BaseFolder("XDG_DATA_HOME", ".local/share") / gameFolderName,
            BaseFolder("XDG_CONFIG_HOME", ".config") / gameFolderName};
}

StoreFolders StoreFolders::FromRoot(const std::filesystem::path& root) {
    return {root, root / "preferences"};
}

}  // namespace Tolvo::Engine
