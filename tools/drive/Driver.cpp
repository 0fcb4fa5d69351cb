/*
 * Runs the game off screen and plays it through touches given in window pixels, stepping it frame
 * by frame. Start must succeed before anything else is used: it readies the saves, listens to the
 * log and brings the game to its first scene. The touch methods pass through Down, Move and Up,
 * each of which runs a frame so that the game reacts before the next touch. Targets given as text
 * become window points first. What the game logs or plays meanwhile gathers until TakeLog collects
 * it. A registry of scripted players by name is kept here as well.
 */
#include "tools/drive/Driver.h"

#include "app/SceneNames.h"
#include "app/SessionManager.h"

#include "app/LocalizationManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Frame.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Types.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace Tolvo::Drive {

using namespace Engine;

namespace {
// Made at the first call, so players can be registered at any point of the program's start.
std::map<std::string, Player>& Registry() {
    static std::map<std::string, Player> players;
    return players;
}
}  // namespace

void Players::Register(const std::string& name, Player player) {
    // A second player under the same name replaces the first.
    Registry()[name] = std::move(player);
}

// The pointer stays good while other players are added, since a map does not move its entries.
const Player* Players::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

// The names come in alphabetical order, the map's own, not in the order of registering.
std::vector<std::string> Players::Names() {
    std::vector<std::string> names;
    for (auto& [name, player] : Registry()) {
        names.push_back(name);
    }
    return names;
}

Driver::Driver(DriverOptions options) : options(std::move(options)) {}

// The game goes first: while it shuts down it may still log, and the listener writes into this
// object, or use its saves. The folder is removed last, and only if Start made it; one handed in
// by the caller is left alone.
Driver::~Driver() {
    game.reset();
    Log::RemoveListener(logListener);
    if (!tempSaves.empty()) {
        std::error_code error;
        std::filesystem::remove_all(tempSaves, error);
    }
}

bool Driver::Start(std::string& problem) {
    if (options.saves.empty()) {
        // mkdtemp replaces the six X in place with a name not yet taken and creates the folder, so
        // the string must be writable and holds the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvo-saves-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            problem = "cannot make a folder for saves";
            return false;
        }
        tempSaves = pattern;
        // Written back into the options so that whoever asks the driver for them, as the benchmark
        // does, finds the folder really in use.
        options.saves = pattern;
    }
    // Added before the game is made, so that warnings and errors from its very start are counted.
    logListener = Log::AddListener([this](LogLevel level, std::string_view text) {
        const char* names[] = {"info", "warning", "error"};
        // The level is used as an index, so the names must stay in the order of the LogLevel
        // values.
        pendingLog.push_back({{"level", names[static_cast<int>(level)]}, {"text", std::string(text)}});
        if (level == LogLevel::Warning) {
            ++warnings;
            problems.emplace_back(text);
        } else if (level == LogLevel::Error) {
            ++errors;
            problems.emplace_back(text);
        }
    });
    GameOptions gameOptions;
    gameOptions.app.offscreen = true;
    gameOptions.app.size = options.size;
    gameOptions.app.assetRoot = options.assetRoot;
    gameOptions.saves = options.saves;
    gameOptions.saveFiles = options.saveFiles;
    gameOptions.culture = options.culture;
    // Without a culture asked for, the run shows the menu's testing language
    // rather than whatever this machine's locale is.
    LocalizationManager::SetDevelopmentRun(options.culture.empty());
    // A run that starts on another scene still starts on the logo, which
    // makes the session that carries every scene change, and then changes
    // to that scene as a door or a button would.
    gameOptions.firstScene = "Logo";
    gameOptions.seed = options.seed;
    game = std::make_unique<Game>(gameOptions);
    if (!game->Start(problem)) {
        return false;
    }
    if (!options.scene.empty() && options.scene != "Logo" && !GoTo(options.scene, problem)) {
        return false;
    }
    // Added only once the first scene is open: sounds started on the way there are not recorded.
    soundListener =
        game->Sound().AddStartListener([this](std::string_view group, std::string_view variation) {
            std::string name(group);
            if (!variation.empty()) {
                name += "/" + std::string(variation);
            }
            soundsHeard.push_back(name);
            pendingLog.push_back({{"sound", name}});
        });
    return true;
}

// Takes one of two ways: a scene that SceneNames does not list is loaded directly, and a listed
// one goes through the session, which has to exist by then. Either way it returns false with a
// reason when the scene does not open.
bool Driver::GoTo(const std::string& scene, std::string& problem) {
    int value = 0;
    SessionManager* session = SessionManager::Instance();
    if (!Enums::Lookup(typeid(SceneNames), scene, value) && SceneManager::Get().HasScene(scene)) {
        // A scene that no door leads to, such as a film's stage, opens at once.
        if (!SceneManager::Get().LoadNow(scene)) {
            problem = "the scene '" + scene + "' did not open";
            return false;
        }
        return true;
    }
    if (!Enums::Lookup(typeid(SceneNames), scene, value) || !session) {
        problem = "no scene '" + scene + "' to start on";
        return false;
    }
    session->LoadScene(static_cast<SceneNames>(value));
    constexpr double changeSeconds = 10;
    if (!WaitUntil([&] { return SceneName() == scene; }, changeSeconds)) {
        problem = "the scene '" + scene + "' did not open";
        return false;
    }
    // The loading screen fades out and is put away.
    WaitUntil([&] { return !session->IsShowingLoadingScreen(); }, changeSeconds);
    return true;
}

// Every touch and wait comes through here, so beforeFrame acts on all of them. Record and the
// benchmark's measuring step the engine directly and pass it by.
void Driver::Frame() {
    if (beforeFrame) {
        beforeFrame();
    }
    float dt = 1.0f / static_cast<float>(SceneManager::TargetFrameRate());
    // Before "::" only namespaces and types are looked up, so this names the engine's Frame and
    // not the method it stands in.
    Frame::Run(dt, false, false);
}

// Without a renderer there is nothing to convert by, and the pixel is passed on as it is.
glm::vec2 Driver::ToScreen(glm::vec2 pixel) const {
    Renderer* renderer = Renderer::Get();
    return renderer ? renderer->WindowToScreen(pixel) : pixel;
}

void Driver::Down(int finger, glm::vec2 pixel) {
    // Remembered because Up is told only the finger and needs the place where it lifts.
    fingers[finger] = pixel;
    EventSystem::Get().FingerDown(finger, ToScreen(pixel));
    Frame();
}

void Driver::Move(int finger, glm::vec2 pixel) {
    fingers[finger] = pixel;
    EventSystem::Get().FingerMove(finger, ToScreen(pixel));
    Frame();
}

void Driver::Up(int finger) {
    // Read before the entry is erased. A finger that was never put down lifts at pixel 0,0.
    glm::vec2 at = fingers.count(finger) ? fingers[finger] : glm::vec2(0);
    fingers.erase(finger);
    EventSystem::Get().FingerUp(finger, ToScreen(at));
    Frame();
}

// Unlike Up it runs no frame, so all the fingers lift together before the next one.
void Driver::LiftFingers() {
    for (auto& [finger, at] : fingers) {
        EventSystem::Get().FingerUp(finger, ToScreen(at));
    }
    fingers.clear();
}

void Driver::TapAt(glm::vec2 pixel) {
    Down(1, pixel);
    // The finger stays down for several frames, so that press and release do not reach the game in
    // the same one.
    Wait(0.08);
    Up(1);
}

bool Driver::Tap(const std::string& target) {
    auto point = WindowPointOf(target);
    if (!point) {
        return false;
    }
    TapAt(*point);
    return true;
}

// Moves in even steps, one frame each: half a second at 60 frames a second gives 30 moves. However
// short the time, there are at least four, so the game sees a movement and not a leap.
void Driver::DragAt(glm::vec2 from, glm::vec2 to, float seconds, int finger) {
    Down(finger, from);
    int steps = std::max(4, static_cast<int>(seconds * static_cast<float>(SceneManager::TargetFrameRate())));
    // Starts at 1 because Down has already put the finger at the beginning; the last step brings
    // it to the end.
    for (int i = 1; i <= steps; ++i) {
        Move(finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    // The finger rests before it lifts, so it has no speed left at the release. FlickAt is for the
    // opposite.
    Wait(0.05);
    Up(finger);
}

void Driver::FlickAt(glm::vec2 from, glm::vec2 to, float seconds, int finger) {
    Down(finger, from);
    int steps = std::max(3, static_cast<int>(seconds * static_cast<float>(SceneManager::TargetFrameRate())));
    // Stops one step short. Of six steps, five are moves with their own frames, and the last sixth
    // of the way is left for the lift.
    for (int i = 1; i < steps; ++i) {
        Move(finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    // The last stretch and the lift come in one frame.
    fingers.erase(finger);
    EventSystem::Get().FingerMove(finger, ToScreen(to));
    EventSystem::Get().FingerUp(finger, ToScreen(to));
    Frame();
}

bool Driver::Drag(const std::string& from, const std::string& to, float seconds) {
    auto a = WindowPointOf(from);
    auto b = WindowPointOf(to);
    // Both ends are found before any touch, so a failed drag leaves the game untouched. They are
    // not looked up again, so a target that moves meanwhile is not followed.
    if (!a || !b) {
        return false;
    }
    DragAt(*a, *b, seconds);
    return true;
}

void Driver::Wait(double seconds) {
    double end = Clock::Now() + seconds;
    // The small margin keeps a rounding error in the clock from costing one frame too many.
    while (Clock::Now() < end - 1e-9) {
        Frame();
    }
}

// The condition is tested before the first frame and before the time limit, so one already met
// costs no frame, and one met just at the end still counts.
bool Driver::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    double end = Clock::Now() + timeoutSeconds;
    while (!condition()) {
        if (Clock::Now() >= end) {
            return false;
        }
        Frame();
    }
    return true;
}

bool Driver::WaitForScene(const std::string& scene, double timeoutSeconds) {
    // The earlier value is kept so that a wait inside another does not clear the flag for the
    // outer one.
    bool wasExpecting = expectsScene;
    expectsScene = true;
    // Puts the flag back on every way out, also when a frame throws.
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{expectsScene, wasExpecting};
    return WaitUntil([&] { return SceneName() == scene; }, timeoutSeconds);
}

bool Driver::Shot(const std::string& file) {
    Renderer* renderer = Renderer::Get();
    if (!renderer) {
        return false;
    }
    std::error_code error;
    std::filesystem::path path(file);
    if (path.has_parent_path()) {
        // An error here is not reported on its own; a folder that is still missing shows in the
        // result of SavePng.
        std::filesystem::create_directories(path.parent_path(), error);
    }
    // A picture shows everything as sharp as the game shows it a few frames on.
    Frame::Draw(false);
    while (Sprites::HasWaitingPages()) {
        // What is saved is the last picture drawn, so each page that is loaded needs another draw
        // after it.
        Sprites::LoadWaitingPage();
        Frame::Draw(false);
    }
    return renderer->SavePng(file);
}

bool Driver::Record(const std::string& folder, double seconds, int framesPerSecond) {
    Renderer* renderer = Renderer::Get();
    if (!renderer || framesPerSecond <= 0) {
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Three seconds at 30 pictures a second give 90 files, 1.png to 90.png.
    int frames = static_cast<int>(std::lround(seconds * framesPerSecond));
    // The first picture shows the scene as it starts.
    for (int i = 0; i < frames; ++i) {
        // The first step is 0, so picture n shows the moment (n - 1) / rate: 90.png stands at
        // about 2.97 seconds. Time moves by the pictures' rate here, not by the game's target
        // rate, so the film plays at true speed.
        Frame::Run(i == 0 ? 0.0f : 1.0f / static_cast<float>(framesPerSecond), true, false);
        if (!renderer->SavePng(folder + "/" + std::to_string(i + 1) + ".png")) {
            return false;
        }
    }
    return true;
}

// Does nothing unless a folder for pictures was asked for. A picture that cannot be saved does not
// stop the player.
void Driver::Stage(const std::string& name) {
    if (options.shots.empty()) {
        return;
    }
    Shot(options.shots + "/" + stagePrefix + name + ".png");
}

std::string Driver::SceneName() const {
    Scene* scene = SceneManager::Get().Active();
    return scene ? scene->Name() : "";
}

// Looks through the scenes in the manager's order, and the first one that has the path wins.
Node* Driver::Find(const std::string& path) const {
    for (Scene* scene : SceneManager::Get().Scenes()) {
        if (Node* node = scene ? scene->Find(path) : nullptr) {
            return node;
        }
    }
    return nullptr;
}

// Gives the middle of what is seen. Corners 0 and 2 lie opposite each other, so half their sum is
// the centre of a rectangle; a sprite uses the centre of its bounds, since its node's position may
// lie elsewhere on it. Empty without a renderer, or without a camera for a node that has no
// rectangle.
std::optional<glm::vec2> Driver::WindowPointOf(const Node& node) const {
    Renderer* renderer = Renderer::Get();
    if (!renderer) {
        return std::nullopt;
    }
    glm::vec2 screen;
    if (node.HasRect()) {
        auto corners = node.WorldCorners();
        screen = (corners[0] + corners[2]) / 2.0f;
    } else if (Camera* camera = Camera::Main()) {
        glm::vec2 world = glm::vec2(node.WorldPosition());
        if (auto* sprite = node.GetComponent<SpriteRenderer>()) {
            auto [lo, hi] = sprite->WorldBounds();
            world = (lo + hi) / 2.0f;
        }
        screen = camera->WorldToScreenPoint(world);
    } else {
        return std::nullopt;
    }
    return renderer->ScreenToWindow(screen);
}

std::optional<glm::vec2> Driver::WindowPointOf(const std::string& target) const {
    size_t comma = target.find(',');
    // "640,480" is a point, while a text with a slash is always a path, even with a comma in it. A
    // comma without a slash is never tried as a node's name: if its parts are not numbers, the
    // answer is empty.
    if (comma != std::string::npos && target.find('/') == std::string::npos) {
        try {
            return glm::vec2(std::stof(target.substr(0, comma)), std::stof(target.substr(comma + 1)));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    Node* node = Find(target);
    if (!node) {
        return std::nullopt;
    }
    return WindowPointOf(*node);
}

bool Driver::IsShown(const std::string& path) const {
    Node* node = Find(path);
    return node && node->ActiveInHierarchy();
}

// Hands each entry over once. The counts of warnings and errors and the list of problems are kept
// apart, so taking the log does not change how the run is judged.
nlohmann::json Driver::TakeLog() {
    nlohmann::json out = pendingLog;
    pendingLog.clear();
    return out;
}

nlohmann::json Driver::Dump() const {
    nlohmann::json nodes = nlohmann::json::array();
    Renderer* renderer = Renderer::Get();
    // Held in a std::function because the lambda has to call itself for the children.
    std::function<void(const Node&)> visit = [&](const Node& node) {
        if (!node.ActiveSelf()) {
            // Returning here leaves out the whole branch, so what stays in the list is active all
            // the way up.
            return;
        }
        // A scene's root has no parent and is not listed itself, but its children are still
        // visited.
        if (node.Parent()) {
            nlohmann::json entry;
            entry["path"] = node.Path();
            nlohmann::json components = nlohmann::json::array();
            for (auto& component : node.Components()) {
                components.push_back(component->GetType() ? component->GetType()->name : "?");
                if (auto* image = dynamic_cast<Image*>(component.get()); image && image->GetSprite()) {
                    // If several components of a node carry a picture, the last one is told.
                    entry["picture"] = image->GetSprite().name;
                } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(component.get());
                           sprite && sprite->GetSprite()) {
                    entry["picture"] = sprite->GetSprite().name;
                }
            }
            entry["components"] = components;
            if (renderer && node.HasRect()) {
                auto corners = node.WorldCorners();
                glm::vec2 a = renderer->ScreenToWindow(corners[3]);
                glm::vec2 b = renderer->ScreenToWindow(corners[1]);
                // Position, then size, from corner 3 to the opposite corner 1: window points (100,
                // 50) and (300, 120) give [100, 50, 200, 70].
                entry["rect"] = nlohmann::json::array({a.x, a.y, b.x - a.x, b.y - a.y});
            } else if (auto point = WindowPointOf(node)) {
                entry["at"] = nlohmann::json::array({point->x, point->y});
            }
            nodes.push_back(entry);
        }
        for (auto& child : node.Children()) {
            visit(*child);
        }
    };
    for (Scene* scene : SceneManager::Get().Scenes()) {
        if (scene) {
            visit(scene->Root());
        }
    }
    return {{"scene", SceneName()}, {"time", Clock::Now()}, {"nodes", nodes}};
}

}  // namespace Tolvo::Drive
