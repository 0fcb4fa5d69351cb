#pragma once
// Runs scene files as the game runs them: registered by name, loaded by the
// scene manager, and played frame by frame on the game's clock with the
// physics step hooked into the frame. Whatever is logged on the way as a
// warning or an error fails the test.

#include "engine/motion/Tween.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/Frame.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/motion/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace Tolvo::Engine::Testing {

class SceneRun : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    /// folder holds scenes.yaml and the scene files it names.
    explicit SceneRun(std::string folder) : folder(std::move(folder)) {}

    void SetUp() override {
        RegisterEngineTypes();
        SceneManager::Get().Reset();
        ASSERT_TRUE(SceneManager::Get().RegisterScenes(folder, "scenes.yaml"));
        Frame::physics = {[](float seconds) { Physics2D::Step(seconds); }};
    }

    void TearDown() override {
        SceneManager::Get().Reset();
        Tweens::Clear();
        Frame::physics.clear();
        EXPECT_TRUE(log.Empty()) << log.Text();
    }

    Scene& Load(const std::string& name) {
        EXPECT_TRUE(SceneManager::Get().LoadNow(name));
        return *SceneManager::Get().Active();
    }

    /// A node of the loaded scene; the test stops when it is missing.
    Node& At(const std::string& path) {
        Node* node = SceneManager::Get().Active()->Find(path);
        if (node == nullptr) {
            throw std::runtime_error("no node " + path);
        }
        return *node;
    }

    void Run(float seconds) {
        for (float ran = 0; ran < seconds - FrameSeconds / 2; ran += FrameSeconds) {
            Frame::Run(FrameSeconds, false, false);
        }
    }

    LogCapture log;

private:
    std::string folder;
};

}  // namespace Tolvo::Engine::Testing
