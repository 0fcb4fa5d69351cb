/*
 * Drives a PhysicsWorld without any scene around it and checks how bodies move, sleep and wake,
 * and how a wheel joint's motor turns its wheel. Each test builds its bodies, attaches colliders
 * and then advances the world, mostly through RunSeconds, before it reads positions, angles and
 * velocities back. The wheel tests share a fixture that sets up the world, stand, wheel and joint
 * afresh for each test. The sleep tests first let a box fall asleep, then apply one change taken
 * from a list of parameters, and step again to see the box react.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace Tolvo::Engine {
namespace {

constexpr float Step = PhysicsWorld::FixedStepSeconds;
constexpr float Gravity = -9.81f;  // metres per second squared

// The number of steps is rounded up: the loop goes on while the time summed so far is below the
// asked one, so a remainder shorter than a step still costs a whole step, and zero seconds runs
// none. Checks after it therefore need a tolerance of at least one step's motion.
void RunSeconds(PhysicsWorld& world, float seconds) {
    for (float time = 0; time < seconds; time += Step) {
        world.Step(Step);
    }
}

// The town counts in metres, the canvases in hundredths: the same fall must
// come out the same in either.
class FallingBox : public testing::TestWithParam<float> {};

TEST_P(FallingBox, ComesToRestOnTheFloorAndSleeps) {
    float unitsPerMetre = GetParam();
    // Gravity is given in world units, so it grows with the scale: -9.81 at 1 unit per metre, -981
    // at 100.
    PhysicsWorld world(unitsPerMetre, {0, Gravity * unitsPerMetre});
    // The floor is 1 m high and centred half a metre down, which puts its top at y = 0.
    BodyId floor = world.CreateBody({.position = {0, -0.5f * unitsPerMetre}});
    world.AddCollider(floor, BoxShape{glm::vec2(10, 1) * unitsPerMetre}, {});
    // The tilt of 0.4 radians makes the box land on a corner, so it has to tip onto a side before
    // it can rest.
    BodyId box = world.CreateBody(
        {.type = BodyType::Dynamic, .position = glm::vec2(0.3f, 3) * unitsPerMetre, .angle = 0.4f});
    world.AddCollider(box, BoxShape{glm::vec2(0.5f) * unitsPerMetre}, {});

    // Free fall first: half g t squared.
    RunSeconds(world, 0.5f);
    // 3 - 0.5 * 9.81 * 0.25 is about 1.77 m. The box's corners reach 0.35 m from its centre, so it
    // has not met the floor yet. Dividing by the scale lets one tolerance in metres serve both
    // runs.
    EXPECT_NEAR(world.Position(box).y / unitsPerMetre, 3 + 0.5f * Gravity * 0.25f, 0.05f);

    RunSeconds(world, 4);
    // Half the box's side of 0.5 m, as it lies flat on a floor whose top is at 0.
    EXPECT_NEAR(world.Position(box).y / unitsPerMetre, 0.25f, 0.02f);
    // The remainder by a quarter turn is the distance to the nearest multiple of it, so the box
    // may rest on whichever side it tipped onto.
    EXPECT_NEAR(std::remainder(world.Angle(box), 1.5707964f), 0, 0.02f);
    EXPECT_LT(std::abs(world.LinearVelocity(box).y) / unitsPerMetre, 0.01f);
    EXPECT_FALSE(world.IsAwake(box));

    // The caller copies positions to its objects and back again each frame;
    // that must not keep the box awake.
    world.SetTransform(box, world.Position(box), world.Angle(box));
    EXPECT_FALSE(world.IsAwake(box));
}

INSTANTIATE_TEST_SUITE_P(Scales, FallingBox, testing::Values(1.0f, 100.0f));

// Mass is the body's own, whatever the solver works out from the shapes, and
// it survives the calls that make the solver work it out again.
TEST(PhysicsBody, ImpulseMovesTheBodyByItsMass) {
    // Without gravity the impulse alone decides the velocity, so the numbers below come out plain.
    PhysicsWorld world(100, {0, 0});
    BodyId body = world.CreateBody({.type = BodyType::Dynamic, .mass = 2});
    world.AddCollider(body, BoxShape{{50, 50}}, {});
    // A second shape, off the body's centre, gives the solver a mass and a centre to work out that
    // differ from what the body was given.
    world.AddCollider(body, CircleShape{30, {40, 0}}, {});
    world.SetFixedRotation(body, true);
    // Going to kinematic and back must lose neither the mass of 2 nor the fixed rotation.
    world.SetType(body, BodyType::Kinematic);
    world.SetType(body, BodyType::Dynamic);
    // 400 / 2 gives 200 units per second, readable before any step has run.
    world.ApplyLinearImpulse(body, {400, 0});
    EXPECT_NEAR(world.LinearVelocity(body).x, 200, 1e-3f);
    // One long step instead of many: 200 * 0.5 moves the body 100 units.
    world.Step(0.5f);
    EXPECT_NEAR(world.Position(body).x, 100, 0.1f);
    EXPECT_EQ(world.AngularVelocity(body), 0);
}

TEST(PhysicsBody, GravityScaleZeroFloatsAndKinematicStandsStill) {
    PhysicsWorld world(1, {0, Gravity});
    BodyId floating = world.CreateBody({.type = BodyType::Dynamic, .position = {0, 5}, .gravityScale = 0});
    world.AddCollider(floating, CircleShape{0.5f}, {});
    BodyId falling = world.CreateBody({.type = BodyType::Dynamic, .position = {5, 5}});
    world.AddCollider(falling, CircleShape{0.5f}, {});
    RunSeconds(world, 1);
    // Compared exactly: with a gravity scale of 0 nothing may move the body, not even by a
    // rounding error.
    EXPECT_EQ(world.Position(floating).y, 5);
    // A fall of one second covers about 4.9 m, from 5 down to roughly 0.1.
    EXPECT_LT(world.Position(falling).y, 1);

    // Caught in mid-fall: it holds still until it is dynamic again.
    world.SetType(falling, BodyType::Kinematic);
    // Read after the change of type, so that the second that follows is measured from the place
    // where the body was caught.
    glm::vec2 caughtAt = world.Position(falling);
    RunSeconds(world, 1);
    EXPECT_EQ(world.Position(falling), caughtAt);
    world.SetType(falling, BodyType::Dynamic);
    RunSeconds(world, 0.2f);
    // Only asks for a lower place, so the check holds whether the body falls on from rest or with
    // its old speed.
    EXPECT_LT(world.Position(falling).y, caughtAt.y);
}

// The big wheel: a wheel on a stand, turned by the joint's motor.
class BigWheel : public testing::Test {
protected:
    void SetUp() override {
        stand = world.CreateBody({.position = {0, 0}});
        // The stand's box lies between y = -210 and -190, clear of the wheel, whose rim reaches
        // down to -100. A contact between them would brake the wheel.
        world.AddCollider(stand, BoxShape{{20, 20}, {0, -200}}, {});
        wheel = world.CreateBody({.type = BodyType::Dynamic, .position = {0, 0}, .mass = 5});
        world.AddCollider(wheel, CircleShape{100}, {});
        // The anchor is the origin of both bodies, so the wheel turns about its own centre. The
        // motor starts enabled at speed 0, and each test sets the speed it needs.
        joint = world.CreateWheelJoint(
            stand, wheel, {.anchor = {0, 0}, .motorEnabled = true, .motorSpeed = 0, .maxMotorTorque = 1e8f});
        ASSERT_TRUE(joint);
    }

    PhysicsWorld world{100, {0, -981}};
    BodyId stand, wheel;
    WheelJointId joint;
};

TEST_F(BigWheel, TurnsUnderItsMotor) {
    // The tolerance is one part in 100000, room for float rounding at this size.
    EXPECT_NEAR(world.MaxMotorTorque(joint), 1e8f, 1e3f);
    world.SetMotorSpeed(joint, 3);
    EXPECT_EQ(world.MotorSpeed(joint), 3);
    RunSeconds(world, 1);
    EXPECT_NEAR(world.AngularVelocity(wheel), 3, 0.05f);
    // Three radians would be the angle at full speed from the start; 2.5 leaves time to spin up.
    EXPECT_GT(world.Angle(wheel), 2.5f);

    world.SetMotorSpeed(joint, -2);
    RunSeconds(world, 0.5f);
    EXPECT_NEAR(world.AngularVelocity(wheel), -2, 0.05f);
    // The wheel hangs on its hub, only its spring giving a little.
    EXPECT_NEAR(world.Position(wheel).x, 0, 1);
    // Ten units are 0.1 m here: the spring sags along y under the wheel's weight, so y gets more
    // room than x.
    EXPECT_NEAR(world.Position(wheel).y, 0, 10);
}

TEST_F(BigWheel, WeakMotorOrNoMotorLeavesTheWheelFree) {
    world.SetMotorSpeed(joint, 3);
    // The motor stays enabled and keeps its speed of 3, but without torque it cannot turn the
    // wheel.
    world.SetMaxMotorTorque(joint, 0);
    EXPECT_EQ(world.MaxMotorTorque(joint), 0);
    RunSeconds(world, 0.5f);
    EXPECT_NEAR(world.AngularVelocity(wheel), 0, 1e-3f);

    // The torque comes back before the motor is disabled, so that the switch alone is what keeps
    // the wheel still in the next half second.
    world.SetMaxMotorTorque(joint, 1e8f);
    world.SetMotorEnabled(joint, false);
    EXPECT_FALSE(world.IsMotorEnabled(joint));
    RunSeconds(world, 0.5f);
    EXPECT_NEAR(world.AngularVelocity(wheel), 0, 1e-3f);
    // The speed was set only once, at the top: it must have outlived both the zero torque and the
    // disabled motor.
    world.SetMotorEnabled(joint, true);
    RunSeconds(world, 0.5f);
    EXPECT_NEAR(world.AngularVelocity(wheel), 3, 0.05f);
}

// Something put into the spinning wheel makes it kinematic: it stops at once
// and turns again under the motor once it is simulated again.
TEST_F(BigWheel, KinematicWheelStopsAndTurnsAgainWhenSimulated) {
    world.SetMotorSpeed(joint, 3);
    RunSeconds(world, 1);
    world.SetMotorSpeed(joint, 0);
    world.SetType(wheel, BodyType::Kinematic);
    float stoppedAt = world.Angle(wheel);
    RunSeconds(world, 0.5f);
    // Exact equality: a kinematic wheel may not creep, though its joint still exists.
    EXPECT_EQ(world.Angle(wheel), stoppedAt);
    world.SetType(wheel, BodyType::Dynamic);
    world.SetMotorSpeed(joint, 1);
    RunSeconds(world, 1);
    EXPECT_NEAR(world.AngularVelocity(wheel), 1, 0.05f);
}

TEST_F(BigWheel, DestroyingABodyTakesItsJoint) {
    world.DestroyBody(wheel);
    EXPECT_FALSE(world.IsValid(joint));
    // The handle outlives the joint, and using it throws instead of reading another joint's data.
    EXPECT_THROW(world.MotorSpeed(joint), std::invalid_argument);
    // Stepping on shows that the solver no longer works on the joint that went with the wheel.
    RunSeconds(world, 0.1f);
}

// A box asleep on a floor must fall when the floor goes, however it goes.
struct FloorGoes {
    std::string name;
    std::function<void(PhysicsWorld&, BodyId floor, ColliderId collider)> take;
    // GoogleTest finds this by argument lookup and prints the name when a case fails, rather than
    // the raw bytes of the struct.
    friend void PrintTo(const FloorGoes& way, std::ostream* out) { *out << way.name; }
};

class SleepingBox : public testing::TestWithParam<FloorGoes> {};

TEST_P(SleepingBox, FallsWhenTheFloorGoes) {
    PhysicsWorld world(1, {0, Gravity});
    BodyId floor = world.CreateBody({.position = {0, -0.5f}});
    ColliderId floorCollider = world.AddCollider(floor, BoxShape{{4, 1}}, {});
    // Starts at rest with its underside exactly on the floor's top at y = 0, so it soon falls
    // asleep.
    BodyId box = world.CreateBody({.type = BodyType::Dynamic, .position = {0, 0.25f}});
    world.AddCollider(box, BoxShape{{0.5f, 0.5f}}, {});
    RunSeconds(world, 2);
    // Has to stop the test on failure: a box still awake would fall anyway and prove nothing about
    // waking.
    ASSERT_FALSE(world.IsAwake(box));

    GetParam().take(world, floor, floorCollider);
    RunSeconds(world, 0.5f);
    // Half a second of falling covers about 1.2 m, from 0.25 to near -1, well below where the
    // floor held it.
    EXPECT_LT(world.Position(box).y, -0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SleepingBox,
    testing::Values(FloorGoes{"Disabled", [](PhysicsWorld& world, BodyId,
                                             ColliderId collider) { world.SetEnabled(collider, false); }},
                    FloorGoes{"MovedAway",
                              [](PhysicsWorld& world, BodyId floor, ColliderId) {
                                  // At x = 20 the 4 m wide floor spans 18 to 22, far from the box.
                                  world.SetTransform(floor, {20, 0}, 0);
                              }},
                    FloorGoes{"NotSimulated", [](PhysicsWorld& world, BodyId floor,
                                                 ColliderId) { world.SetSimulated(floor, false); }},
                    FloorGoes{"Removed", [](PhysicsWorld& world, BodyId,
                                            ColliderId collider) { world.RemoveCollider(collider); }},
                    FloorGoes{"Destroyed", [](PhysicsWorld& world, BodyId floor,
                                              ColliderId) { world.DestroyBody(floor); }}),
    [](const testing::TestParamInfo<FloorGoes>& info) { return info.param.name; });

// Something that comes to overlap a sleeping box, however it comes, wakes it
// and pushes it out.
struct Intruder {
    std::string name;
    std::function<void(PhysicsWorld&, BodyId pusher, ColliderId collider)> intrude;
    friend void PrintTo(const Intruder& way, std::ostream* out) { *out << way.name; }
};

class SleepingBoxIntruded : public testing::TestWithParam<Intruder> {};

TEST_P(SleepingBoxIntruded, IsPushedOut) {
    // No gravity, so only being pushed can move the box.
    PhysicsWorld world(1, {0, 0});
    BodyId box = world.CreateBody({.type = BodyType::Dynamic});
    world.AddCollider(box, BoxShape{{1, 1}}, {});
    BodyId pusher = world.CreateBody({.position = {5, 0}});
    ColliderId pusherCollider = world.AddCollider(pusher, CircleShape{0.5f}, {});
    RunSeconds(world, 1);
    ASSERT_FALSE(world.IsAwake(box));
    GetParam().intrude(world, pusher, pusherCollider);
    // The change alone does not move the box; it takes a step to push it out.
    EXPECT_EQ(world.Position(box).x, 0);
    RunSeconds(world, 0.2f);
    // More than half of the 0.1 overlap must be undone, towards negative x because the pusher
    // stands on the right.
    EXPECT_LT(world.Position(box).x, -0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SleepingBoxIntruded,
    testing::Values(Intruder{"MovedIn",
                             [](PhysicsWorld& world, BodyId pusher, ColliderId) {
                                 // The circle's left edge comes to 0.9 - 0.5 = 0.4.
                                 world.SetTransform(pusher, {0.9f, 0}, 0);
                             }},
                    Intruder{"Added",
                             [](PhysicsWorld& world, BodyId pusher, ColliderId) {
                                 // An offset of -4.1 on a body at x = 5 puts the new circle at
                                 // 0.9, though the body itself stays away.
                                 world.AddCollider(pusher, CircleShape{0.5f, {-4.1f, 0}}, {});
                             }},
                    Intruder{"Enabled",
                             [](PhysicsWorld& world, BodyId pusher, ColliderId collider) {
                                 // Disabled before the move, so that arriving does not count as
                                 // overlapping. The second of steps in between leaves enabling as
                                 // the only thing that can wake the box.
                                 world.SetEnabled(collider, false);
                                 world.SetTransform(pusher, {0.9f, 0}, 0);
                                 RunSeconds(world, 1);
                                 world.SetEnabled(collider, true);
                             }},
                    Intruder{"Simulated",
                             [](PhysicsWorld& world, BodyId pusher, ColliderId) {
                                 world.SetSimulated(pusher, false);
                                 world.SetTransform(pusher, {0.9f, 0}, 0);
                                 RunSeconds(world, 1);
                                 world.SetSimulated(pusher, true);
                             }},
                    Intruder{"Grown",
                             [](PhysicsWorld& world, BodyId pusher, ColliderId collider) {
                                 // Here the edge is at 1.5 - 0.5 = 1, clear of the box; the radius
                                 // of 1.1 later brings it to 0.4.
                                 world.SetTransform(pusher, {1.5f, 0}, 0);
                                 RunSeconds(world, 1);
                                 world.SetCircleRadius(collider, 1.1f);
                             }}),
    [](const testing::TestParamInfo<Intruder>& info) { return info.param.name; });

}  // namespace
}  // namespace Tolvo::Engine
