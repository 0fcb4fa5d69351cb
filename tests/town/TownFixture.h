#pragma once
// The town's test bench: a small scene from this folder's data, a fresh save
// store, frames of a thirtieth of a second, and fingers on the screen.

#include "app/AppServices.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/motion/StateMachine.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/Frame.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "save/DataManager.h"
#include "town/TownTypes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tolvo {

using namespace Engine;

class Town : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 30;

    void SetUp() override { Open("Town"); }
    void Open(const std::string& scene) {
        RegisterEngineTypes();
        Map::RegisterTownTypes();
        Sprites::LoadAtlas(std::string(TOLVO_BINARY_DIR) + "/assets", "logo");
        saves = std::filesystem::temp_directory_path() / ("tolvo-town-" + std::to_string(::getpid()));
        std::filesystem::remove_all(saves);
        auto store = std::make_shared<SaveStore>(StoreFolders::FromRoot(saves));
        DataManager::Use(store, [this](const std::string& message) { messages.push_back(message); });
        SceneManager::Get().Reset();
        ASSERT_TRUE(SceneManager::Get().RegisterScenes(std::string(TOLVO_SOURCE_DIR) + "/tests/town/data",
                                                       "scenes.yaml"));
        Frame::physics = {[](float seconds) { Physics2D::Step(seconds); }};
        ASSERT_TRUE(SceneManager::Get().LoadNow(scene));
        Run(frame);
    }
    /// The same scene again over the same saves, as after a restart.
    void Restart(const std::string& scene) {
        EventSystem::Get().ReleaseAll();
        Run(frame);
        Tweens::Clear();
        ASSERT_TRUE(SceneManager::Get().LoadNow(scene));
        Run(frame);
    }
    void TearDown() override {
        if (loggedListener) {
            Log::RemoveListener(*loggedListener);
        }
        EventSystem::Get().ReleaseAll();
        Run(frame);
        SceneManager::Get().Reset();
        Tweens::Clear();
        Frame::physics.clear();
        std::filesystem::remove_all(saves);
        EXPECT_TRUE(messages.empty());
    }
    void Run(float seconds) {
        for (float ran = 0; ran < seconds - frame / 2; ran += frame) {
            Frame::Run(frame, false, false);
        }
    }
    Node& At(const std::string& path) { return *SceneManager::Get().Active()->Find(path); }
    Camera& MainCamera() { return *Camera::Main(); }
    glm::vec2 ScreenOf(glm::vec2 world) { return MainCamera().WorldToScreenPoint(world); }
    /// A finger from one screen point to another in equal steps, one a frame.
    void Slide(int finger, glm::vec2 from, glm::vec2 to, int steps, bool lift = true) {
        EventSystem::Get().FingerDown(finger, from);
        Run(frame);
        for (int i = 1; i <= steps; ++i) {
            EventSystem::Get().FingerMove(
                finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Run(frame);
        }
        if (lift) {
            EventSystem::Get().FingerUp(finger, to);
            Run(frame);
        }
    }
    /// A finger that is down, moved from one world point to another in ten steps, one a frame.
    void MoveFinger(int finger, glm::vec2 from, glm::vec2 to) {
        constexpr int steps = 10;
        for (int i = 1; i <= steps; ++i) {
            EventSystem::Get().FingerMove(finger,
                                          ScreenOf(from + (to - from) * (static_cast<float>(i) / steps)));
            Run(frame);
        }
    }
    /// From now on, every warning and error logged goes into `logged`.
    void KeepLogged() {
        loggedListener = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) {
                logged.emplace_back(text);
            }
        });
    }

    std::filesystem::path saves;
    std::vector<std::string> messages;
    std::vector<std::string> logged;
    std::optional<int> loggedListener;
};

/// The bench with the animators running, for props whose states are seen.
class AnimatedTown : public Town {
protected:
    void OpenAnimated(const std::string& scene) {
        Frame::animators = {[] { StateMachine::UpdateAll(); }};
        Open(scene);
    }
    void TearDown() override {
        Town::TearDown();
        Frame::animators.clear();
    }
};

}  // namespace Tolvo
