/*
 * Starts SDL, opens the window with its renderer, turns mouse and touch input into numbered
 * fingers for the EventSystem, and paces the frames. Open must succeed before PumpEvents or
 * RunLoop, which use the window and renderer without checking them. RunLoop empties the event
 * queue before each pass and hands the measured time to Frame::Run. Input positions become output
 * pixels first, and the renderer then turns those into screen units. The window, the renderer and
 * the started flag record how far Open got, so the destructor undoes just that much.
 */
#include "engine/platform/App.h"

#include "engine/core/Log.h"
#include "engine/platform/Frame.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include <malloc.h>

namespace Tolvo::Engine {
namespace {

/// Blocks from this size up (a page of pictures, a song, a frame of video) are mapped on their own and
/// given back to the system when freed. Otherwise the allocator's threshold grows with the first large
/// block freed, later ones go on the heap, and what one scene read stays held beside the next scene's.
constexpr int ownMappingBytes = 256 * 1024;

}  // namespace

App::App(AppOptions options) : options(std::move(options)) {
    // The setting holds for the whole process. Setting it by hand also stops glibc from adjusting
    // the threshold as blocks are freed.
    mallopt(M_MMAP_THRESHOLD, ownMappingBytes);
}

App::~App() {
    // The renderer draws into the window, so it goes first. Left to the member's own destruction
    // it would outlive both the window and SDL's video subsystem.
    renderer.reset();
    if (window) {
        SDL_DestroyWindow(window);
    }
    if (sdlStarted) {
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

// Tries the folders in order and takes the first that holds scenes.yaml: for /opt/t/bin/tolvo
// these are /opt/t/bin/assets, /opt/t/share/tolvo/assets and /opt/t/assets. Links in the program's
// path are resolved first, so a link elsewhere still leads to the real folder. The result is empty
// when none fits.
std::string App::FindAssets(const std::string& programPath) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path program = fs::weakly_canonical(fs::path(programPath), error);
    fs::path dir = program.parent_path();
    for (const fs::path& candidate :
         {dir / "assets", dir / ".." / "share" / "tolvo" / "assets", dir / ".." / "assets"}) {
        if (fs::exists(candidate / "scenes.yaml", error)) {
            return fs::weakly_canonical(candidate, error).string();
        }
    }
    return "";
}

bool App::Open(std::string& problem) {
    assetRoot = options.assetRoot;
    // An empty root fails here just like a folder without scenes.yaml; no search is made at this
    // point.
    if (assetRoot.empty() || !std::filesystem::exists(assetRoot + "/scenes.yaml")) {
        problem = "Tolvo cannot find its pictures and scenes (an assets folder with scenes.yaml).";
        return false;
    }
    // With these two off, SDL makes no mouse events from touches and no touches from the mouse.
    // Otherwise one tap would reach PumpEvents twice, as two different fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    const char* noDisplay = "Tolvo needs a display to show its window, and there is none.";
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
               !std::getenv("SDL_VIDEODRIVER")) {
        problem = noDisplay;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        problem = std::string("Tolvo needs a display to show its window (") + SDL_GetError() + ").";
        return false;
    }
    // Set as soon as SDL runs, so that the destructor shuts it down even when a later step of Open
    // fails.
    sdlStarted = true;
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // SDL can start with a driver that shows nothing, for example one named in SDL_VIDEODRIVER.
    // Unless an off-screen run was asked for, that counts as having no display.
    if (!options.offscreen && (driver == "offscreen" || driver == "dummy")) {
        problem = noDisplay;
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (!options.offscreen) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.size.x, options.size.y, flags);
    if (!window) {
        problem = std::string("Tolvo cannot open its window (") + SDL_GetError() + ").";
        return false;
    }
    SDL_SetWindowMinimumSize(window, 480, 360);
    try {
        // The Renderer constructor reports failure by throwing; here it becomes a message like the
        // other failures, and the window is left for the destructor.
        renderer = std::make_unique<Renderer>(window);
    } catch (const std::exception& error) {
        problem = std::string("Tolvo cannot draw in its window (") + error.what() + ").";
        return false;
    }
    EventSystem::Get().AddRaycaster(&GraphicRaycaster::Get());
    return true;
}

bool App::PumpEvents() {
    // Maps SDL's touch ids to small finger numbers. It is static because a touch lasts over many
    // calls.
    static std::map<SDL_FingerID, int> fingerIds;
    SDL_Event event;
    auto toScreen = [&](float x, float y) { return renderer->WindowToScreen({x, y}); };
    // Mouse coordinates come in window points; the renderer works in pixels.
    auto pointScale = [&]() {
        int ww = 0;
        int wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        // The output can have more pixels than the window has points: 2560 pixels over 1280 points
        // give 2, so a click at x = 100 lands on pixel 200. The factor from the width serves both
        // axes.
        glm::ivec2 pixels = renderer->WindowSize();
        return ww > 0 ? static_cast<float>(pixels.x) / static_cast<float>(ww) : 1.0f;
    };
    constexpr int mouseFinger = 0;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    float s = pointScale();
                    EventSystem::Get().FingerDown(mouseFinger,
                                                  toScreen(static_cast<float>(event.button.x) * s,
                                                           static_cast<float>(event.button.y) * s));
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion without the left button held is dropped, so plain hovering sends no
                // finger moves.
                if (event.motion.state & SDL_BUTTON_LMASK) {
                    float s = pointScale();
                    EventSystem::Get().FingerMove(mouseFinger,
                                                  toScreen(static_cast<float>(event.motion.x) * s,
                                                           static_cast<float>(event.motion.y) * s));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    float s = pointScale();
                    EventSystem::Get().FingerUp(mouseFinger,
                                                toScreen(static_cast<float>(event.button.x) * s,
                                                         static_cast<float>(event.button.y) * s));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL gives touch positions as fractions of the window, so they are multiplied by
                // the pixel size directly: 0.25 of 1280 is pixel 320.
                glm::ivec2 pixels = renderer->WindowSize();
                glm::vec2 at = toScreen(event.tfinger.x * static_cast<float>(pixels.x),
                                        event.tfinger.y * static_cast<float>(pixels.y));
                if (event.type == SDL_FINGERDOWN) {
                    // Takes the lowest free number from 1 up, as 0 belongs to the mouse. With 1
                    // and 3 in use, a new touch gets 2.
                    int id = 1;
                    while (true) {
                        bool used = false;
                        for (auto& [key, value] : fingerIds) {
                            used = used || value == id;
                        }
                        if (!used) {
                            break;
                        }
                        ++id;
                    }
                    fingerIds[event.tfinger.fingerId] = id;
                    EventSystem::Get().FingerDown(id, at);
                } else if (auto it = fingerIds.find(event.tfinger.fingerId); it != fingerIds.end()) {
                    if (event.type == SDL_FINGERMOTION) {
                        EventSystem::Get().FingerMove(it->second, at);
                    } else {
                        EventSystem::Get().FingerUp(it->second, at);
                        fingerIds.erase(it);
                    }
                }
                break;
            }
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // The events that end a press may never arrive once focus is gone, so all
                    // fingers are let go now. Later moves of a forgotten touch find no entry and
                    // are ignored until it goes down again.
                    EventSystem::Get().ReleaseAll();
                    fingerIds.clear();
                } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    renderer->KeepScreenSize();
                }
                break;
            default:
                break;
        }
    }
    return true;
}

void App::RunLoop() {
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (PumpEvents()) {
        // Read anew on each pass, so a changed frame rate takes effect at once.
        float target = 1.0f / static_cast<float>(SceneManager::TargetFrameRate());
        Uint64 now = SDL_GetPerformanceCounter();
        float elapsed = static_cast<float>(now - last) / static_cast<float>(frequency);
        if (elapsed < target) {
            // The wait is cut to whole milliseconds: 6.7 ms left sleeps 6, and the rest passes in
            // short turns of the loop. As `last` stays put, elapsed time keeps adding up, and
            // input is still handled between waits.
            SDL_Delay(static_cast<Uint32>((target - elapsed) * 1000.0f));
            continue;
        }
        last = now;
        // A long stall (a window drag) is not played back all at once.
        Frame::Run(std::min(elapsed, 0.1f), true, true);
    }
}

}  // namespace Tolvo::Engine
