#pragma once
// A shop's real scene run as the game runs it, for tests: every type registered, the saves in a
// folder of their own, the atlases and sound banks that the named scenes name, physics, animators,
// the canvases' fingers and sound hooked into the frame. What is logged as a warning or an error, and
// what the saves report, is kept in `problems`.

#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/motion/SkeletonPlayer.h"
#include "engine/motion/StateMachine.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Frame.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/Game.h"
#include "save/DataManager.h"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace Tolvo::Testing {

class ShopSceneTest : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 30;

    /// `name` names the saves' folder; `sceneFiles` (under the assets) are the scenes whose atlases load.
    ShopSceneTest(std::string name, std::vector<std::string> sceneFiles)
        : name(std::move(name)), sceneFiles(std::move(sceneFiles)) {}

    void SetUp() override {
        using namespace Engine;
        Game::RegisterAllTypes();
        saves = std::filesystem::temp_directory_path() / ("tolvo-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(saves);
        DataManager::Use(std::make_shared<SaveStore>(StoreFolders::FromRoot(saves)),
                         [this](const std::string& message) { problems.push_back(message); });
        SceneBuilder::SetAssetRoot(assets);
        for (const std::string& scene : sceneFiles) {
            for (auto atlas : YAML::LoadFile(assets + "/" + scene)["atlases"]) {
                Sprites::LoadAtlas(assets, atlas.as<std::string>());
            }
        }
        listener = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) {
                problems.emplace_back(text);
            }
        });
        SceneManager::Get().Reset();
        ASSERT_TRUE(SceneManager::Get().RegisterScenes(assets, "scenes.yaml"));
        Frame::physics = {[](float seconds) { Physics2D::Step(seconds); }};
        Frame::animators = {[] { SkeletonPlayer::UpdateAll(); }, [] { StateMachine::UpdateAll(); }};
        EventSystem::Get().AddRaycaster(&GraphicRaycaster::Get());
        // Each scene's banks, on the silent driver, as the game loads them.
        ASSERT_TRUE(sound.Open());
        sound.MakeMain();
        SceneManager::Get().beforeBuild = [this](const std::string&, const YAML::Node& header) {
            for (auto bank : header["sounds"]) {
                sound.LoadBank(assets + "/" + bank.as<std::string>(), assets);
            }
        };
        Frame::sound = {[this] { sound.Update(); }};
    }

    void TearDown() override {
        using namespace Engine;
        EventSystem::Get().ReleaseAll();
        Run(frame);
        SceneManager::Get().Reset();
        Tweens::Clear();
        Frame::physics.clear();
        Frame::animators.clear();
        Frame::sound.clear();
        SceneManager::Get().beforeBuild = nullptr;
        sound.Close();
        Log::RemoveListener(listener);
        std::filesystem::remove_all(saves);
    }

    void Run(float seconds) {
        for (float ran = 0; ran < seconds - frame / 2; ran += frame) {
            Engine::Frame::Run(frame, false, false);
        }
    }
    Engine::Node& At(const std::string& path) { return *Engine::SceneManager::Get().Active()->Find(path); }

    const std::string assets = std::string(TOLVO_BINARY_DIR) + "/assets";
    Engine::SoundSystem sound;
    std::filesystem::path saves;
    std::vector<std::string> problems;

private:
    std::string name;
    std::vector<std::string> sceneFiles;
    int listener = 0;
};

}  // namespace Tolvo::Testing
