/*
 * Runs tweens on a scene node by moving the engine clock by hand, and checks values partway, at
 * the end and after a kill. Tweens and clock are global state, so the fixture resets both before
 * each test.
 */
#include "engine/core/Clock.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tolvo::Engine;

namespace {

// Update takes no time argument, so the clock has to be advanced first.
void Step(float seconds) {
    Clock::Advance(seconds);
    Tweens::Update();
}

class Tweening : public ::testing::Test {
protected:
    void SetUp() override {
        Tweens::Clear();
        Clock::Reset();
    }
    // Declared before node, whose initializer uses it.
    Scene scene{"tweens"};
    Node& node = scene.CreateNode("N");
};

TEST_F(Tweening, EasesToTheTargetReadsItsStartWhenTheDelayEndsAndCompletesOnce) {
    int completed = 0;
    Tweens::LocalMoveX(node, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    node.SetLocalPosition({2, 0, 0});  // moved before the delay ends: the tween starts from here
    Step(0.5f);
    Step(0.5f);
    // Halfway from the late start of 2 to 10: 2 + 8 * 0.5 = 6. A start read at creation would give
    // 5.
    EXPECT_NEAR(node.LocalPosition().x, 6, 1e-4);
    Step(0.6f);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 10);
    Step(0.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(Tweening, TheLaterOfTwoOnOnePropertyWinsAndSnappingRounds) {
    Tween first = Tweens::LocalMoveY(node, 100, 1);
    Step(0.1f);
    Tweens::LocalMoveY(node, -3.4f, 0.5f).SetSnapping(true);
    Step(0.1f);
    EXPECT_FALSE(first.IsActive());
    Step(1);
    EXPECT_FLOAT_EQ(node.LocalPosition().y, -3);
}

TEST_F(Tweening, KillStopsWhereItIsOrJumpsToTheEndAndATweenEndsWithItsNode) {
    Tween move = Tweens::Scale(node, 2, 1).SetEase(Ease::Linear);
    Step(0.5f);
    move.Kill();
    Step(1);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.5f);
    bool done = false;
    Tweens::Scale(node, 3, 1).OnComplete([&] { done = true; }).Kill(true);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 3);
    EXPECT_TRUE(done);

    Node& doomed = scene.CreateNode("Doomed");
    bool called = false;
    Tweens::Delay(doomed, 0.2f, [&] { called = true; });
    scene.Destroy(doomed);
    scene.FlushDestroyed();
    Step(1);
    EXPECT_FALSE(called);
}

TEST_F(Tweening, FastRotationTakesTheShortWayRound) {
    node.SetLocalEulerAngles({0, 0, 170});
    Tweens::LocalRotate(node, {0, 0, -170}, 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(node.LocalEulerAngles().z, 180, 1e-3);

    // Three turns back are shortened by one turn, not to none: the node turns twice round.
    node.SetLocalEulerAngles({0, 0, 0});
    Tweens::LocalRotate(node, {0, 0, -1080}, 2).SetEase(Ease::Linear);
    float turned = 0;
    float last = 0;
    for (int step = 0; step < 20; ++step) {
        Step(0.1f);
        float now = node.LocalEulerAngles().z;
        // Angles wrap at 360, so the change is folded into -180 to 180. Each step turns -720 / 20
        // = -36 degrees, well inside that range, so the sum counts whole turns.
        float change = std::remainder(now - last, 360.0f);
        turned += change;
        last = now;
    }
    EXPECT_NEAR(turned, -720, 1) << "two full turns clockwise";
}

}  // namespace
