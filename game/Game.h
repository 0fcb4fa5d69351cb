#pragma once
// Starting and running Tolvo: registers every component, opens the window,
// the sound and the save store, hooks the modules into the frame, and loads
// the logo scene. The game and the test driver start the same way.

#include "engine/audio/SoundSystem.h"
#include "engine/platform/App.h"
#include "engine/store/SaveStore.h"

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Tolvo {

struct GameOptions {
    Engine::AppOptions app;
    /// Where saves go; the user's data folder when empty.
    std::filesystem::path saves;
    /// The files the save store writes through; the device's own when empty.
    std::shared_ptr<Engine::FileSystem> saveFiles;
    /// The culture of the run ("de-DE"); the system's when empty.
    std::string culture;
    /// The first scene; the logo when empty.
    std::string firstScene;
    std::uint64_t seed = 0;
};

class Game {
public:
    explicit Game(GameOptions options);
    ~Game();

    /// Opens everything; false with a one-line problem when the game cannot run.
    bool Start(std::string& problem);
    /// The window's loop, until it is closed.
    void Run();
    Engine::App& GetApp() { return *app; }
    Engine::SoundSystem& Sound() { return sound; }
    const std::string& Culture() const { return culture; }

    /// The culture named by the system's locale variables ("de_DE.UTF-8" gives "de-DE").
    static std::string SystemCulture();
    /// Registers every component type of the game (also for tools that only read scenes).
    static void RegisterAllTypes();
    /// The scene files' pictures and sounds: loads what a scene's header names.
    void LoadSceneAssets(const std::string& file, const YAML::Node& header);

private:
    GameOptions options;
    std::unique_ptr<Engine::App> app;
    Engine::SoundSystem sound;
    std::shared_ptr<Engine::SaveStore> store;
    std::string culture;
    std::vector<std::string> sceneBanks;
    /// The pictures of the first scene, kept for the whole run.
    std::set<std::string> keptAtlases;
};

}  // namespace Tolvo
