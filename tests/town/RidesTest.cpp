/*
 * Puts fingers on a turning wheel, a small racer and building blocks, and checks how each answers
 * over the following frames. A test sends finger events in screen coordinates, runs some frames so
 * that input, physics and animation can act, and then reads the speed, the state or the node's
 * transform. How many frames a stroke takes matters as much as its length: the same wheel spins on
 * after a quick one and merely follows a slow one. Checks allow for the one or two steps by which
 * frames and physics may differ.
 */
#include "engine/motion/StateMachine.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/town/TownFixture.h"
#include "town/bricks/BrickBlock.h"
#include "town/characters/CharacterBase.h"
#include "town/rides/MiniRacer.h"
#include "town/rides/TurningWheel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tolvo;
using namespace Tolvo::Engine;

namespace {

class Rides : public AnimatedTown {
protected:
    void SetUp() override { OpenAnimated("Rides"); }
    Map::TurningWheel& Wheel() { return *At("Ride/Wheel").GetComponent<Map::TurningWheel>(); }
    // The angle may wrap, so differences between two readings are passed through `std::remainder`
    // before they are compared.
    float WheelAngle() { return At("Ride/Wheel").LocalEulerAngles().z; }
    /// A finger round the wheel's rim from one angle to another (degrees about the hub).
    void Round(int finger, float fromDegrees, float toDegrees, int steps, bool lift = true) {
        // The hub is at the origin, and 1.2 is the distance from it at which the finger goes
        // round.
        auto rim = [](float degrees) {
            float r = glm::radians(degrees);
            return glm::vec2(std::cos(r), std::sin(r)) * 1.2f;
        };
        EventSystem::Get().FingerDown(finger, ScreenOf(rim(fromDegrees)));
        // A frame of its own for the press keeps it apart from the first move.
        Run(frame);
        for (int i = 1; i <= steps; ++i) {
            // The stroke is cut into equal parts, one a frame: 0 to 90 in 5 steps is 18 degrees a
            // frame, while 0 to 10 in 20 steps is half a degree.
            EventSystem::Get().FingerMove(
                finger, ScreenOf(rim(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) /
                                                       static_cast<float>(steps))));
            Run(frame);
        }
        if (lift) {
            EventSystem::Get().FingerUp(finger, ScreenOf(rim(toDegrees)));
            Run(frame);
        }
    }
};

TEST_F(Rides, AFlickSpinsTheWheelAtTopSpeedWhichRunsDownAndStopsHalfASecondAfterZero) {
    // Anticlockwise, the finger's drag steps measure negative angles: a positive speed.
    Round(1, 0, 90, 5);
    EXPECT_FLOAT_EQ(Wheel().MotorSpeed(), 1200);
    // The motor belongs to the joint on the stand, so the speed has to arrive there as well.
    EXPECT_FLOAT_EQ(At("Ride/Stand").GetComponent<WheelJoint2D>()->MotorSpeed(), 1200);
    Run(1);
    // Ten steps of 25 leave 950. One step more or less is allowed, as the last may fall on either
    // side of the full second.
    EXPECT_NEAR(Wheel().MotorSpeed(), 1200 - 10 * 25, 25.1f) << "25 less every tenth of a second";
    EXPECT_GT(At("Ride/Wheel").GetComponent<Rigidbody2D>()->AngularVelocity(), 100) << "the motor turns it";
    // 1200 / 25 = 48 steps of a tenth of a second, so zero is reached after 4.8 seconds.
    Run(3.9f);  // 4.9 s: 48 steps have reached 0
    EXPECT_FLOAT_EQ(Wheel().MotorSpeed(), 0);
    Run(0.6f);
    EXPECT_FLOAT_EQ(Wheel().MotorSpeed(), 0);
    EXPECT_NE(At("Ride/Stand").GetComponent<StateMachine>()->CurrentStateName(), "Shaking")
        << "a flick does not shake the stand";

    Round(2, 180, 90, 5);  // the other way round
    EXPECT_FLOAT_EQ(Wheel().MotorSpeed(), -1200);
}

TEST_F(Rides, ASlowDragTurnsTheWheelUnderTheFingerLeavesTheMotorStillAndShakesTheStand) {
    float before = WheelAngle();
    Round(1, 0, 10, 20);  // two thirds of a second
    Run(frame);
    EXPECT_FLOAT_EQ(Wheel().MotorSpeed(), 0);
    // 20 times 10 is 200 degrees, which wraps to -160. Both sides are wrapped alike, so a whole
    // turn between them does not matter.
    EXPECT_NEAR(std::remainder(WheelAngle() - before, 360.0f), std::remainder(20 * 10.0f, 360.0f), 1)
        << "twenty times the finger's turn";
    EXPECT_EQ(At("Ride/Stand").GetComponent<StateMachine>()->CurrentStateName(), "Shaking");
}

TEST_F(Rides, AFlickBackToItsStartGivesNoSpeedRatherThanNotANumber) {
    // The drag begins at the first step; the finger comes back to that very point.
    auto rim = [](float degrees) {
        return glm::vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * 1.2f;
    };
    EventSystem::Get().FingerDown(1, ScreenOf(rim(0)));
    Run(frame);
    // The drag starts at 20 degrees, goes on to 40 and returns, so its turn from start to end is
    // zero although the finger moved quickly.
    for (float degrees : {20.0f, 40.0f, 20.0f}) {
        EventSystem::Get().FingerMove(1, ScreenOf(rim(degrees)));
        Run(frame);
    }
    EventSystem::Get().FingerUp(1, ScreenOf(rim(20)));
    Run(frame);
    EXPECT_TRUE(std::isfinite(Wheel().MotorSpeed()));
    EXPECT_FLOAT_EQ(Wheel().MotorSpeed(), 0);
}

TEST_F(Rides, ANewTouchTurnsTheWheelFromItsOwnPointNotWhereTheLastTouchLeft) {
    Round(1, 0, 10, 20);
    float before = WheelAngle();
    // Five degrees times twenty gives the 100 expected. The last touch ended at 10 degrees, so
    // measuring from there would add the jump across the wheel.
    Round(2, 180, 185, 20);
    EXPECT_NEAR(std::remainder(WheelAngle() - before, 360.0f), 100, 1);
}

TEST_F(Rides, SomethingInTheWheelStopsItAndDragsDoNothingUntilTheLastThingLeaves) {
    Round(1, 0, 90, 5);
    // The wheel must be spinning here, or finding it stopped later would prove nothing.
    ASSERT_GT(Wheel().MotorSpeed(), 0);
    At("Visitor").SetWorldPosition({0.5f, 0, 0});
    Run(0.2f);
    EXPECT_EQ(Wheel().TouchingObjects(), 1);
    EXPECT_FLOAT_EQ(Wheel().MotorSpeed(), 0);
    auto* body = At("Ride/Wheel").GetComponent<Rigidbody2D>();
    // A kinematic body is not moved by forces, so neither the joint's motor nor gravity can turn
    // the wheel while something is in it.
    EXPECT_TRUE(body->IsKinematic());
    float held = WheelAngle();
    Run(0.5f);
    EXPECT_NEAR(WheelAngle(), held, 0.01f) << "it does not turn on by itself";
    Round(2, 0, 10, 20);
    EXPECT_NEAR(WheelAngle(), held, 0.01f);
    EXPECT_TRUE(body->IsKinematic()) << "still stopped while the visitor sits in it";

    At("Visitor").SetWorldPosition({-8, 0, 0});
    Run(0.2f);
    EXPECT_EQ(Wheel().TouchingObjects(), 0);
    EXPECT_FALSE(body->IsKinematic());
    Round(3, 0, 10, 20);
    // The same stroke that did nothing before now turns it by about 200 degrees, 160 after
    // wrapping.
    EXPECT_GT(std::abs(std::remainder(WheelAngle() - held, 360.0f)), 100);
}

TEST_F(Rides, TheRacerDrivesWhileHeldAndStopsWhenTheFingerSlidesAwayOrLifts) {
    Node& racer = At("Fair/Racer");
    auto* base = racer.GetComponent<Map::MiniRacer>();
    auto* wheels = At("Fair/Racer/Body").GetComponent<StateMachine>();
    glm::vec2 start = glm::vec2(racer.WorldPosition());
    EXPECT_NEAR(start.y, -2.9f, 1e-4) << "at the start line, the bottom middle";
    EventSystem::Get().FingerDown(1, ScreenOf(start));
    Run(0.3f);  // 15 physics steps of 0.05 units
    EXPECT_TRUE(base->IsMoving());
    EXPECT_TRUE(wheels->GetBool("isDriving"));
    // Fifteen steps would make 0.75; the range of 0.64 to 0.76 also lets the racer start a step or
    // two late.
    EXPECT_NEAR(racer.WorldPosition().x - start.x, 0.7f, 0.06f);
    EventSystem::Get().FingerUp(1, ScreenOf(start));
    Run(0.2f);
    EXPECT_FALSE(base->IsMoving());
    EXPECT_FALSE(wheels->GetBool("isDriving"));
    glm::vec2 stopped = glm::vec2(racer.WorldPosition());

    EventSystem::Get().FingerDown(2, ScreenOf(stopped));
    Run(frame);
    EventSystem::Get().FingerMove(2, ScreenOf(stopped + glm::vec2(0, 1.2f)));
    Run(0.3f);
    EXPECT_FALSE(base->IsMoving()) << "the finger slid away";
    // The racer may drive about two steps of 0.05 before the finger leaves it. Had it been carried
    // along, it would be 1.2 away.
    EXPECT_NEAR(glm::length(glm::vec2(racer.WorldPosition()) - stopped), 0, 0.11f)
        << "and it was not carried";
    EventSystem::Get().FingerUp(2, ScreenOf(stopped + glm::vec2(0, 1.2f)));
    Run(frame);
}

TEST_F(Rides, ABlockOnItsOwnShapeBouncesLaterAndOnAnotherShapeDoesNot) {
    Node& arch = At("Corner/Arch");
    // The most a block's height stands off its size over a stretch of time.
    auto widest = [this](Node& block, float seconds) {
        float most = 0;
        for (float ran = 0; ran < seconds; ran += frame) {
            Run(frame);
            // The height is measured against 1, the block's size at rest, and the largest
            // difference is kept whether the block is stretched or squashed.
            most = std::max(most, std::abs(block.LocalScale().y - 1));
        }
        return most;
    };
    Slide(1, ScreenOf({2.5f, 0}), ScreenOf({4, 1.5f - 0.2f}), 10);
    Run(1);  // the bounce of any let-go block is over
    EXPECT_GT(widest(arch, 0.6f), 0.05f) << "a bounce of its own after the drop";
    Run(1.6f);
    EXPECT_NEAR(arch.LocalScale().y, 1, 1e-3) << "back to its own size, though it was let go still bouncing";

    Node& cube = At("Corner/Cube");
    Slide(2, ScreenOf({2.5f, -2}), ScreenOf({4, 1.5f - 0.2f}), 10);
    Run(1);
    // Looked at over the same stretch of time as the arch, so the difference comes from the shape
    // beneath.
    EXPECT_LT(widest(cube, 0.6f), 1e-3) << "no bounce on another shape";
    // The fallback has x = 0, so a cube that was not saved fails here.
    EXPECT_NEAR(DataManager::LoadMovableObjectPosition("Cube", {0, 0, 0}).x, 4, 0.05f)
        << "saved as a sticker";
}

TEST_F(Rides, ATappedTowerBrickWobbles) {
    // The finger lifts where it went down, which makes this a tap and not a drag.
    EventSystem::Get().FingerDown(1, ScreenOf({5.5f, 0}));
    Run(frame);
    EventSystem::Get().FingerUp(1, ScreenOf({5.5f, 0}));
    Run(frame);
    EXPECT_EQ(At("Corner/Roof").GetComponent<StateMachine>()->CurrentStateName(), "Shaking");
}

}  // namespace
