#pragma once
// A small game for the app's tests: a temporary asset folder with the scenes
// a test writes, the engine's frame with its animators, a save store in a
// temporary folder, sounds on the silent sound driver when a test asks, and
// what was logged. Time moves only by `Run`, on the game's clock, with no display
// and no sound device.

#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Types.h"
#include "engine/store/SaveStore.h"
#include "tests/engine/store/FailingFileSystem.h"
#include "tests/engine/store/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tolvo::Tests {

/// Notes each scene that comes up (its name and the game time), so that a test
/// sees every load, also two of the same scene.
class SceneProbe : public Engine::Component {
public:
    static void Describe(Engine::Type<SceneProbe>& type) { (void)type; }
    void Awake() override;

    struct Load {
        std::string scene;
        double at = 0;
    };
    static inline std::vector<Load> loads;
};

/// Stands in for the main menu's start: takes the waiting save error, as the
/// menu does before it shows the message.
class MenuProbe : public Engine::Component {
public:
    static void Describe(Engine::Type<MenuProbe>& type) { (void)type; }
    void Start() override;

    static inline std::vector<std::string> shown;
};

class AppFixture : public ::testing::Test {
protected:
    /// One frame of the game: 1/64 s, so that the frame times add up exactly.
    static constexpr float frameSeconds = 1.0f / 64;

    AppFixture();
    ~AppFixture() override;

    /// Registers a test's own component type, once a run: components keep
    /// their type's entry.
    template <class T>
    static void Register(const char* name) {
        static const bool registered = (Engine::Types::Register<T>(name), true);
        (void)registered;
    }
    /// Opens the sound system on the silent driver with banks of the game's
    /// own assets ("app/sounds.yaml"), as start-up does.
    void OpenSound(const std::vector<std::string>& banks);
    /// Writes a file under the asset folder, making its folders.
    void Write(const std::string& relativePath, const std::string& text) const;
    /// Writes the scene files and the scene list ("Name: Name.scene.yaml").
    void WriteScenes(const std::map<std::string, std::string>& scenes);
    /// Loads a scene at once, as start-up loads the first one.
    void Start(const std::string& scene);
    /// Drops every scene and everything scheduled, and forgets what was noted, as a new run would.
    void FreshRun();
    /// Runs frames for that many seconds of game time.
    void Run(double seconds);
    /// Runs frames until the condition holds, at most `limit` seconds; false if it never did.
    bool RunUntil(const std::function<bool()>& condition, double limit);

    Engine::Scene& Active() const;
    /// A node of the active scene or of the kept nodes, by path.
    Engine::Node* Find(const std::string& path) const;
    /// The names of the scenes loaded so far, in order.
    std::vector<std::string> Loads() const;

    /// The warnings and errors logged so far, one a line.
    std::string Problems() const;

    Engine::TemporaryFolder folder;
    Engine::SoundSystem sound;
    std::filesystem::path assets;
    std::shared_ptr<Engine::FailingFileSystem> disk = std::make_shared<Engine::FailingFileSystem>();
    std::shared_ptr<Engine::SaveStore> store;
    std::vector<std::string> problems;
    std::vector<std::string> infos;

private:
    int logListener = 0;
};

/// The loading screen of the first scene: the manager with its canvas beside
/// it, a background and a logo picture, both clear to start with.
std::string LogoSceneNodes(const std::string& extraNodes = "", const std::string& sessionSettings = "");
/// A scene of a few plain nodes that notes its load.
std::string PlainScene(const std::string& extraNodes = "");

}  // namespace Tolvo::Tests
