#pragma once
// The run of the game: the window (or an off-screen one), the renderer, the
// finger and mouse input, the asset folder, and the main loop.

#include <glm/glm.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace Tolvo::Engine {

class Renderer;

struct AppOptions {
    std::string title = "Tolvo";
    glm::ivec2 size{1280, 960};
    bool fullscreen = false;
    /// An off-screen window of the given size: nothing is shown.
    bool offscreen = false;
    std::string assetRoot;  // found next to the program when empty
};

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;

    /// Opens the window and the renderer; false (with one line said) when
    /// there is no display or no assets.
    bool Open(std::string& problem);
    const std::string& AssetRoot() const { return assetRoot; }
    Renderer& GetRenderer() { return *renderer; }

    /// Runs until the window is closed.
    void RunLoop();
    /// Handles the window's events (fingers, mouse, resizing); false on quit.
    bool PumpEvents();

    /// The asset folder next to a program: `<dir>/assets`, or the installed
    /// `<dir>/../share/tolvo/assets`.
    static std::string FindAssets(const std::string& programPath);

private:
    AppOptions options;
    std::string assetRoot;
    SDL_Window* window = nullptr;
    std::unique_ptr<Renderer> renderer;
    bool sdlStarted = false;
};

}  // namespace Tolvo::Engine
