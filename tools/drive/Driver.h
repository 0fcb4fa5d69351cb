#pragma once
// Runs the real game off screen on its own clock, as fast as it can, and acts
// on it only as fingers would: the test driver's engine, used by its command
// loop and by the scripted players.

#include "engine/scene/Node.h"
#include "game/Game.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tolvo::Drive {

struct DriverOptions {
    std::string scene;  // the first scene; the logo when empty
    glm::ivec2 size{1280, 960};
    std::uint64_t seed = 1;
    std::string saves;                              // a new empty folder when empty
    std::shared_ptr<Engine::FileSystem> saveFiles;  // the device's own files when empty
    std::string culture = "en-US";
    std::string shots;  // where a player's stage pictures go
    std::string assetRoot;
};

class Driver {
public:
    explicit Driver(DriverOptions options);
    ~Driver();

    /// Starts the game; false with a problem when it cannot.
    bool Start(std::string& problem);

    // --- Fingers, in window pixels from the top left ----------------------
    void Down(int finger, glm::vec2 pixel);
    void Move(int finger, glm::vec2 pixel);
    void Up(int finger);
    /// A short press and release at a point or on a node (by path).
    bool Tap(const std::string& target);
    void TapAt(glm::vec2 pixel);
    /// Presses at one place, slides to another over some seconds and lets go.
    bool Drag(const std::string& from, const std::string& to, float seconds = 0.4f);
    void DragAt(glm::vec2 from, glm::vec2 to, float seconds = 0.4f, int finger = 1);
    /// Lifts every finger the driver holds down, with no frame run.
    void LiftFingers();
    /// A quick slide whose finger lifts while still moving, as a flick does.
    void FlickAt(glm::vec2 from, glm::vec2 to, float seconds = 0.15f, int finger = 1);

    // --- Time -----------------------------------------------------------
    /// Runs frames for that many seconds of game time.
    void Wait(double seconds);
    /// Runs frames until the condition holds or the time is up; true when it held.
    bool WaitUntil(const std::function<bool()>& condition, double timeoutSeconds);
    /// Runs frames until the scene named so is the active one, or the time is up; true when it is.
    bool WaitForScene(const std::string& scene, double timeoutSeconds);
    /// Whether a player waits for a change of scene now (a change that begins then is its own).
    bool ExpectsScene() const { return expectsScene; }

    // --- Looking ----------------------------------------------------------
    bool Shot(const std::string& file);
    /// Draws every frame for some seconds at a frame rate into numbered pictures.
    bool Record(const std::string& folder, double seconds, int framesPerSecond);
    /// A picture of a named stage into the shots folder.
    void Stage(const std::string& name);
    /// Put before every stage picture's name from now on (so that players run one after another keep
    /// their pictures apart).
    void SetStagePrefix(std::string prefix) { stagePrefix = std::move(prefix); }
    /// Something to do before every frame the driver runs (another hand on the screen); none to stop.
    void SetBeforeFrame(std::function<void()> hook) { beforeFrame = std::move(hook); }
    nlohmann::json Dump() const;
    /// What was logged and which sounds started since the last call.
    nlohmann::json TakeLog();
    std::string SceneName() const;
    Engine::Node* Find(const std::string& path) const;
    /// Where a node shows on the window, in pixels from the top left.
    std::optional<glm::vec2> WindowPointOf(const std::string& target) const;
    std::optional<glm::vec2> WindowPointOf(const Engine::Node& node) const;
    /// Whether a node is on screen and active.
    bool IsShown(const std::string& path) const;

    int Warnings() const { return warnings; }
    int Errors() const { return errors; }
    const std::vector<std::string>& Problems() const { return problems; }
    const std::vector<std::string>& SoundsHeard() const { return soundsHeard; }
    Game& GetGame() { return *game; }
    const DriverOptions& Options() const { return options; }

private:
    void Frame();
    /// Changes from the logo to a scene through the session, as the game does.
    bool GoTo(const std::string& scene, std::string& problem);
    glm::vec2 ToScreen(glm::vec2 pixel) const;

    DriverOptions options;
    std::unique_ptr<Game> game;
    std::string tempSaves;
    int logListener = 0;
    int soundListener = 0;
    int warnings = 0;
    int errors = 0;
    std::vector<std::string> problems;
    std::vector<nlohmann::json> pendingLog;
    std::vector<std::string> soundsHeard;
    std::map<int, glm::vec2> fingers;
    bool expectsScene = false;
    std::string stagePrefix;
    std::function<void()> beforeFrame;
};

/// A scripted player: looks at the scene and does the next sensible thing
/// until it reaches its goal. Returns true when it did.
using Player = std::function<bool(Driver&)>;

class Players {
public:
    static void Register(const std::string& name, Player player);
    static const Player* Find(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace Tolvo::Drive
